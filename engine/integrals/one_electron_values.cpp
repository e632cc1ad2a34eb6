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

void store_one_electron_values(CaseStorage& storage, int i, int j, const OneElectronValues& values) {
  const auto& [Cx, Cy, Cz] = storage.input.external_potential;
  double H = values.H;
  if (std::fabs(Cx) > tiny_value) H -= Cx * values.X;
  if (std::fabs(Cy) > tiny_value) H -= Cy * values.Y;
  if (std::fabs(Cz) > tiny_value) H -= Cz * values.Z;
  storage.integrals.overlap_matrix(i, j) = values.S;
  storage.integrals.kinetic_matrix(i, j) = values.T;
  storage.integrals.attraction_matrix(i, j) = values.V;
  storage.integrals.core_hamiltonian(i, j) = H;
  storage.integrals.dipole_x_matrix(i, j) = values.X;
  storage.integrals.dipole_y_matrix(i, j) = values.Y;
  storage.integrals.dipole_z_matrix(i, j) = values.Z;
}

}  // namespace kalp
