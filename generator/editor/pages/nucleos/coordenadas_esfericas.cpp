/*
 * Converts a nucleus position between Cartesian and spherical form in single precision.
 * a_esfericas takes R as the vector length, handles the origin and the z axis directly, and
 * otherwise gets θ from the polar helper and φ from the azimuth helper, both in degrees.
 * a_cartesianas turns the degrees back into radians and applies the usual sine and cosine
 * products.
 */
#include "generator/editor/pages/nucleos/coordenadas_esfericas.h"

#include <cmath>

namespace brelto {

namespace {

// π and both factors are single-precision values, as the boxes were made with.
const float pi = static_cast<float>(4.0 * std::atan(1.0));
const float grados_por_radian = 180.0f / pi;
const float radianes_por_grado = pi / 180.0f;

float polar(float rho, float z) {
  if (z > 0) return grados_por_radian * std::atan(rho / z);
  if (z == 0) return 90;
  // A negative z gives a negative atan, so the angle lands past 90°. For example, rho 1 and z -1
  // give 180 - 45 = 135.
  return 180 + grados_por_radian * std::atan(rho / z);
}

float azimut(float x, float y) {
  if (x > 0) return y == 0 ? 0 : grados_por_radian * std::atan(y / x);
  if (x < 0) return y == 0 ? 180 : 180 + grados_por_radian * std::atan(y / x);
  // Here x is 0, and a_esfericas never passes y 0 as well, so the result is 90 or -90.
  return y > 0 ? 90 : -90;
}

}  // namespace

Esfericas a_esfericas(const Cartesianas& punto) {
  const auto [x, y, z] = punto;
  Esfericas esfericas;
  esfericas.r = std::sqrt(x * x + y * y + z * z);
  // At the origin, θ and φ stay 0.
  if (esfericas.r == 0) return esfericas;
  if (x == 0 && y == 0) {
    esfericas.theta = z >= 0 ? 0 : 180;
    return esfericas;
  }
  esfericas.theta = polar(std::sqrt(x * x + y * y), z);
  esfericas.fi = azimut(x, y);
  return esfericas;
}

Cartesianas a_cartesianas(const Esfericas& punto) {
  const float theta = punto.theta * radianes_por_grado;
  const float fi = punto.fi * radianes_por_grado;
  return {punto.r * std::sin(theta) * std::cos(fi), punto.r * std::sin(theta) * std::sin(fi),
          punto.r * std::cos(theta)};
}

}  // namespace brelto
