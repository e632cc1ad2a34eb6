#include "engine/integrals/gaussian/solid_harmonics.h"

#include <cstdlib>
#include <utility>

namespace kalp {

ComplexPolynomial solid_harmonic_sectoral_step(int k, const ComplexPolynomial& a) {
  const double F = 2 * k + 1;
  const int K = k + 1;
  ComplexPolynomial c;
  for (int p = 0; p <= K; ++p) {
    for (int q = 0; q <= K; ++q) {
      // x raises p, y raises q: (a_re + i a_im)(x + i y).
      coefficient(c.re, p, q) = F * (coefficient(a.re, p - 1, q) - coefficient(a.im, p, q - 1));
      coefficient(c.im, p, q) = F * (coefficient(a.re, p, q - 1) + coefficient(a.im, p - 1, q));
    }
  }
  return c;
}

void solid_harmonic_legendre_step(int c, int m, const CoefficientTable& a, CoefficientTable& b) {
  const double e = static_cast<double>(2 * c + 1) / (c - m + 1);
  const double d = static_cast<double>(c + m) / (c - m + 1);
  // From the highest indices down, so that b(p - 2, q) and b(p, q - 2) are
  // still those of P_(c-1) when used; entries beyond degree c are 0.
  for (int q = c + 1; q >= 0; --q) {
    for (int p = c + 1; p >= 0; --p) {
      if (p > 3 || q > 3) continue;
      const double za = p + q <= c ? coefficient(a, p, q) : 0.0;
      const auto old_b = [&](int pp, int qq) {
        return pp >= 0 && qq >= 0 && pp + qq <= c - 1 ? coefficient(b, pp, qq) : 0.0;
      };
      coefficient(b, p, q) = e * za - d * (old_b(p, q) + old_b(p - 2, q) + old_b(p, q - 2));
    }
  }
}

ComplexPolynomial solid_harmonic_polynomial(int l, int m) {
  const int M = std::abs(m);
  ComplexPolynomial current;
  coefficient(current.re, 0, 0) = 1.0;
  for (int k = 0; k < M; ++k) current = solid_harmonic_sectoral_step(k, current);
  if (l == M) return current;
  ComplexPolynomial previous = current;  // P_M^M; current becomes P_(M+1)^M = (2M + 1) z P_M^M
  for (double& value : current.re) value *= 2 * M + 1;
  for (double& value : current.im) value *= 2 * M + 1;
  for (int c = M + 1; c < l; ++c) {
    solid_harmonic_legendre_step(c, M, current.re, previous.re);
    solid_harmonic_legendre_step(c, M, current.im, previous.im);
    std::swap(current, previous);
  }
  return current;
}

}  // namespace kalp
