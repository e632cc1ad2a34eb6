#pragma once
// The Hermite Coulomb integrals R_tuv = R^(0)_tuv, t + u + v <= L, of the
// McMurchie-Davidson scheme, from R^(n)_000 = (-2 alpha)^n F_n(alpha |PQ|^2)
// [Helgaker, Jorgensen and Olsen, Molecular Electronic-Structure Theory,
// 9.9.18]. The recursion's order of steps is laid down once for each L, so
// a primitive quartet only runs through it, four of them side by side
// (lanes.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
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

// The recursion's steps for one L; the values go in the caller's storage,
// of the caller's lanes.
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
  struct Step {
    std::uint16_t target, lower, lowest;  // R^(n)_tuv from R^(n+1) one and two below along `axis`
    std::uint8_t axis;
    double lowest_factor;                 // t - 1 (or u - 1, v - 1)
  };
  int L_;
  std::vector<std::size_t> start_;  // where the R^(n) begin, each up to order L - n
  std::size_t size_;
  std::vector<Step> steps_;
  // For each order t + u + v from 1: where its first steps along their
  // axis end, and where all its steps end.
  std::vector<std::pair<std::size_t, std::size_t>> orders_;
};

template <class Lanes>
KALP_LANES_INLINE void HermiteCoulomb::compute(const Lanes& alpha, const std::array<Lanes, 3>& PQ, const Lanes& scale,
                                               Lanes* r) const {
  const Lanes T = alpha * (PQ[0] * PQ[0] + PQ[1] * PQ[1] + PQ[2] * PQ[2]);
  BoysValuesOf<Lanes> F;
  boys_f0_to_fn(T, std::span<Lanes>(F.data(), static_cast<std::size_t>(L_ + 1)));
  Lanes power = scale;
  for (std::size_t n = 0; n <= static_cast<std::size_t>(L_); ++n, power *= -2.0 * alpha) r[start_[n]] = power * F[n];
  std::size_t s = 0;
  for (const auto& [first_end, end] : orders_) {
    for (; s < first_end; ++s) r[steps_[s].target] = PQ[steps_[s].axis] * r[steps_[s].lower];
    for (; s < end; ++s) {
      const Step& step = steps_[s];
      r[step.target] = step.lowest_factor * r[step.lowest] + PQ[step.axis] * r[step.lower];
    }
  }
}

}  // namespace kalp
