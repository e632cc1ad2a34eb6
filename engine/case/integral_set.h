#pragma once
// The integrals of a case over its basis. Packed matrices keep the 1-based
// indices of the equations (engine/common/matrix.h); two-electron integral
// (ij|kl) is two_electron(two_electron_index(i, j, k, l)).
#include <cstdint>
#include <vector>

#include "engine/case/case_kinds.h"
#include "engine/common/matrix.h"
#include "engine/common/packed_indices.h"

namespace kalp {

// What the integral phase computes or restores, with the settings it was
// computed with: the method that made it (an "ANL" case of several centres
// is made by "GSS", a "LEE" case by the method its file names), the
// Gaussians per function, the points after the method's rounding.
struct IntegralSet {
  IntegralMethod method = IntegralMethod::analytic;
  int gaussians_per_function = 0;
  std::int64_t point_count = 0;

  std::vector<double> normalisation;  // of each function, by function - 1
  PackedSymmetricMatrix overlap_matrix;
  PackedSymmetricMatrix core_hamiltonian;
  PackedSymmetricMatrix kinetic_matrix;
  PackedSymmetricMatrix attraction_matrix;
  std::vector<double> two_electron_integrals;  // by serial - 1
  PackedSymmetricMatrix dipole_x_matrix;
  PackedSymmetricMatrix dipole_y_matrix;
  PackedSymmetricMatrix dipole_z_matrix;

  double single_integral_value = 0.0;
  double single_integral_error = 0.0;
  double overlap_error_mean = 0.0, overlap_error_max = 0.0;
  double kinetic_error_mean = 0.0, kinetic_error_max = 0.0;
  double attraction_error_mean = 0.0, attraction_error_max = 0.0;
  double core_error_mean = 0.0, core_error_max = 0.0;
  double two_electron_error_mean = 0.0, two_electron_error_max = 0.0;

  double& normalisation_of(int i) { return normalisation[static_cast<std::size_t>(i - 1)]; }
  double normalisation_of(int i) const { return normalisation[static_cast<std::size_t>(i - 1)]; }
  double& two_electron(PackedIndex serial) { return two_electron_integrals[static_cast<std::size_t>(serial - 1)]; }
  double two_electron(PackedIndex serial) const { return two_electron_integrals[static_cast<std::size_t>(serial - 1)]; }
};

}  // namespace kalp
