#include "engine/integrals/gaussian/hermite_coulomb.h"

#include <span>
#include <utility>

#include "engine/integrals/gaussian/boys.h"

namespace kalp {

HermiteCoulomb::HermiteCoulomb(int L) : L_(L), width_(hermite_count(L)), r_(static_cast<std::size_t>(L + 1) * width_) {
  // L <= 12 keeps every place below 13 * 455.
  const auto at = [&](int n, int t, int u, int v) {
    return static_cast<std::uint16_t>(static_cast<std::size_t>(n) * width_ + hermite_position(t, u, v));
  };
  for (int N = 1; N <= L; ++N) {
    // The steps of one order read only lower orders, so the first steps
    // along their axis, which have no R two below, go first, apart.
    std::vector<Step> first, others;
    for (int n = 0; n <= L - N; ++n) {
      for (int t = N; t >= 0; --t) {
        for (int u = N - t; u >= 0; --u) {
          const int v = N - t - u;
          std::array<int, 3> lower{t, u, v};
          const int axis = t > 0 ? 0 : u > 0 ? 1 : 2;
          const int power = lower[static_cast<std::size_t>(axis)];
          lower[static_cast<std::size_t>(axis)] = power - 1;
          std::array<int, 3> lowest = lower;
          lowest[static_cast<std::size_t>(axis)] = power - 2;
          (power == 1 ? first : others)
              .push_back({at(n, t, u, v), at(n + 1, lower[0], lower[1], lower[2]),
                          power == 1 ? std::uint16_t{0} : at(n + 1, lowest[0], lowest[1], lowest[2]),
                          static_cast<std::uint8_t>(axis), static_cast<double>(power - 1)});
        }
      }
    }
    steps_.insert(steps_.end(), first.begin(), first.end());
    const std::size_t first_end = steps_.size();
    steps_.insert(steps_.end(), others.begin(), others.end());
    orders_.push_back({first_end, steps_.size()});
  }
}

void HermiteCoulomb::compute(const Lanes& alpha, const std::array<Lanes, 3>& PQ, const Lanes& scale) {
  const Lanes T = alpha * (PQ[0] * PQ[0] + PQ[1] * PQ[1] + PQ[2] * PQ[2]);
  std::array<Lanes, 17> F;
  boys_f0_to_fn(T, std::span<Lanes>(F.data(), static_cast<std::size_t>(L_ + 1)));
  Lanes power = scale;
  for (std::size_t n = 0; n <= static_cast<std::size_t>(L_); ++n, power *= -2.0 * alpha) r_[n * width_] = power * F[n];
  std::size_t s = 0;
  for (const auto& [first_end, end] : orders_) {
    for (; s < first_end; ++s) r_[steps_[s].target] = PQ[steps_[s].axis] * r_[steps_[s].lower];
    for (; s < end; ++s) {
      const Step& step = steps_[s];
      r_[step.target] = step.lowest_factor * r_[step.lowest] + PQ[step.axis] * r_[step.lower];
    }
  }
}

}  // namespace kalp
