#pragma once
// The real solid harmonic of each angular_code written over Cartesian
// monomials x^px y^py z^pz about the function's centre. Each is a positive
// multiple of the real part (m > 0, cos m phi) or the imaginary part
// (m < 0, sin |m| phi) of r^l P_l^|m|(cos theta) e^(i |m| phi), with P the
// associated Legendre function without the factor (-1)^m, so that a
// function is the same function in the one- and two-electron integrals:
//
//   code 10  3 c9 x²y - c9 y³,                 c9 = sqrt(5/44)
//   code 13  4 c13 xz² - c13 x³ - c13 xy²,     c13 = sqrt(15/244)
//   code 14  4 c13 yz² - c13 x²y - c13 y³
//
// (the other rows as their labels read). Terms come in the order of the
// monomial list 1, x, y, z, x², y², z², xy, xz, yz, x³, x²y, x²z, y³, xy²,
// y²z, z³, xz², yz², xyz; only non-zero terms are listed.
#include <array>
#include <span>

namespace kalp {

struct CartesianTerm {
  double coefficient;
  std::array<int, 3> powers;  // of x, y, z
};

std::span<const CartesianTerm> harmonic_to_cartesian(int angular_code);

}  // namespace kalp
