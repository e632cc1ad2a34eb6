#include "engine/scf/coulomb_exchange.h"

#include <cstddef>
#include <utility>

namespace kalp {
namespace {

// Row-major n x n accumulator whose every element (a, b) sums contributions
// to the symmetric element {a, b}: the matrix is M + M^T.
class HalfSums {
 public:
  explicit HalfSums(int n) : n_(static_cast<std::size_t>(n)), values_(n_ * n_, 0.0) {}
  double* row(int a) { return values_.data() + static_cast<std::size_t>(a - 1) * n_; }
  double& operator()(int a, int b) { return row(a)[b - 1]; }

  PackedSymmetricMatrix symmetric() const {
    const int n = static_cast<int>(n_);
    PackedSymmetricMatrix M(n);
    for (int a = 1; a <= n; ++a)
      for (int b = 1; b <= a; ++b) M(a, b) = at(a, b) + at(b, a);
    return M;
  }

 private:
  double at(int a, int b) const {
    return values_[static_cast<std::size_t>(a - 1) * n_ + static_cast<std::size_t>(b - 1)];
  }
  std::size_t n_;
  std::vector<double> values_;
};

const double* row_of(const SquareMatrix& M, int a) {
  return M.values().data() + static_cast<std::size_t>(a - 1) * static_cast<std::size_t>(M.dimension());
}

// Calls step(0), ..., step(spins - 1) written out, so that the per-spin
// values of the innermost loop stay in registers.
template <std::size_t spins, typename Step>
void for_each_spin(Step step) {
  [&]<std::size_t... s>(std::index_sequence<s...>) { (step(s), ...); }
  (std::make_index_sequence<spins>());
}

template <std::size_t spins>
CoulombExchange<spins> one_pass(const std::vector<double>& integrals, const SquareMatrix& coulomb_density,
                                const std::array<const SquareMatrix*, spins>& exchange_density) {
  const int n = coulomb_density.dimension();
  // Twice the density: the Coulomb scatter of one ordering pair (ij|kl),
  // (ij|lk) lands on a single element of the accumulator. Doubling is exact.
  SquareMatrix P2(n);
  for (std::size_t p = 0; p < P2.values().size(); ++p) P2.values()[p] = 2.0 * coulomb_density.values()[p];

  HalfSums J(n);
  std::array<HalfSums, spins> K = [n]<std::size_t... s>(std::index_sequence<s...>) {
    return std::array<HalfSums, spins>{(static_cast<void>(s), HalfSums(n))...};
  }
  (std::make_index_sequence<spins>());

  const double* v = integrals.data();
  for (int i = 1; i <= n; ++i) {
    const double* P2_i = row_of(P2, i);
    for (int j = 1; j <= i; ++j) {
      const double weight_ij = i == j ? 0.5 : 1.0;
      double J_ij = 0.0;
      for (int k = 1; k <= i; ++k) {
        const double* P2_k = row_of(P2, k);
        double* J_k = J.row(k);
        const double P2_ij = P2_i[j - 1];
        // Per spin: the rows of D and of K that the scatter walks along l.
        std::array<const double*, spins> D_i, D_j;
        std::array<double*, spins> K_i, K_j;
        std::array<double, spins> D_ik, D_jk, K_ik{}, K_jk{};
        for (std::size_t s = 0; s < spins; ++s) {
          D_i[s] = row_of(*exchange_density[s], i);
          D_j[s] = row_of(*exchange_density[s], j);
          K_i[s] = K[s].row(i);
          K_j[s] = K[s].row(j);
          D_ik[s] = D_i[s][k - 1];
          D_jk[s] = D_j[s][k - 1];
        }
        // Scatters w = (ij|kl) times its weight: every ordering's share.
        auto scatter = [&](int l, double w) {
          J_ij += P2_k[l - 1] * w;
          J_k[l - 1] += P2_ij * w;
          for_each_spin<spins>([&](std::size_t s) {
            K_ik[s] += D_j[s][l - 1] * w;
            K_j[s][l - 1] += D_ik[s] * w;
            K_i[s][l - 1] += D_jk[s] * w;
            K_jk[s] += D_i[s][l - 1] * w;
          });
        };
        // Only the last l of the row can repeat an index: l = k, or kl = ij.
        const int last = k == i ? j : k;
        for (int l = 1; l < last; ++l) scatter(l, v[l - 1] * weight_ij);
        const double last_weight = weight_ij * (last == k ? 0.5 : 1.0) * (k == i ? 0.5 : 1.0);
        scatter(last, v[last - 1] * last_weight);
        v += last;
        for (std::size_t s = 0; s < spins; ++s) {
          K[s](i, k) += K_ik[s];
          K[s](j, k) += K_jk[s];
        }
      }
      J(i, j) += J_ij;
    }
  }

  CoulombExchange<spins> result;
  result.coulomb = J.symmetric();
  for (std::size_t s = 0; s < spins; ++s) result.exchange[s] = K[s].symmetric();
  return result;
}

}  // namespace

CoulombExchange<1> coulomb_exchange(const std::vector<double>& integrals, const SquareMatrix& coulomb_density,
                                    const SquareMatrix& exchange_density) {
  return one_pass<1>(integrals, coulomb_density, {&exchange_density});
}

CoulombExchange<2> coulomb_exchange(const std::vector<double>& integrals, const SquareMatrix& coulomb_density,
                                    const SquareMatrix& exchange_density_alpha,
                                    const SquareMatrix& exchange_density_beta) {
  return one_pass<2>(integrals, coulomb_density, {&exchange_density_alpha, &exchange_density_beta});
}

}  // namespace kalp
