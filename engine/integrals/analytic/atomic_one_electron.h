#pragma once
// One-electron integrals of the analytic one-centre method, over the
// radially normalised functions phi_i = N_i R^n_i exp(-a_i R) S_i with
// S_i the unit-normalised real harmonic of the function's angular_code and
// N_i its `normalisation` (the radial constant while integrals are computed).
//
// The dipole components are moments about the origin, like those of every
// other method: the moment about the nucleus plus the nucleus position times
// the overlap.
#include "engine/case/case_input.h"
#include "engine/case/integral_set.h"
#include "engine/integrals/analytic/angular_coupling_table.h"

namespace kalp {

// Fills S, T, V, H, X, Y, Z for every pair; H also holds the external
// potential -(Cx x + Cy y + Cz z) for every component with |C| > tiny_value.
void atomic_one_electron_all(const CaseInput& input, IntegralSet& integrals, const AngularCouplingTable& couplings);

// One integral by its letter (either case): S, T, V, H (no external
// potential), X, Y, Z; any other letter gives 0. <i|i> is exactly 1.
double atomic_one_electron_integral(const CaseInput& input, const IntegralSet& integrals,
                                    const AngularCouplingTable& couplings, int i, int j, char letter);

}  // namespace kalp
