/*
 * Turns a point about a centre into distance, cosine of the polar angle and azimuth, and back; the
 * two calls share no state.
 */
#include "engine/integrals/numeric/spherical_coordinates.h"

#include <cmath>

#include "engine/common/constants.h"

namespace kalp {

SphericalPoint cartesian_to_spherical(double x, double y, double z, bool with_azimuth) {
  SphericalPoint point;
  point.r = std::sqrt(x * x + y * y + z * z);
  point.u = point.r == 0.0 ? 0.0 : z / point.r;
  if (!with_azimuth) return point;
  // With x = 0 and y = 0, phi is +pi/2, since y >= 0 picks the positive sign.
  point.phi = x * x > tiny_value ? std::atan2(y, x) : (y >= 0.0 ? pi / 2 : -pi / 2);
  return point;
}

CartesianPoint spherical_to_cartesian(const SphericalPoint& point) {
  const double s = std::sqrt(1.0 - point.u * point.u);
  return {point.r * s * std::cos(point.phi), point.r * s * std::sin(point.phi), point.r * point.u};
}

}  // namespace kalp
