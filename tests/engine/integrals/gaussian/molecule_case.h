/*
 * Turns a list of nuclei and functions into a stored case by filling a CaseSpec and passing it to
 * built_case; every case it builds uses the Gaussian method with case number 4.
 */
#pragma once
// A molecular case of exponential functions for the method "GSS".
#include <array>
#include <vector>

#include "engine/case/case_storage.h"
#include "tests/support/case_builder.h"

namespace test_support {

struct MoleculeFunction {
  double n;
  double a;
  double b;
  int angular_code;
  std::array<double, 3> centre;
};

// Electrons default to one, and one gaussians count is set for the whole case rather than per
// function.
inline kalp::CaseStorage molecule_case(const std::vector<kalp::NucleusRecord>& nuclei,
                                       const std::vector<MoleculeFunction>& functions, int gaussians,
                                       int electrons = 1) {
  CaseSpec spec{.method = kalp::IntegralMethod::gaussian,
                .case_number = 4,
                .nuclei = nuclei,
                .electrons = electrons,
                .gaussians_per_function = gaussians};
  for (const MoleculeFunction& f : functions) spec.functions.push_back({f.n, f.a, f.b, f.angular_code, f.centre});
  return built_case(spec);
}

}  // namespace test_support
