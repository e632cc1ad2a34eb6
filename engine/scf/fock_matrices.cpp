#include "engine/scf/fock_matrices.h"

#include <cstddef>

namespace kalp {
namespace {

// Calls add(i, j, k, l, (ij|kl), (ik|jl)) for every packed element i <= j
// and the full square of k, l: both orders of an off-diagonal density
// element enter, so no term needs a factor for symmetry.
template <typename AddTerm>
void for_each_two_electron_term(const CaseStorage& storage, AddTerm add) {
  const int n = storage.basis_count;
  for (int i = 1; i <= n; ++i) {
    for (int j = i; j <= n; ++j) {
      const PackedIndex ij = tri_index(i, j);
      for (int k = 1; k <= n; ++k) {
        const PackedIndex ik = tri_index(i, k);
        for (int l = 1; l <= n; ++l) {
          const double coulomb = storage.two_electron(tri_index(ij, tri_index(k, l)));
          const double exchange = storage.two_electron(tri_index(ik, tri_index(j, l)));
          add(i, j, k, l, coulomb, exchange);
        }
      }
    }
  }
}

}  // namespace

SquareMatrix weighted_density(const SquareMatrix& C, const std::vector<double>& weight) {
  const int n = C.dimension();
  SquareMatrix D(n);
  for (int m = 1; m <= n; ++m) {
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
  for (const int value : occupation_total) weight.push_back(value / 2.0);
  return weight;
}

std::vector<double> spin_occupation_weights(const std::vector<int>& occupation) {
  std::vector<double> weight;
  for (const int value : occupation) weight.push_back(value == 1 ? 1.0 : 0.0);
  return weight;
}

std::vector<double> occupation_weights(const std::vector<int>& occupation) {
  return std::vector<double>(occupation.begin(), occupation.end());
}

PackedSymmetricMatrix build_fock_closed_shell(const CaseStorage& storage, const SquareMatrix& coefficients) {
  const SquareMatrix D = weighted_density(coefficients, half_occupation_weights(storage.occupation_total));
  PackedSymmetricMatrix F = storage.core_hamiltonian;
  for_each_two_electron_term(storage, [&](int i, int j, int k, int l, double coulomb, double exchange) {
    F(i, j) += 2.0 * D(k, l) * (coulomb - 0.5 * exchange);
  });
  return F;
}

SpinFockMatrices build_fock_unrestricted(CaseStorage& storage, const SquareMatrix& coefficients_alpha,
                                         const SquareMatrix& coefficients_beta) {
  storage.density_alpha = weighted_density(coefficients_alpha, spin_occupation_weights(storage.occupation_alpha));
  storage.density_beta = weighted_density(coefficients_beta, spin_occupation_weights(storage.occupation_beta));
  const SquareMatrix& Da = storage.density_alpha;
  const SquareMatrix& Db = storage.density_beta;
  SpinFockMatrices F{storage.core_hamiltonian, storage.core_hamiltonian};
  for_each_two_electron_term(storage, [&](int i, int j, int k, int l, double coulomb, double exchange) {
    const double total = Da(k, l) + Db(k, l);
    F.alpha(i, j) += total * coulomb - Da(k, l) * exchange;
    F.beta(i, j) += total * coulomb - Db(k, l) * exchange;
  });
  return F;
}

}  // namespace kalp
