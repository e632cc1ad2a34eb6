#pragma once
// Attraction of two Cartesian Gaussian primitives to the nuclei,
//
//   sum over nuclei C of Z_C integral g1(r) g2(r) / |r - C| dr,
//
// charges with their sign (the attraction matrix is minus its contraction).
// 1/|r - C| = (2/sqrt(pi)) integral_0^inf exp(-u^2 |r - C|^2) du with
// t^2 = u^2 / (gamma + u^2) leaves (2 pi / gamma) K times the integral over
// t in [0, 1] of a polynomial times exp(-T t^2), T = gamma |P - C|^2: each
// t^(2m) contributes its coefficient times F_m(T). The polynomial is built
// direction by direction.
#include <span>

#include "engine/case/case_storage.h"
#include "engine/integrals/gaussian/polynomial.h"
#include "engine/integrals/gaussian/primitive_one_electron.h"

namespace kalp {

// The one-direction factor of index q (even): sum over i + j = q of
// C(la, i) C(lb, j) (PA - PC t^2)^(la-i) (PB - PC t^2)^(lb-j) times
// (q-1)!! / (2 gamma)^(q/2) sqrt(pi).
Polynomial build_attraction_polynomial(int la, int lb, double alpha, double beta, double PA, double PB, double PC,
                                       int q);

double primitive_nuclear_attraction(const CartesianPrimitive& g1, const CartesianPrimitive& g2,
                                    std::span<const NucleusRecord> nuclei);

}  // namespace kalp
