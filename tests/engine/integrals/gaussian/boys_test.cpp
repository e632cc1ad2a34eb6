// The fitted Boys functions against their power series summed in long
// double: F_m(t) = e^-t sum_i (2t)^i / ((2m+1)(2m+3)...(2m+2i+1)), a sum of
// positive terms, so its relative error stays near the 1e-19 of the type.
#include "engine/integrals/gaussian/boys.h"
#include "engine/integrals/gaussian/boys_lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace kalp {
namespace {

long double series(int m, long double t) {
  long double term = 1.0L / (2 * m + 1), sum = term;
  for (int i = 1; i < 5000 && term > sum * 1e-21L; ++i) {
    term *= 2 * t / (2 * m + 2 * i + 1);
    sum += term;
  }
  return std::exp(-t) * sum;
}

// 10^4 arguments on [0, 100]: an even spread, and every interval boundary of
// both fits with its neighbours on either side.
std::vector<double> arguments() {
  std::vector<double> t;
  for (int k = 0; k < 9900; ++k) t.push_back(100.0 * k / 9900.0);
  for (const double edge : {0.5,  1.0,  2.0,  3.0,  4.0,  5.0,  6.0,  7.0,  8.0,  9.0,  10.0, 12.0, 14.0,
                            16.0, 18.0, 20.0, 22.0, 24.0, 25.0, 26.0, 28.0, 30.0, 33.0, 36.0, 45.0, 70.0}) {
    t.push_back(std::nextafter(edge, 0.0));
    t.push_back(edge);
    t.push_back(std::nextafter(edge, 100.0));
  }
  return t;
}

TEST(BoysFunctions, ExactAtZero) {
  std::array<double, 1> f0;
  boys_f0_to_fn(0.0, f0);
  EXPECT_EQ(f0[0], 1.0);
  const BoysValues F = boys_f0_to_f16(0.0);
  for (int m = 0; m <= 16; ++m) EXPECT_DOUBLE_EQ(F[static_cast<std::size_t>(m)], 1.0 / (2 * m + 1)) << "m = " << m;
}

TEST(BoysFunctions, EveryOrderWithinItsRelativeToleranceAgainstTheSeries) {
  std::vector<double> worst(17, 0.0), worst_t(17, 0.0);
  for (const double t : arguments()) {
    const BoysValues F = boys_f0_to_f16(t);
    for (int m = 0; m <= 16; ++m) {
      const long double exact = series(m, t);
      const double error = static_cast<double>(std::fabs((F[static_cast<std::size_t>(m)] - exact) / exact));
      if (error > worst[static_cast<std::size_t>(m)])
        worst[static_cast<std::size_t>(m)] = error, worst_t[static_cast<std::size_t>(m)] = t;
    }
  }
  // F_16 to 4e-14 from its fits; the downward recursion does not amplify it.
  for (int m = 0; m <= 16; ++m)
    EXPECT_LT(worst[static_cast<std::size_t>(m)], 5e-14)
        << "F_" << m << " at t = " << worst_t[static_cast<std::size_t>(m)];
}

// The table's Taylor series of every order up to F_4, and from F_5 on the
// series of the highest order asked for and the downward recursion; the
// far midpoints between table points are the worst.
TEST(BoysFunctions, TaylorTableWithinItsRelativeToleranceFromEveryHighestOrder) {
  std::vector<double> t = arguments();
  for (int k = 0; k < 700; ++k) t.push_back(0.1 * k + 0.05);
  for (const int n : {0, 1, 2, 4, 5, 7, 12, 16}) {
    double worst = 0.0, worst_t = 0.0;
    int worst_m = 0;
    for (const double x : t) {
      BoysValues F{};
      boys_f0_to_fn(x, std::span<double>(F.data(), static_cast<std::size_t>(n) + 1));
      for (int m = 0; m <= n; ++m) {
        const long double exact = series(m, x);
        const double error = static_cast<double>(std::fabs((F[static_cast<std::size_t>(m)] - exact) / exact));
        if (error > worst) worst = error, worst_t = x, worst_m = m;
      }
    }
    EXPECT_LT(worst, 1e-14) << "from F_" << n << ": F_" << worst_m << " at t = " << worst_t;
  }
}

TEST(BoysFunctions, HugeArgumentsTakeTheAsymptoticFormOfEveryOrder) {
  for (const double t : {1e3, 1e12, 1e40}) {
    const BoysValues F = boys_f0_to_f16(t);
    EXPECT_DOUBLE_EQ(F[0], 0.8862269254527579 / std::sqrt(t));
    EXPECT_DOUBLE_EQ(F[1], F[0] / (2.0 * t));
    std::array<double, 2> low;
    boys_f0_to_fn(t, low);
    EXPECT_DOUBLE_EQ(low[0], 0.8862269254527579 / std::sqrt(t));
    EXPECT_EQ(low[1], F[1]);
  }
}

// F_0 .. F_n side by side, n known at compile time.
template <std::size_t n>
BoysValuesOf<WideLanes> side_by_side_of(const WideLanes& t) {
  std::array<WideLanes, n + 1> F;
  boys_f0_to_fn(t, F);
  BoysValuesOf<WideLanes> values;
  std::copy(F.begin(), F.end(), values.begin());
  return values;
}

template <std::size_t... n>
std::array<BoysValuesOf<WideLanes>, sizeof...(n)> side_by_side_of_every_count(const WideLanes& t,
                                                                              std::index_sequence<n...>) {
  return {side_by_side_of<n>(t)...};
}

// Four arguments side by side, from different rows of the table, at 0 and
// past it, give each lane what its argument gives alone, for every count
// given at run time or at compile time; far lanes beside near ones or not.
TEST(BoysFunctions, EachLaneGivesWhatItsArgumentGivesAlone) {
  for (const WideLanes& t :
       {WideLanes(0.03, 71.5, 12.34, 3.96), WideLanes(0.0, 5.05, 69.99, 0.15), WideLanes(1e3, 70.0, 250.0, 1e12)}) {
    const auto compiled = side_by_side_of_every_count(t, std::make_index_sequence<17>{});
    for (std::size_t n = 0; n <= 16; ++n) {
      BoysValuesOf<WideLanes> side_by_side;
      boys_f0_to_fn(t, std::span<WideLanes>(side_by_side.data(), n + 1));
      for (std::size_t lane = 0; lane < lane_count; ++lane) {
        BoysValues alone;
        boys_f0_to_fn(t[lane], std::span<double>(alone.data(), n + 1));
        for (std::size_t m = 0; m <= n; ++m) {
          EXPECT_EQ(side_by_side[m][lane], alone[m]) << "t " << t[lane] << " F_" << m << " of " << n;
          EXPECT_EQ(compiled[n][m][lane], alone[m]) << "t " << t[lane] << " F_" << m << " of " << n << ", compiled";
        }
      }
    }
  }
}

}  // namespace
}  // namespace kalp
