#include "engine/integrals/gaussian/hermite_coulomb.h"

#include "engine/integrals/gaussian/boys.h"

namespace kalp {

HermiteCoulomb::HermiteCoulomb(int L) : L_(L), width_(hermite_count(L)), r_(static_cast<std::size_t>(L + 1) * width_) {
  // L <= 12 keeps every place below 13 * 455.
  const auto at = [&](int n, int t, int u, int v) {
    return static_cast<std::uint16_t>(static_cast<std::size_t>(n) * width_ + hermite_position(t, u, v));
  };
  for (int N = 1; N <= L; ++N) {
    for (int n = 0; n <= L - N; ++n) {
      for (int t = N; t >= 0; --t) {
        for (int u = N - t; u >= 0; --u) {
          const int v = N - t - u;
          std::array<int, 3> lower{t, u, v};
          const int axis = t > 0 ? 0 : u > 0 ? 1 : 2;
          const int power = lower[static_cast<std::size_t>(axis)];
          lower[static_cast<std::size_t>(axis)] = power - 1;
          std::array<int, 3> lowest = lower;
          if (power > 1) lowest[static_cast<std::size_t>(axis)] = power - 2;
          steps_.push_back({at(n, t, u, v), at(n + 1, lower[0], lower[1], lower[2]),
                            at(n + 1, lowest[0], lowest[1], lowest[2]), static_cast<std::uint8_t>(power - 1),
                            static_cast<std::uint8_t>(axis)});
        }
      }
    }
  }
}

void HermiteCoulomb::compute(double alpha, const std::array<double, 3>& PQ, double scale) {
  const double T = alpha * (PQ[0] * PQ[0] + PQ[1] * PQ[1] + PQ[2] * PQ[2]);
  if (L_ == 0) {
    r_[0] = scale * boys_f0(T);
    return;
  }
  std::array<double, 17> F;
  boys_f0_to_fn(T, std::span<double>(F.data(), static_cast<std::size_t>(L_ + 1)));
  double power = scale;
  for (int n = 0; n <= L_; ++n, power *= -2.0 * alpha)
    r_[static_cast<std::size_t>(n) * width_] = power * F[static_cast<std::size_t>(n)];
  for (const Step& step : steps_) {
    // A first step along its axis has factor 0 and points at a finite value.
    r_[step.target] = step.lowest_factor * r_[step.lowest] + PQ[step.axis] * r_[step.lower];
  }
}

}  // namespace kalp
