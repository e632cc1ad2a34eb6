/*
 * Turns orbital coefficients into weighted densities and those into Fock matrices. Each build
 * computes weights from the occupations, forms the densities, gets Coulomb and exchange from one
 * coulomb_exchange pass, and adds them to the core Hamiltonian. The unrestricted build also stores
 * its spin densities in the SCF state.
 */
#include "engine/scf/fock_matrices.h"

#include <cstddef>

#include "engine/scf/coulomb_exchange.h"

namespace kalp {

SquareMatrix weighted_density(const SquareMatrix& C, const std::vector<double>& weight) {
  const int n = C.dimension();
  SquareMatrix D(n);
  for (int m = 1; m <= n; ++m) {
    // Weights are indexed by orbital row, so the vector needs at least n entries.
    const double w = weight[static_cast<std::size_t>(m - 1)];
    if (w == 0.0) continue;
    for (int k = 1; k <= n; ++k)
      for (int l = 1; l <= n; ++l) D(k, l) += w * C(m, k) * C(m, l);
  }
  return D;
}

SquareMatrix two_spin_density(const SquareMatrix& Ca, const std::vector<double>& weight_alpha, const SquareMatrix& Cb,
                              const std::vector<double>& weight_beta) {
  SquareMatrix D = weighted_density(Ca, weight_alpha);
  const SquareMatrix Db = weighted_density(Cb, weight_beta);
  for (std::size_t p = 0; p < D.values().size(); ++p) D.values()[p] += Db.values()[p];
  return D;
}

std::vector<double> half_occupation_weights(const std::vector<int>& occupation_total) {
  std::vector<double> weight;
  // An occupation of 2 gives 1.0 and of 1 gives 0.5, so D holds half the electrons and P = 2D all
  // of them.
  for (const int value : occupation_total) weight.push_back(value / 2.0);
  return weight;
}

std::vector<double> spin_occupation_weights(const std::vector<int>& occupation) {
  std::vector<double> weight;
  // Any value but 1, including 2, counts as empty in a spin density.
  for (const int value : occupation) weight.push_back(value == 1 ? 1.0 : 0.0);
  return weight;
}

std::vector<double> occupation_weights(const std::vector<int>& occupation) {
  // Each int becomes its double, for example {2, 1, 0} becomes {2.0, 1.0, 0.0}.
  return std::vector<double>(occupation.begin(), occupation.end());
}

namespace {

// F_s = H + J - K_s, element by element.
PackedSymmetricMatrix fock_matrix(const PackedSymmetricMatrix& H, const PackedSymmetricMatrix& J,
                                  const PackedSymmetricMatrix& K) {
  PackedSymmetricMatrix F = H;
  // H, J and K share the packed layout of one dimension, so the sum runs over the packed values
  // directly.
  for (std::size_t p = 0; p < F.values().size(); ++p) F.values()[p] += J.values()[p] - K.values()[p];
  return F;
}

}  // namespace

PackedSymmetricMatrix build_fock_closed_shell(const IntegralSet& integrals, const std::vector<int>& occupation_total,
                                              const SquareMatrix& coefficients) {
  const SquareMatrix D = weighted_density(coefficients, half_occupation_weights(occupation_total));
  SquareMatrix P(D.dimension());
  // Doubling is exact in floating point, so P and D stay in an exact ratio of 2.
  for (std::size_t p = 0; p < P.values().size(); ++p) P.values()[p] = 2.0 * D.values()[p];
  // J[P] - 1/2 K[P] = J[P] - K[D].
  const CoulombExchange<1> G = coulomb_exchange(integrals.two_electron_integrals, P, D);
  return fock_matrix(integrals.core_hamiltonian, G.coulomb, G.exchange[0]);
}

SpinFockMatrices build_fock_unrestricted(const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                                         const SquareMatrix& coefficients_alpha,
                                         const SquareMatrix& coefficients_beta) {
  scf.density_alpha = weighted_density(coefficients_alpha, spin_occupation_weights(input.occupation_alpha));
  scf.density_beta = weighted_density(coefficients_beta, spin_occupation_weights(input.occupation_beta));
  SquareMatrix total = scf.density_alpha;
  for (std::size_t p = 0; p < total.values().size(); ++p) total.values()[p] += scf.density_beta.values()[p];
  // Coulomb takes the total of both spins, and each spin's exchange takes only its own density.
  const CoulombExchange<2> G =
      coulomb_exchange(integrals.two_electron_integrals, total, scf.density_alpha, scf.density_beta);
  return {fock_matrix(integrals.core_hamiltonian, G.coulomb, G.exchange[0]),
          fock_matrix(integrals.core_hamiltonian, G.coulomb, G.exchange[1])};
}

}  // namespace kalp
