#include "engine/integrals/numeric/sampling_profiles.h"

#include <algorithm>
#include <cmath>

#include "engine/common/constants.h"

namespace kalp {

Profile Profile::tabulate(double start, double end, int segments, const std::vector<double>& values) {
  Profile profile;
  profile.y = values;
  const auto S = static_cast<std::size_t>(segments);
  profile.x.resize(S + 1);
  for (std::size_t k = 0; k <= S; ++k) profile.x[k] = start + static_cast<double>(k) * (end - start) / segments;
  auto sum_areas = [&profile, S] {
    profile.areas.assign(S, 0.0);
    profile.total = 0.0;
    for (std::size_t k = 1; k <= S; ++k) {
      profile.areas[k - 1] = (profile.y[k - 1] + profile.y[k]) * (profile.x[k] - profile.x[k - 1]) / 2;
      profile.total += profile.areas[k - 1];
    }
  };
  sum_areas();
  if (!(profile.total > 0.0 && std::isfinite(profile.total))) {
    profile.y.assign(S + 1, 1.0);
    sum_areas();
  }
  return profile;
}

ProfileDraw invert_piecewise_linear_cdf(const Profile& profile, double u) {
  const std::size_t S = profile.areas.size();
  double remaining = u * profile.total;  // area still to cover from the segment's left end
  std::size_t k = 0;
  while (k + 1 < S && remaining >= profile.areas[k]) remaining -= profile.areas[k++];
  // Beyond the last segment by rounding: its right end.
  remaining = std::clamp(remaining, 0.0, profile.areas[k]);
  const double width = profile.x[k + 1] - profile.x[k];
  const double y0 = profile.y[k];
  const double slope = (profile.y[k + 1] - y0) / width;
  // y0 t + slope t^2 / 2 = remaining, t from the left end.
  const double root = std::sqrt(std::max(0.0, y0 * y0 + 2.0 * slope * remaining));
  const double denominator = y0 + root;
  const double t = denominator > 0.0 ? std::clamp(2.0 * remaining / denominator, 0.0, width) : 0.0;
  return {profile.x[k] + t, y0 + slope * t};
}

void RadialProfile::fit_tail(double g, bool with_tail) {
  tail_decay = tail_amplitude = tail_area = 0.0;
  const double x_S = table.x.back();
  const double y_S = table.y.back();
  if (!with_tail || !(y_S > tiny_value)) return;
  // Through (x_S, y_S) and (2 x_S, g); an integrand that does not fall off
  // by then gets a slow tail.
  const double lambda = y_S > g ? std::log(y_S / g) / x_S : 0.5;
  if (!std::isfinite(lambda)) return;  // g = 0: nothing lies beyond the table
  tail_decay = lambda;
  tail_area = y_S / lambda;
  tail_amplitude = y_S * std::exp(lambda * x_S);
}

ProfileDraw draw_coordinate_with_tail(const RadialProfile& profile, double u) {
  const double T = profile.total();
  const double target = u * T;
  if (target < profile.table.total || profile.tail_area == 0.0)
    return invert_piecewise_linear_cdf(profile.table, std::min(target / profile.table.total, 1.0));
  // The tail's area from x_S to x is (y_S / lambda)(1 - exp(-lambda (x - x_S))).
  const double share = (target - profile.table.total) / profile.tail_area;
  if (share >= 1.0) return {huge_value, tiny_value};
  const double x_S = profile.table.x.back();
  const double beyond = -std::log1p(-share) / profile.tail_decay;
  return {x_S + beyond, profile.table.y.back() * std::exp(-profile.tail_decay * beyond)};
}

}  // namespace kalp
