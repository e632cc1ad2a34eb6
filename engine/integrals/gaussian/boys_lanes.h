#pragma once
// The Boys functions of four arguments side by side (boys.h), inlined into
// its caller so that it runs on the caller's vector unit (lanes.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/integrals/gaussian/boys_values.h"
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
// dF_m/dt = -F_(m+1) gives the Taylor series. Built before main runs, at
// a fixed address, so that its readers neither call nor test a guard.
using BoysTable = std::array<std::array<double, table_orders + 1>, table_points>;
extern const BoysTable boys_table;

}  // namespace boys_table_layout

namespace boys_orders {

inline constexpr std::size_t direct_orders = 2;

template <class Body, std::size_t... m>
KALP_LANES_INLINE void for_each_of(Body& body, std::index_sequence<m...>) {
  (body(m), ...);
}

// body(0) .. body(count - 1), unrolled where count is a
// std::integral_constant.
template <class Count, class Body>
KALP_LANES_INLINE void for_each_order(Count count, Body body) {
  if constexpr (std::is_same_v<Count, std::size_t>) {
    for (std::size_t m = 0; m < count; ++m) body(m);
  } else {
    for_each_of(body, std::make_index_sequence<Count::value>{});
  }
}

// Where four arguments t lie in the table: each one's nearest row, and
// x = (that row's point) - t, the variable of its series; a far argument
// takes row 0, its series summed there, then replaced.
template <class Lanes>
struct TablePoints {
  Lanes t, x;
  std::array<const double*, lane_count> row;
};

template <class Lanes>
KALP_LANES_INLINE TablePoints<Lanes> table_points_of(const Lanes& t) {
  using namespace boys_table_layout;
  // The nearest table point k step, k in the low bits of
  // near_t / step + 1.5 2^52.
  constexpr double round_shift = 6755399441055744.0;
  const Lanes near_t = where_below(t, asymptotic_start, lane_max(t, 0.0), Lanes(0.0));
  const Lanes shifted = near_t * (1.0 / table_step) + Lanes(round_shift);
  TablePoints<Lanes> points{t, (shifted - Lanes(round_shift)) * table_step - near_t, {}};
  std::array<std::uint64_t, lane_count> k;
  std::memcpy(k.data(), &shifted, sizeof k);
  for (std::size_t lane = 0; lane < lane_count; ++lane)
    points.row[lane] = boys_table[static_cast<std::uint32_t>(k[lane])].data();
  return points;
}

// F[0 .. n] as boys_f0_to_fn below, from the arguments' table points; n a
// std::integral_constant, so that the loops unroll and the values stay in
// registers, or a std::size_t from direct_orders on.
template <class Lanes, class Order>
KALP_LANES_INLINE void compute_at(const TablePoints<Lanes>& points, Lanes* F, Order n) {
  using namespace boys_table_layout;
  const Lanes& t = points.t;
  const std::array<const double*, lane_count>& row = points.row;
  static constexpr auto reciprocal_factorial = [] {
    std::array<double, taylor_terms> factors{};
    double factorial = 1.0;
    for (int j = 0; j < taylor_terms; ++j) {
      if (j > 0) factorial *= j;
      factors[static_cast<std::size_t>(j)] = 1.0 / factorial;
    }
    return factors;
  }();
  constexpr bool direct = [] {
    if constexpr (std::is_same_v<Order, std::size_t>)
      return false;
    else
      return Order::value < direct_orders;
  }();
  // The columns of the table the series take, each four of every row in
  // one load, turned into lanes.
  const std::size_t first_column = direct ? 0 : n;
  constexpr std::size_t columns = [] {
    if constexpr (direct)
      return Order::value + taylor_terms;
    else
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
  // w_j = x^j / j!.
  const Lanes& x = points.x;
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
    for_each_order(n, [&](std::size_t step) {
      const std::size_t m = n - 1 - step;
      F[m] = (two_t * F[m + 1] + exponential) * reciprocal_odd[m];
    });
  }
  // Far: F_0 = sqrt(pi / t) / 2, upward by F_(m+1) = F_m (2m + 1) / (2t),
  // in every lane of a group with a far one, kept in the far ones.
  bool any_far = false;
  for (std::size_t lane = 0; lane < lane_count; ++lane) any_far |= t[lane] >= asymptotic_start;
  if (!any_far) return;
  const Lanes reciprocal_root = Lanes(1.0) / square_root(lane_max(t, asymptotic_start));
  const Lanes half_reciprocal = 0.5 * (reciprocal_root * reciprocal_root);
  Lanes far_value = half_sqrt_pi * reciprocal_root;
  for_each_order(n, [&](std::size_t m) {
    F[m] = where_below(t, asymptotic_start, F[m], far_value);
    far_value *= static_cast<double>(2 * m + 1) * half_reciprocal;
  });
  F[n] = where_below(t, asymptotic_start, F[n], far_value);
}

template <class Lanes, class Order>
KALP_LANES_INLINE void compute(const Lanes& t, Lanes* F, Order n) {
  compute_at(table_points_of(t), F, n);
}

}  // namespace boys_orders

// F_0 .. F_n of the four arguments of t, each in its lane of F[m], n <= 16
// (boys.h), n + 1 the size of F. Each F_m from its Taylor series, the
// orders side by side, for n below boys_orders::direct_orders; above, F_n
// alone from its series, and the orders below it from the downward
// recursion F_m = (2t F_(m+1) + exp(-t)) / (2m + 1), whose exponential is the
// table's at the same point times the series of exp(-delta). The series
// are summed as a tree of products, short chains that let the four lanes'
// loads and the next arguments' work overlap them. Every lane goes through
// the same operations.
template <class Lanes>
KALP_LANES_INLINE void boys_f0_to_fn(const Lanes& t, std::span<Lanes> F) {
  using boys_orders::compute;
  static_assert(boys_orders::direct_orders == 2);
  switch (F.size() - 1) {
    case 0: return compute(t, F.data(), std::integral_constant<std::size_t, 0>{});
    case 1: return compute(t, F.data(), std::integral_constant<std::size_t, 1>{});
    default: return compute(t, F.data(), F.size() - 1);
  }
}

// The same, n known at compile time: the same values, bit for bit, with
// every loop unrolled.
template <std::size_t width, std::size_t count>
KALP_LANES_INLINE void boys_f0_to_fn(const BasicLanes<width>& t, std::array<BasicLanes<width>, count>& F) {
  boys_orders::compute(t, F.data(), std::integral_constant<std::size_t, count - 1>{});
}

}  // namespace kalp
