#include "engine/integrals/one_electron_values.h"

#include <cctype>
#include <cmath>

#include "engine/common/constants.h"

namespace kalp {

double one_electron_value(const OneElectronValues& values, char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'S': return values.S;
    case 'T': return values.T;
    case 'V': return values.V;
    case 'H': return values.H;
    case 'X': return values.X;
    case 'Y': return values.Y;
    case 'Z': return values.Z;
    default: return 0.0;
  }
}

double with_external_potential(const std::array<double, 3>& potential, double H0,
                               const std::array<double, 3>& moments) {
  double H = H0;
  for (std::size_t c = 0; c < 3; ++c)
    if (std::fabs(potential[c]) > tiny_value) H -= potential[c] * moments[c];
  return H;
}

void store_one_electron_values(const CaseInput& input, IntegralSet& integrals, int i, int j,
                               const OneElectronValues& values) {
  integrals.overlap_matrix(i, j) = values.S;
  integrals.kinetic_matrix(i, j) = values.T;
  integrals.attraction_matrix(i, j) = values.V;
  integrals.core_hamiltonian(i, j) =
      with_external_potential(input.external_potential, values.H, {values.X, values.Y, values.Z});
  integrals.dipole_x_matrix(i, j) = values.X;
  integrals.dipole_y_matrix(i, j) = values.Y;
  integrals.dipole_z_matrix(i, j) = values.Z;
}

// Every method that keeps a restored one-electron stage stores H0 as T + V,
// so the same potential gives the same matrix, bit for bit, as the run that
// computed them. (The analytic method computes its stage again.)
void rebuild_core_hamiltonian(const CaseInput& input, IntegralSet& integrals) {
  const int n = input.basis_count();
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j)
      integrals.core_hamiltonian(i, j) =
          with_external_potential(input.external_potential,
                                  integrals.kinetic_matrix(i, j) + integrals.attraction_matrix(i, j),
                                  {integrals.dipole_x_matrix(i, j), integrals.dipole_y_matrix(i, j),
                                   integrals.dipole_z_matrix(i, j)});
}

}  // namespace kalp
