#pragma once
// Densities and Fock matrices of the two Hartree-Fock solvers.
//
// Coefficient matrices hold one orbital per row: C(m, k) is the coefficient
// of basis function k in orbital m. Two-electron integrals are those of the
// case storage, (ij|kl) at two_electron_index(i, j, k, l), each read once
// per build.
// Reference: A. Szabo and N. S. Ostlund, Modern Quantum Chemistry (Dover,
// 1996), Eqns. 3.154 (closed shell) and 3.349-3.350 (unrestricted).
#include <vector>

#include "engine/case/case_storage.h"

namespace kalp {

// D(k, l) = sum over m of weight(m) C(m, k) C(m, l); orbitals of weight 0
// cost nothing.
SquareMatrix weighted_density(const SquareMatrix& C, const std::vector<double>& weight);
// The sum of the weighted densities of the two spins.
SquareMatrix two_spin_density(const SquareMatrix& Ca, const std::vector<double>& weight_alpha, const SquareMatrix& Cb,
                              const std::vector<double>& weight_beta);

// Weights of the closed-shell half density: occupation_total(m) / 2.
std::vector<double> half_occupation_weights(const std::vector<int>& occupation_total);
// Weights of a spin density: 1 for an occupation of exactly 1, else 0.
std::vector<double> spin_occupation_weights(const std::vector<int>& occupation);
// Weights equal to the occupation values themselves.
std::vector<double> occupation_weights(const std::vector<int>& occupation);

// F(i, j) = H(i, j) + sum over k, l of P(k, l) [(ij|kl) - 1/2 (ik|jl)], with
// P = 2 D the density of the coefficients and occupation_total.
PackedSymmetricMatrix build_fock_closed_shell(const IntegralSet& integrals, const std::vector<int>& occupation_total,
                                              const SquareMatrix& coefficients);

struct SpinFockMatrices {
  PackedSymmetricMatrix alpha;
  PackedSymmetricMatrix beta;
};

// F_s(i, j) = H(i, j) + sum over k, l of (D_a + D_b)(k, l) (ij|kl) - D_s(k, l) (ik|jl),
// with the spin densities of the orbitals of occupation exactly 1. The two
// densities are left in density_alpha and density_beta.
SpinFockMatrices build_fock_unrestricted(const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                                         const SquareMatrix& coefficients_alpha, const SquareMatrix& coefficients_beta);

}  // namespace kalp
