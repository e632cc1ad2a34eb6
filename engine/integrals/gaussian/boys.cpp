/*
 * Evaluates Boys functions for one argument. boys_f0_to_f16 takes F_16 from piecewise fits and
 * recurs downward. boys_f0_to_fn runs the lane version with NarrowLanes and copies out lane 0.
 * boys_table is filled once during static initialisation from the long-double power series.
 */
#include "engine/integrals/gaussian/boys.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/integrals/gaussian/boys_coefficients.h"
#include "engine/integrals/gaussian/boys_lanes.h"

namespace kalp {
using namespace boys_table_layout;
namespace {

constexpr double f16_asymptotic_constant = 2594999226520.0625;  // 31!! sqrt(pi) / 2^17

// Coefficients are in rising powers, since the loop runs from the last one. Example: {1, 2, 3} at
// x = 2 gives (3*2 + 2)*2 + 1 = 17.
double horner(std::span<const double> coefficients, double x) {
  double value = 0.0;
  for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) value = value * x + *c;
  return value;
}

double f16(double t, double E) {
  const BoysF16Fits& fits = boys_f16_fits;
  if (t < 1.0) return horner(fits.small, t);
  if (t < 3.0) return horner(fits.near, t);
  if (t < 9.0) return E * horner(fits.scaled_low, t);
  if (t < 14.0) return E * horner(fits.scaled_high, t);
  // pow(1/sqrt(t), 33) is t^-16.5, the asymptotic F_16; the tails subtract an exp(-t)-scaled
  // correction in 1/t.
  const double A = f16_asymptotic_constant * std::pow(1.0 / std::sqrt(t), 33);
  if (t < 25.0) return A - 0.5 * E * horner(fits.tail_near, 1.0 / t);
  if (t < 45.0) return A - 0.5 * E * horner(fits.tail_mid, 1.0 / t);
  return A - 0.5 * E * horner(fits.tail_far, 1.0 / t);
}

// F_m(t) = e^-t sum_i (2t)^i / ((2m+1)(2m+3)...(2m+2i+1)), positive terms.
double boys_series(int m, long double t) {
  long double term = 1.0L / (2 * m + 1), sum = term;
  // The loop stops once a term drops below 1e-20 of the running sum. Terms grow while 2t exceeds
  // 2m+2i+1, so large t needs many terms.
  for (int i = 1; term > sum * 1e-20L; ++i) {
    term *= 2 * t / (2 * m + 2 * i + 1);
    sum += term;
  }
  return static_cast<double>(std::exp(-t) * sum);
}

}  // namespace

const BoysTable boys_table_layout::boys_table = [] {
  BoysTable rows;
  for (int k = 0; k < table_points; ++k) {
    // k runs 0..700, so t reaches exactly 70, the asymptotic start.
    const long double t = k * static_cast<long double>(table_step);
    std::array<double, table_orders + 1>& row = rows[static_cast<std::size_t>(k)];
    for (int m = 0; m < table_orders; ++m) row[static_cast<std::size_t>(m)] = boys_series(m, t);
    row[exponential_column] = static_cast<double>(std::exp(-t));
  }
  return rows;
}();

BoysValues boys_f0_to_f16(double t) {
  BoysValues F;
  // boys_f0_to_fn takes the far branch here, so all seventeen orders come back.
  if (t >= asymptotic_start) {  // every order by its asymptotic form (2m-1)!!/2^(m+1) sqrt(pi/t^(2m+1))
    boys_f0_to_fn(t, F);
    return F;
  }
  const double E = std::exp(-t);
  F[16] = f16(t, E);
  // The recursion runs downward, from m = 15 to 0, adding positive terms only.
  for (int m = 15; m >= 0; --m)
    F[static_cast<std::size_t>(m)] =
        (2.0 * t * F[static_cast<std::size_t>(m) + 1] + E) * reciprocal_odd[static_cast<std::size_t>(m)];
  return F;
}

void boys_f0_to_fn(double t, std::span<double> F) {
  BoysValuesOf<NarrowLanes> values;
  // The span passed on has F.size() entries, so n = F.size() - 1 follows the caller's span.
  boys_f0_to_fn(NarrowLanes(t), std::span<NarrowLanes>(values.data(), F.size()));
  for (std::size_t m = 0; m < F.size(); ++m) F[m] = values[m][0];
}

}  // namespace kalp
