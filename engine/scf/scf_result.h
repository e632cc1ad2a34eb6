#pragma once
// What a Hartree-Fock solver hands to its final report, beside the orbitals
// and energies it leaves in the SCF state.
#include <vector>

#include "engine/scf/scf_iteration.h"
#include "engine/scf/scf_properties.h"

namespace kalp {

struct ScfResult {
  ScfIterationResult iteration;
  double nuclear_repulsion = 0.0;
  // Alpha spin: of the first pass (closed shell) or of the last console
  // display, shown beside the last orbital energies.
  std::vector<double> previous_orbital_energies;
  ScfProperties properties;
};

}  // namespace kalp
