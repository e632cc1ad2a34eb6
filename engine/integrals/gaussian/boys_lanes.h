#pragma once
// The Boys functions of four arguments side by side (boys.h), inlined into
// its caller so that it runs on the caller's vector unit (lanes.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/integrals/gaussian/boys.h"
#include "engine/integrals/gaussian/lanes.h"

namespace kalp {
namespace boys_table_layout {

inline constexpr double half_sqrt_pi = 0.8862269254527579;
inline constexpr double asymptotic_start = 70.0;
inline constexpr int taylor_terms = 8;
inline constexpr double table_step = 0.1;
inline constexpr int table_points = 701;  // 0 .. 70
// F_0 .. F_16 and the orders their series reach, then exp(-t).
inline constexpr int table_orders = 17 + taylor_terms - 1;
inline constexpr std::size_t exponential_column = table_orders;

// 1 / (2m + 1), the downward recursion's divisors, m = 0..16.
inline constexpr BoysValues reciprocal_odd = [] {
  BoysValues factors{};
  for (std::size_t m = 0; m < factors.size(); ++m) factors[m] = 1.0 / static_cast<double>(2 * m + 1);
  return factors;
}();

// F_m(k step) at [k][m], exp(-k step) at [k][exponential_column];
// dF_m/dt = -F_(m+1) gives the Taylor series.
using BoysTable = std::vector<std::array<double, table_orders + 1>>;
const BoysTable& boys_table();

}  // namespace boys_table_layout

namespace boys_orders {

inline constexpr std::size_t direct_orders = 5;

// F[0 .. n] as boys_f0_to_fn below; n a std::integral_constant below
// direct_orders, so that the loops unroll and the values stay in
// registers, or a std::size_t from direct_orders on.
template <class Lanes, class Order>
KALP_LANES_INLINE void compute(const Lanes& t, Lanes* F, Order n) {
  using namespace boys_table_layout;
  static constexpr auto reciprocal_factorial = [] {
    std::array<double, taylor_terms> factors{};
    double factorial = 1.0;
    for (int j = 0; j < taylor_terms; ++j) {
      if (j > 0) factorial *= j;
      factors[static_cast<std::size_t>(j)] = 1.0 / factorial;
    }
    return factors;
  }();
  constexpr bool direct = !std::is_same_v<Order, std::size_t>;
  const BoysTable& table = boys_table();
  std::array<const double*, lane_count> row;
  Lanes minus_delta;
  bool any_far = false;
  for (std::size_t lane = 0; lane < lane_count; ++lane) {
    // A far argument's series is summed at 0, then replaced.
    const bool far = t[lane] >= asymptotic_start;
    const double near_t = far ? 0.0 : std::max(0.0, t[lane]);
    const auto k = static_cast<std::size_t>(near_t * (1.0 / table_step) + 0.5);
    row[lane] = table[k].data();
    minus_delta.set(lane, static_cast<double>(k) * table_step - near_t);
    any_far |= far;
  }
  // The columns of the table the series take, each four of every row in
  // one load, turned into lanes.
  const std::size_t first_column = direct ? 0 : n;
  constexpr std::size_t columns = [] {
    if constexpr (direct) return Order::value + taylor_terms;
    return std::size_t{taylor_terms};
  }();
  constexpr std::size_t blocks = (columns + lane_count - 1) / lane_count;
  std::array<Lanes, blocks * lane_count> c;
#pragma GCC unroll 8
  for (std::size_t block = 0; block < blocks; ++block) {
    const std::size_t at = first_column + block * lane_count;
    const std::array<Lanes, lane_count> loaded =
        transposed(std::array<Lanes, lane_count>{load_lanes<Lanes>(row[0] + at), load_lanes<Lanes>(row[1] + at),
                                                 load_lanes<Lanes>(row[2] + at), load_lanes<Lanes>(row[3] + at)});
    for (std::size_t i = 0; i < lane_count; ++i) c[block * lane_count + i] = loaded[i];
  }
  // w_j = x^j / j!, x = -delta.
  const Lanes& x = minus_delta;
  const Lanes x2 = x * x, x3 = x2 * x, x4 = x2 * x2;
  const std::array<Lanes, taylor_terms> w{Lanes(1.0),
                                          x,
                                          x2 * reciprocal_factorial[2],
                                          x3 * reciprocal_factorial[3],
                                          x4 * reciprocal_factorial[4],
                                          (x4 * x) * reciprocal_factorial[5],
                                          (x4 * x2) * reciprocal_factorial[6],
                                          (x4 * x3) * reciprocal_factorial[7]};
  const auto series = [&](std::size_t i) {  // sum_j c[i + j] w_j
    return ((c[i] + c[i + 1] * w[1]) + (c[i + 2] * w[2] + c[i + 3] * w[3])) +
           ((c[i + 4] * w[4] + c[i + 5] * w[5]) + (c[i + 6] * w[6] + c[i + 7] * w[7]));
  };
  if constexpr (direct) {
#pragma GCC unroll 8
    for (std::size_t m = 0; m < Order::value + 1; ++m) F[m] = series(m);
  } else {
    F[n] = series(0);
    const Lanes exponential = (((w[0] + w[1]) + (w[2] + w[3])) + ((w[4] + w[5]) + (w[6] + w[7]))) *
                              Lanes(row[0][exponential_column], row[1][exponential_column], row[2][exponential_column],
                                    row[3][exponential_column]);
    const Lanes two_t = 2.0 * t;
    for (std::size_t m = n; m-- > 0;) F[m] = (two_t * F[m + 1] + exponential) * reciprocal_odd[m];
  }
  if (!any_far) return;
  for (std::size_t lane = 0; lane < lane_count; ++lane) {
    const double t_lane = t[lane];
    if (t_lane < asymptotic_start) continue;
    // F_0 = sqrt(pi / t) / 2, upward by F_(m+1) = (2m + 1) F_m / (2t).
    double value = half_sqrt_pi / std::sqrt(t_lane);
    for (std::size_t m = 0; m <= n; ++m) {
      F[m].set(lane, value);
      value = value * static_cast<double>(2 * m + 1) / (2.0 * t_lane);
    }
  }
}

}  // namespace boys_orders

// F_0 .. F_n of the four arguments of t, each in its lane of F[m], n <= 16
// (boys.h). Each F_m from its Taylor series, the orders side by side, for
// n below boys_orders::direct_orders; above, F_n alone from its series,
// and the orders below it from the downward recursion
// F_m = (2t F_(m+1) + exp(-t)) / (2m + 1), whose exponential is the
// table's at the same point times the series of exp(-delta). The series
// are summed as a tree of products, short chains that let the four lanes'
// loads and the next arguments' work overlap them. Every lane goes through
// the same operations.
template <class Lanes>
KALP_LANES_INLINE void boys_f0_to_fn(const Lanes& t, std::span<Lanes> F) {
  using boys_orders::compute;
  static_assert(boys_orders::direct_orders == 5);
  switch (F.size() - 1) {
    case 0: return compute(t, F.data(), std::integral_constant<std::size_t, 0>{});
    case 1: return compute(t, F.data(), std::integral_constant<std::size_t, 1>{});
    case 2: return compute(t, F.data(), std::integral_constant<std::size_t, 2>{});
    case 3: return compute(t, F.data(), std::integral_constant<std::size_t, 3>{});
    case 4: return compute(t, F.data(), std::integral_constant<std::size_t, 4>{});
    default: return compute(t, F.data(), F.size() - 1);
  }
}

}  // namespace kalp
