#pragma once
// A one-atom case filled by hand, as the case reader would leave it.
#include <array>
#include <vector>

#include "engine/case/case_storage.h"

namespace test_support {

struct AtomFunction {
  double n;
  double a;
  int angular_code;
};

inline kalp::CaseStorage atom_case(double charge, const std::vector<AtomFunction>& functions, int electrons,
                                   std::array<double, 3> position = {}) {
  kalp::CaseStorage storage;
  storage.integral_method = kalp::IntegralMethod::analytic;
  storage.case_number = 7;
  storage.nucleus_count = 1;
  storage.basis_count = static_cast<int>(functions.size());
  storage.electron_count = electrons;
  storage.radial_kind = 'E';
  kalp::allocate_case_arrays(storage);
  storage.nuclei = {{1, position[0], position[1], position[2], charge}};
  for (int i = 1; i <= storage.basis_count; ++i) {
    kalp::BasisFunctionRecord& function = storage.function(i);
    function.index = i;
    function.n = functions[static_cast<std::size_t>(i - 1)].n;
    function.a = functions[static_cast<std::size_t>(i - 1)].a;
    function.angular_code = functions[static_cast<std::size_t>(i - 1)].angular_code;
    function.centre = position;
    function.centre_number = 1;
  }
  return storage;
}

}  // namespace test_support
