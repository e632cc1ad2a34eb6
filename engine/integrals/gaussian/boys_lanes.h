#pragma once
// The Boys functions of four arguments side by side (boys.h), inlined into
// its caller so that it runs on the caller's vector unit (lanes.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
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
// F_0 .. F_16 in groups of four orders, and the orders their series reach.
inline constexpr std::size_t order_groups = (17 + lane_count - 1) / lane_count;
inline constexpr int table_orders = static_cast<int>(order_groups * lane_count) + taylor_terms - 1;

// F_m(k step) at [k][m]; dF_m/dt = -F_(m+1) gives the Taylor series.
using BoysTable = std::vector<std::array<double, table_orders>>;
const BoysTable& boys_table();

}  // namespace boys_table_layout

// F_0 .. F_n of the four arguments of t, each in its lane of F[m], n <= 16
// (boys.h).
template <class Lanes>
KALP_LANES_INLINE void boys_f0_to_fn(const Lanes& t, std::span<Lanes> F) {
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
  const BoysTable& table = boys_table();
  std::array<const double*, lane_count> row;
  Lanes minus_delta;
  bool any_far = false;
  for (std::size_t lane = 0; lane < lane_count; ++lane) {
    const double t_lane = t[lane];
    if (t_lane >= asymptotic_start) {  // its series is summed from row 0, then replaced
      row[lane] = table[0].data();
      minus_delta.set(lane, 0.0);
      any_far = true;
      continue;
    }
    const auto k = static_cast<std::size_t>(std::max(0.0, t_lane) * (1.0 / table_step) + 0.5);
    row[lane] = table[k].data();
    minus_delta.set(lane, static_cast<double>(k) * table_step - t_lane);
  }
  // Every order from its own series: no exp(-t), and no chain between orders.
  std::array<Lanes, taylor_terms> weight;
  Lanes power(1.0);
  for (std::size_t j = 0; j < taylor_terms; ++j, power *= minus_delta) weight[j] = power * reciprocal_factorial[j];
  // Each F_m sums its terms from the highest down, four orders side by side
  // in each argument's own vector (the table's last orders fill the last
  // four), the four arguments' sums interleaved; then turned into lanes.
  for (std::size_t first = 0; first < F.size(); first += lane_count) {
    Lanes sum0(0.0), sum1(0.0), sum2(0.0), sum3(0.0);  // held in registers, one a lane
    for (std::size_t j = taylor_terms; j-- > 0;) {
      sum0 += weight[j][0] * load_lanes<Lanes>(row[0] + first + j);
      sum1 += weight[j][1] * load_lanes<Lanes>(row[1] + first + j);
      sum2 += weight[j][2] * load_lanes<Lanes>(row[2] + first + j);
      sum3 += weight[j][3] * load_lanes<Lanes>(row[3] + first + j);
    }
    const std::array<Lanes, lane_count> lanes_of_order = transposed(std::array<Lanes, lane_count>{sum0, sum1, sum2, sum3});
    for (std::size_t m = first; m < std::min(first + lane_count, F.size()); ++m) F[m] = lanes_of_order[m - first];
  }
  if (!any_far) return;
  for (std::size_t lane = 0; lane < lane_count; ++lane) {
    const double t_lane = t[lane];
    if (t_lane < asymptotic_start) continue;
    // F_0 = sqrt(pi / t) / 2, upward by F_(m+1) = (2m + 1) F_m / (2t).
    double value = half_sqrt_pi / std::sqrt(t_lane);
    for (std::size_t m = 0; m < F.size(); ++m) {
      F[m].set(lane, value);
      value = value * static_cast<double>(2 * m + 1) / (2.0 * t_lane);
    }
  }
}

}  // namespace kalp
