#pragma once
// For any single determinant the electron repulsion energy, the two-electron
// part of the energy (the electronic energy minus its one-electron part), is
// the repulsion of a non-negative pair density, so it is never negative.
// That holds for the energies of an iteration too, whose Fock matrix comes
// from earlier orbitals: each cross term 2 J_ab - K_ab (or J_ab - K_ab of
// one spin) is at least 0, since J_ab >= K_ab for any two orbitals.
//
// Sampled two-electron integrals can break it: their noise can make the
// matrix of the integrals over function pairs indefinite, most easily in a
// basis of nearly dependent functions, and the iteration then finds
// densities of negative repulsion, with energies that are no result at all.
#include "engine/case/case_storage.h"

namespace kalp {

class ElectronRepulsionGuard {
 public:
  ElectronRepulsionGuard(int case_number, const CaseInput& input, const IntegralSet& integrals);

  // A fatal stop naming the case, the iteration and the value when the
  // repulsion, electronic_energy - one_electron_energy, lies below zero by
  // more than the tolerance.
  void check(double electronic_energy, double one_electron_energy, int iteration) const;

 private:
  int case_number_;
  double sampling_tolerance_;  // hartree
};

}  // namespace kalp
