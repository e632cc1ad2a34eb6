#pragma once
// Second-order Moller-Plesset correlation energy from the final SCF
// orbitals: the closed-shell form after the restricted SCF, the
// spin-orbital form after the unrestricted one.
//
// E2 = sum over occupied i, j and virtual a, b of
//      (ia|jb) [2 (ia|jb) - (ib|ja)] / (e_i + e_j - e_a - e_b)      closed shell
// E2 = 1/4 sum over occupied spin orbitals I, J and virtual A, B of
//      |<IJ||AB>|^2 / (e_I + e_J - e_A - e_B)                      spin orbitals
// (A. Szabo and N. S. Ostlund, Modern Quantum Chemistry, Dover 1996,
// section 6.5, Eqns. 6.72 and 6.74).
//
// An orbital of occupation 1 is occupied and one of occupation 0 virtual;
// any other value makes it neither. Spin orbitals are numbered 1 .. 2n:
// I <= n is alpha orbital I, I > n beta orbital I - n.
#include <optional>

#include "engine/case/case_storage.h"

namespace kalp {

// Energy denominators smaller than this in magnitude count as zero. The
// orbital energies come from a diagonalisation converged to 1e-15, so two
// degenerate orbitals split between occupied and virtual differ by
// rounding, some 1e-14 hartree; the floor lies two orders above that and
// far below any real gap between orbital energies.
inline constexpr double mp2_denominator_floor = 1e-12;

// The first quadruple (in the order of the sum) whose energy denominator is
// zero: orbital numbers for the closed-shell form, spin-orbital numbers for
// the spin-orbital form.
struct ZeroDenominator {
  int i = 0;
  int j = 0;
  int a = 0;
  int b = 0;
};

struct Mp2Result {
  double correlation_energy = 0.0;                  // hartree; 0.0 when undefined
  std::optional<ZeroDenominator> zero_denominator;  // set: the energy is undefined

  bool defined() const { return !zero_denominator.has_value(); }
};

// Both read basis_count and the occupations of the case, its
// two_electron_integrals and the SCF's final coefficients and orbital
// energies, and leave the energy (0.0 when
// undefined) in mp2_correlation_energy. Work storage that cannot be had is
// the fatal stop "NO HAY MEMORIA SUFICIENTE PARA LAS INTEGRALES MP2".
[[nodiscard]] Mp2Result mp2_closed_shell(const CaseInput& input, const IntegralSet& integrals, ScfState& scf);
[[nodiscard]] Mp2Result mp2_spin_orbital(const CaseInput& input, const IntegralSet& integrals, ScfState& scf);

}  // namespace kalp
