/*
 * Builds the one-atom case used by the analytic tests: case number 7, a single nucleus of the
 * given charge at `position` (the origin by default), and one function per AtomFunction, all
 * centred on that same point.
 */
#pragma once
// A one-atom case for the analytic method.
#include <array>
#include <vector>

#include "engine/case/case_storage.h"
#include "tests/support/case_builder.h"

namespace test_support {

struct AtomFunction {
  double n;
  double a;
  int angular_code;
};

inline kalp::CaseStorage atom_case(double charge, const std::vector<AtomFunction>& functions, int electrons,
                                   std::array<double, 3> position = {}) {
  CaseSpec spec{.case_number = 7,
                .nuclei = {{1, position[0], position[1], position[2], charge}},
                .electrons = electrons};
  for (const AtomFunction& f : functions)
    spec.functions.push_back({.n = f.n, .a = f.a, .angular_code = f.angular_code, .centre = position});
  return built_case(spec);
}

}  // namespace test_support
