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
#include <utility>
#include <vector>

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

class HermiteCoulomb {
 public:
  explicit HermiteCoulomb(int L);  // 1 <= L <= 12
  // Fills scale R_tuv in each lane, for the pair of exponent
  // alpha = p q / (p + q) and PQ = P - Q.
  void compute(const Lanes& alpha, const std::array<Lanes, 3>& PQ, const Lanes& scale);
  // R_tuv at hermite_position(t, u, v).
  const Lanes* values() const { return r_.data(); }

 private:
  struct Step {
    std::uint16_t target, lower, lowest;  // R^(n)_tuv from R^(n+1) one and two below along `axis`
    std::uint8_t axis;
    double lowest_factor;                 // t - 1 (or u - 1, v - 1)
  };
  int L_;
  std::size_t width_;  // Hermite indices per order n
  std::vector<Step> steps_;
  // For each order t + u + v from 1: where its first steps along their
  // axis end, and where all its steps end.
  std::vector<std::pair<std::size_t, std::size_t>> orders_;
  std::vector<Lanes> r_;
};

}  // namespace kalp
