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

void store_one_electron_values(CaseStorage& storage, int i, int j, const OneElectronValues& values) {
  storage.overlap_matrix(i, j) = values.S;
  storage.kinetic_matrix(i, j) = values.T;
  storage.attraction_matrix(i, j) = values.V;
  storage.core_hamiltonian(i, j) =
      with_external_potential(storage.external_potential, values.H, {values.X, values.Y, values.Z});
  storage.dipole_x_matrix(i, j) = values.X;
  storage.dipole_y_matrix(i, j) = values.Y;
  storage.dipole_z_matrix(i, j) = values.Z;
}

// Every method stores H0 as T + V, so the same potential gives the same
// matrix, bit for bit, as the run that computed them.
void rebuild_core_hamiltonian(CaseStorage& storage) {
  for (int i = 1; i <= storage.basis_count; ++i)
    for (int j = i; j <= storage.basis_count; ++j)
      storage.core_hamiltonian(i, j) = with_external_potential(
          storage.external_potential, storage.kinetic_matrix(i, j) + storage.attraction_matrix(i, j),
          {storage.dipole_x_matrix(i, j), storage.dipole_y_matrix(i, j), storage.dipole_z_matrix(i, j)});
}

}  // namespace kalp
