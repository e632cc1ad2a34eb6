#include "engine/integrals/gaussian/hermite_coulomb.h"

#include <utility>

namespace kalp {

HermiteCoulomb::HermiteCoulomb(int L) : L_(L) {
  // R^(n) is needed up to order L - n only; L <= 12 keeps every place
  // below 1820.
  std::size_t size = 0;
  for (int n = 0; n <= L; ++n) {
    start_.push_back(size);
    size += hermite_count(L - n);
  }
  size_ = size;
  const auto at = [&](int n, int t, int u, int v) {
    return static_cast<std::uint16_t>(start_[static_cast<std::size_t>(n)] + hermite_position(t, u, v));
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

}  // namespace kalp
