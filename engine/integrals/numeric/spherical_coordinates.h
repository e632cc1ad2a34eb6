#pragma once
// Points of the numerical methods about a centre: (r, u, phi) with r the
// distance, u = cos theta with the polar axis along z, and phi the azimuth
// from the x axis, in radians.
#include <array>

namespace kalp {

using CartesianPoint = std::array<double, 3>;  // x, y, z

struct SphericalPoint {
  double r = 0.0;
  double u = 0.0;
  double phi = 0.0;
};

// u = 0 at the origin; phi = +-pi/2 (by the sign of y) where x^2 is at most
// 1e-15, atan2(y, x) elsewhere. Without with_azimuth phi is left at 0, for
// callers that do not read it (it is the dearest part).
SphericalPoint cartesian_to_spherical(double x, double y, double z, bool with_azimuth = true);
CartesianPoint spherical_to_cartesian(const SphericalPoint& point);

}  // namespace kalp
