#pragma once
// Piecewise-linear sampling densities: the size of an integrand tabulated
// at evenly spaced abscissae, drawn from by inverting its cumulative area,
// and for the radius an exponential tail beyond the table.
#include <vector>

namespace kalp {

struct ProfileDraw {
  double x = 0.0;
  double density = 0.0;  // the profile's value at x, up to its total
};

// S + 1 points (x_k, y_k) and the S trapezoid areas between them.
struct Profile {
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> areas;
  double total = 0.0;  // sum of the areas

  // A profile that holds no area (or a value that is not finite) falls back
  // to the uniform density over its range: draws from it stay defined.
  static Profile tabulate(double start, double end, int segments, const std::vector<double>& values);
};

// The x where the cumulative area reaches u times the profile's total,
// always inside the segment that holds it. The segment's quadratic is solved
// in the form that loses no digits to cancellation.
ProfileDraw invert_piecewise_linear_cdf(const Profile& profile, double u);

// The radial profile with its tail A exp(-lambda r) beyond the last
// abscissa x_S, continuous there (A exp(-lambda x_S) = y_S).
struct RadialProfile {
  Profile table;
  double tail_decay = 0.0;      // lambda; 0 when there is no tail
  double tail_amplitude = 0.0;  // A
  double tail_area = 0.0;       // y_S / lambda

  double total() const { return table.total + tail_area; }

  // With the value g of the integrand's size at 2 x_S the tail runs through
  // (x_S, y_S) and (2 x_S, g); without a tail (with_tail false) every draw
  // stays inside the table.
  void fit_tail(double g, bool with_tail);
};

// A radius and its density from the table or the tail; u in (0, 1). A draw
// past the end of the tail by rounding gives the radius 1e15 with the
// density 1e-15, where every function vanishes.
ProfileDraw draw_coordinate_with_tail(const RadialProfile& profile, double u);

}  // namespace kalp
