#pragma once
// Complex solid harmonics r^l P_l^m(cos theta) e^(i m phi) for l = 0..3,
// m = 0..l, as homogeneous polynomials in x, y, z; P_l^m is the associated
// Legendre function without the factor (-1)^m, so that
// r^m P_m^m e^(i m phi) = (2m - 1)!! (x + i y)^m. The real part is the
// real harmonic with cos(m phi), the imaginary part the one with
// sin(m phi).
#include <array>

namespace kalp {

// Coefficients of x^p y^q z^(d-p-q) at element p + 4q, p, q = 0..3, of a
// polynomial of known degree d.
using CoefficientTable = std::array<double, 16>;

struct ComplexPolynomial {
  CoefficientTable re{};
  CoefficientTable im{};
};

inline double& coefficient(CoefficientTable& table, int p, int q) { return table[static_cast<std::size_t>(p + 4 * q)]; }
inline double coefficient(const CoefficientTable& table, int p, int q) {
  return p < 0 || q < 0 ? 0.0 : table[static_cast<std::size_t>(p + 4 * q)];
}

// c = (2k + 1)(x + i y) a.
ComplexPolynomial solid_harmonic_sectoral_step(int k, const ComplexPolynomial& a);

// (c - m + 1) P_(c+1)^m = (2c + 1) z P_c^m - (c + m) r^2 P_(c-1)^m in solid
// form, on one real table: a holds P_c^m, b holds P_(c-1)^m on entry and
// P_(c+1)^m on return.
void solid_harmonic_legendre_step(int c, int m, const CoefficientTable& a, CoefficientTable& b);

// r^l P_l^|m| e^(i |m| phi), 0 <= |m| <= l <= 3.
ComplexPolynomial solid_harmonic_polynomial(int l, int m);

}  // namespace kalp
