#pragma once
// Spherical and Cartesian positions of a nucleus, in single precision as the
// nuclei editor shows them: R in bohr, θ the polar angle from +z (0..180) and
// φ the azimuth from +x (-90 up to, not including, 270), both in degrees.
#include <array>

namespace brelto {

struct Esfericas {
  float r = 0;
  float theta = 0;
  float fi = 0;
};

using Cartesianas = std::array<float, 3>;  // x, y, z

Esfericas a_esfericas(const Cartesianas& punto);
Cartesianas a_cartesianas(const Esfericas& punto);

}  // namespace brelto
