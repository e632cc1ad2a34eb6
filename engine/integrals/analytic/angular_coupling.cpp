/*
 * Computes Clebsch-Gordan coefficients by Racah's sum and turns them into Gaunt coefficients for
 * products of complex harmonics. From these it builds couplings of two real harmonics with one
 * complex harmonic. real_harmonic_coupling splits each real harmonic into its two complex parts
 * and multiplies the coefficients pairwise. It then weights each of the four products by the Gaunt
 * coefficient of the matching signed m values. An unsuitable m is reported on the console and
 * yields 0 rather than stopping the run.
 */
#include "engine/integrals/analytic/angular_coupling.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/common/packed_indices.h"

namespace kalp {
namespace {

// A negative odd exponent leaves a remainder of -1, which is not 0, so it still gives -1.
std::int64_t sign_power(int exponent) { return exponent % 2 == 0 ? 1 : -1; }

// Coefficients of a real harmonic on Y_{l,|m|} and (-1)^|m| Y_{l,-|m|}.
struct HarmonicExpansion {
  HarmonicCoupling alpha;
  HarmonicCoupling beta;
};

HarmonicExpansion real_harmonic_expansion(int m) {
  if (m == 0) return {{1.0, 0.0}, {0.0, 0.0}};
  // sign_power(m) equals sign_power(|m|), so s = (-1)^|m|/sqrt(2). For m = 1, s = -0.7071. For m =
  // -2, alpha = (0, -0.7071) and beta = (0, 0.7071).
  const double s = static_cast<double>(sign_power(m)) / std::sqrt(2.0);
  if (m > 0) return {{s, 0.0}, {s, 0.0}};
  return {{0.0, -s}, {0.0, s}};
}

HarmonicCoupling complex_product(const HarmonicCoupling& x, const HarmonicCoupling& y) {
  return {x.re * y.re - x.im * y.im, x.re * y.im + x.im * y.re};
}

}  // namespace

double clebsch_gordan(int j1, int j2, int m1, int m2, int J, LineSink& console) {
  // Triangle rule: outside it the coefficient is 0 with no message.
  if (J > j1 + j2 || J < std::abs(j1 - j2)) return 0.0;
  if (m1 > j1 || m2 > j2) {
    console.write_free({" El valor de M1 y M2 no es adecuado"});
    return 0.0;
  }
  // The first k is the smallest that makes j1 - m1 + k and j1 - j2 - M + k non-negative. For j1 =
  // j2 = J = 1, m1 = 1, m2 = 0 (so M = 1), k starts at 1.
  const int M = m1 + m2;
  // Racah's sum from its first k >= 0 with non-negative factorial arguments.
  int k = 0;
  while (j1 - m1 + k < 0 || j1 - j2 - M + k < 0) ++k;
  double sum = 0.0;
  // The first term is added before the upper limits are tested. Iteration stops once any of the
  // three descending factorial arguments would turn negative.
  do {
    const std::int64_t numerator =
        sign_power(k + j2 + m2) * factorial_int(J + j2 + m1 - k) * factorial_int(j1 - m1 + k);
    const std::int64_t denominator =
        factorial_int(k) * factorial_int(J - j1 + j2 - k) * factorial_int(J + M - k) * factorial_int(k + j1 - j2 - M);
    sum += static_cast<double>(numerator) / static_cast<double>(denominator);
    ++k;
  } while (J + M - k >= 0 && J + j2 + m1 - k >= 0 && J - j1 + j2 - k >= 0);

  // The square-root prefactor, including 2J + 1. The sign of the result comes only from the sum.
  const std::int64_t numerator = factorial_int(j1 + J - j2) * factorial_int(J - j1 + j2) * factorial_int(j1 + j2 - J) *
                                 factorial_int(J + M) * factorial_int(J - M) * (2 * J + 1);
  const std::int64_t denominator = factorial_int(j1 + j2 + J + 1) * factorial_int(j1 - m1) * factorial_int(j1 + m1) *
                                   factorial_int(j2 - m2) * factorial_int(j2 + m2);
  return std::sqrt(static_cast<double>(numerator) / static_cast<double>(denominator)) * sum;
}

double gaunt_coefficient(int L, int M, int l1, int m1, int l2, int m2, LineSink& console) {
  // The m selection rule; only then are the two Clebsch-Gordan factors computed.
  if (M + m1 + m2 != 0) return 0.0;
  return std::sqrt(static_cast<double>((2 * l1 + 1) * (2 * l2 + 1)) / static_cast<double>(2 * L + 1)) *
         clebsch_gordan(l1, l2, m1, m2, L, console) * clebsch_gordan(l1, l2, 0, 0, L, console);
}

HarmonicCoupling real_harmonic_coupling(int l1, int m1, int l2, int m2, int L, int M, LineSink& console) {
  const HarmonicExpansion first = real_harmonic_expansion(m1);
  const HarmonicExpansion second = real_harmonic_expansion(m2);
  const int a1 = std::abs(m1);
  const int a2 = std::abs(m2);
  struct Term {
    HarmonicCoupling coefficient;
    double gaunt;
  };
  // The beta parts carry (-1)^|m| by definition, so each term using -|m| is multiplied by that
  // sign before its coefficient product is applied.
  const Term terms[] = {
      {complex_product(first.alpha, second.alpha), gaunt_coefficient(L, M, l1, a1, l2, a2, console)},
      {complex_product(first.alpha, second.beta),
       static_cast<double>(sign_power(a2)) * gaunt_coefficient(L, M, l1, a1, l2, -a2, console)},
      {complex_product(first.beta, second.alpha),
       static_cast<double>(sign_power(a1)) * gaunt_coefficient(L, M, l1, -a1, l2, a2, console)},
      {complex_product(first.beta, second.beta),
       static_cast<double>(sign_power(a1 + a2)) * gaunt_coefficient(L, M, l1, -a1, l2, -a2, console)},
  };
  HarmonicCoupling result;
  for (const Term& term : terms) {
    result.re += term.coefficient.re * term.gaunt;
    result.im += term.coefficient.im * term.gaunt;
  }
  return result;
}

}  // namespace kalp
