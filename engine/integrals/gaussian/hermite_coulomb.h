#pragma once
// The Hermite Coulomb integrals R_tuv = R^(0)_tuv, t + u + v <= L, of the
// McMurchie-Davidson scheme, from R^(n)_000 = (-2 alpha)^n F_n(alpha |PQ|^2)
// [Helgaker, Jorgensen and Olsen, Molecular Electronic-Structure Theory,
// 9.9.18], four primitive quartets side by side (lanes.h).
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/integrals/gaussian/boys_lanes.h"
#include "engine/integrals/gaussian/lanes.h"

namespace kalp {

// Position of (t, u, v) among the Hermite indices taken by total order N,
// then t from N down, then u from N - t down: (0,0,0), (1,0,0), (0,1,0),
// (0,0,1), (2,0,0), ...
constexpr std::size_t hermite_position(int t, int u, int v) {
  const int N = t + u + v;
  return static_cast<std::size_t>(N * (N + 1) * (N + 2) / 6 + (N - t) * (N - t + 1) / 2 + (N - t - u));
}

constexpr std::size_t hermite_count(int L) { return static_cast<std::size_t>((L + 1) * (L + 2) * (L + 3) / 6); }

// Where the indices of order N begin, and where those of t begin within
// it: hermite_count_below(N) + triangular(N - t).
constexpr std::size_t hermite_count_below(std::size_t N) { return N * (N + 1) * (N + 2) / 6; }
constexpr std::size_t triangular(std::size_t k) { return k * (k + 1) / 2; }

// The recursion for one L; the values go in the caller's storage, of the
// caller's lanes.
class HermiteCoulomb {
 public:
  explicit HermiteCoulomb(int L);  // 1 <= L <= 12
  // Lanes the storage of one computation holds.
  std::size_t size() const { return size_; }
  // Fills r[hermite_position(t, u, v)] with scale R_tuv in each lane, for
  // the pair of exponent alpha = p q / (p + q) and PQ = P - Q; r holds
  // size() lanes, the intermediate R^(n) past the R.
  template <class Lanes>
  KALP_LANES_INLINE void compute(const Lanes& alpha, const std::array<Lanes, 3>& PQ, const Lanes& scale,
                                 Lanes* r) const;

 private:
  int L_;
  std::vector<std::size_t> start_;  // where the R^(n) begin, each up to order L - n
  std::size_t size_;
};

// R^(n)_tuv of order N = t + u + v from R^(n+1) one and two below along
// the first axis with a power,
//   R^(n)_tuv = (t - 1) R^(n+1)_(t-2)uv + PQ_x R^(n+1)_(t-1)uv   (t > 0),
// and likewise along y (t = 0) or z (t = u = 0). Within an order the
// indices of one t lie side by side in v, and so do those they come from
// one and two orders below: each t is a run over v.
template <class Lanes>
KALP_LANES_INLINE void HermiteCoulomb::compute(const Lanes& alpha, const std::array<Lanes, 3>& PQ, const Lanes& scale,
                                               Lanes* r) const {
  const Lanes T = alpha * (PQ[0] * PQ[0] + PQ[1] * PQ[1] + PQ[2] * PQ[2]);
  BoysValuesOf<Lanes> F;
  boys_f0_to_fn(T, std::span<Lanes>(F.data(), static_cast<std::size_t>(L_ + 1)));
  Lanes power = scale;
  for (std::size_t n = 0; n <= static_cast<std::size_t>(L_); ++n, power *= -2.0 * alpha) r[start_[n]] = power * F[n];
  const Lanes X = PQ[0], Y = PQ[1], Z = PQ[2];  // held apart from r, which cannot overwrite them
  for (std::size_t N = 1; N <= static_cast<std::size_t>(L_); ++N) {
    for (std::size_t n = 0; n + N <= static_cast<std::size_t>(L_); ++n) {
      Lanes* target = r + start_[n] + hermite_count_below(N);
      const Lanes* lower = r + start_[n + 1] + hermite_count_below(N - 1);
      const Lanes* lowest = r + start_[n + 1] + (N >= 2 ? hermite_count_below(N - 2) : 0);
      for (std::size_t t = N; t >= 1; --t) {
        Lanes* x = target + triangular(N - t);
        const Lanes* x1 = lower + triangular(N - t);
        const Lanes* x2 = lowest + triangular(N - t);
        if (t == 1) {
          for (std::size_t v = 0; v <= N - t; ++v) x[v] = X * x1[v];
        } else {
          const double factor = static_cast<double>(t - 1);
          for (std::size_t v = 0; v <= N - t; ++v) x[v] = factor * x2[v] + X * x1[v];
        }
      }
      // t = 0: along y while u = N - v > 0, then along z.
      Lanes* y = target + triangular(N);
      const Lanes* y1 = lower + triangular(N - 1);
      y[N - 1] = Y * y1[N - 1];
      if (N == 1) {
        y[N] = Z * y1[N - 1];
        continue;
      }
      const Lanes* y2 = lowest + triangular(N - 2);
      for (std::size_t v = 0; v + 1 < N; ++v) y[v] = static_cast<double>(N - v - 1) * y2[v] + Y * y1[v];
      y[N] = static_cast<double>(N - 1) * y2[N - 2] + Z * y1[N - 1];
    }
  }
}

}  // namespace kalp
