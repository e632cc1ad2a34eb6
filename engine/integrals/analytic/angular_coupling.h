#pragma once
// Integrals over the sphere of two real spherical harmonics and one complex
// one, built from Clebsch-Gordan coefficients.
//
// Complex harmonics Y_lm follow the Condon-Shortley phase. The real harmonic
// of (l, m) is alpha Y_{l,|m|} + beta (-1)^|m| Y_{l,-|m|} with, c = 1/sqrt(2)
// and s = (-1)^|m| c:
//   m = 0: alpha = 1, beta = 0
//   m > 0: alpha = s, beta = s        (+cos(m phi): x, x^2 - y^2, xz, ...)
//   m < 0: alpha = -i s, beta = +i s  (+sin(|m| phi): y, xy, yz, ...)
// the same real solid harmonics, signs included, as the Gaussian and
// numerical methods give each angular code.
// Quantum numbers are integers: l <= 3 for the real harmonics, L <= 6; the
// factorials then stay exact in 64 bits (13! at most).
#include "engine/text/text_file.h"

namespace kalp {

struct HarmonicCoupling {
  double re = 0.0;
  double im = 0.0;
};

// (j1 m1, j2 m2 | J, m1 + m2) by Racah's closed sum; 0 when J is outside
// |j1 - j2| .. j1 + j2. m1 > j1 or m2 > j2 writes " El valor de M1 y M2 no es
// adecuado" to the console and gives 0. Callers keep |m1 + m2| <= J and
// m1 >= -j1, m2 >= -j2.
double clebsch_gordan(int j1, int j2, int m1, int m2, int J, LineSink& console);

// sqrt(4 pi) times the integral of Y_{l1 m1} Y_{l2 m2} conj(Y_{L,-M}); 0
// unless M + m1 + m2 = 0.
double gaunt_coefficient(int L, int M, int l1, int m1, int l2, int m2, LineSink& console);

// sqrt(4 pi) (-1)^M times the integral of S_{l1 m1} S_{l2 m2} Y_{L M}, with
// S the unit-normalised real harmonics above.
HarmonicCoupling real_harmonic_coupling(int l1, int m1, int l2, int m2, int L, int M, LineSink& console);

}  // namespace kalp
