/*
 * Sums the Coulomb repulsion of every pair of nuclei, then adds each nucleus's energy in the
 * linear external potential. Both loops read the nuclei from the case input, numbered from 1.
 */
#include "engine/scf/nuclear_repulsion.h"

#include <cmath>
#include <string>

#include "engine/common/errors.h"

namespace kalp {

double nuclear_repulsion(const CaseInput& input) {
  double energy = 0.0;
  for (int a = 1; a <= input.nucleus_count(); ++a) {
    const NucleusRecord& A = input.nucleus(a);
    for (int b = a + 1; b <= input.nucleus_count(); ++b) {
      const NucleusRecord& B = input.nucleus(b);
      const double charges = A.charge * B.charge;
      // A zero product means a ghost centre. It is skipped before the distance is computed, so a
      // ghost may share a position with another nucleus without causing the fatal stop.
      if (charges == 0.0) continue;
      const double distance =
          std::sqrt((A.x - B.x) * (A.x - B.x) + (A.y - B.y) * (A.y - B.y) + (A.z - B.z) * (A.z - B.z));
      if (distance == 0.0)
        throw FatalStop(" LOS NUCLEOS " + std::to_string(a) + " Y " + std::to_string(b) +
                        " OCUPAN LA MISMA POSICION: LA REPULSION NUCLEAR ES INFINITA");
      energy += charges / distance;
    }
  }
  const auto& [cx, cy, cz] = input.external_potential;
  for (int a = 1; a <= input.nucleus_count(); ++a) {
    const NucleusRecord& A = input.nucleus(a);
    energy += A.charge * (cx * A.x + cy * A.y + cz * A.z);
  }
  return energy;
}

}  // namespace kalp
