#pragma once
// The Hartree-Fock solvers' state over a case (engine/scf/).
#include <vector>

#include "engine/common/matrix.h"

namespace kalp {

// The SCF's own working state and what it ends with: the orbitals of the
// last two iterations, the densities of the last Fock build, the damping
// the solver applies (the data file's, or one chosen on screen), the
// energies.
struct ScfState {
  double damping_factor = 0.0;
  int damping_start = 0;
  std::vector<int> occupation_total;  // closed shell: twice the alpha occupation
  std::vector<double> orbital_energies_alpha;
  std::vector<double> orbital_energies_beta;
  SquareMatrix coefficients_alpha;  // C(orbital, basis function)
  SquareMatrix coefficients_beta;
  SquareMatrix previous_coefficients_alpha;
  SquareMatrix previous_coefficients_beta;
  SquareMatrix density_alpha;
  SquareMatrix density_beta;

  double hf_total_energy = 0.0;
  bool scf_converged = true;  // false when the iteration limit ended the SCF
  double mp2_correlation_energy = 0.0;
  bool mp2_energy_defined = true;  // false after a zero energy denominator
};

}  // namespace kalp
