#pragma once
// A molecular case of exponential functions filled by hand, as the case
// reader would leave it for the method "GSS".
#include <array>
#include <vector>

#include "engine/case/case_storage.h"

namespace test_support {

struct MoleculeFunction {
  double n;
  double a;
  double b;
  int angular_code;
  std::array<double, 3> centre;
};

inline kalp::CaseStorage molecule_case(const std::vector<kalp::NucleusRecord>& nuclei,
                                       const std::vector<MoleculeFunction>& functions, int gaussians,
                                       int electrons = 1) {
  kalp::CaseStorage storage;
  storage.integral_method = kalp::IntegralMethod::gaussian;
  storage.case_number = 4;
  storage.nucleus_count = static_cast<int>(nuclei.size());
  storage.basis_count = static_cast<int>(functions.size());
  storage.electron_count = electrons;
  storage.radial_kind = 'E';
  storage.gaussians_per_function = gaussians;
  kalp::allocate_case_arrays(storage);
  storage.nuclei = nuclei;
  for (int i = 1; i <= storage.basis_count; ++i) {
    const MoleculeFunction& f = functions[static_cast<std::size_t>(i - 1)];
    kalp::BasisFunctionRecord& function = storage.function(i);
    function.index = i;
    function.n = f.n;
    function.a = f.a;
    function.b = f.b;
    function.angular_code = f.angular_code;
    function.centre = f.centre;
  }
  return storage;
}

}  // namespace test_support
