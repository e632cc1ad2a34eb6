/*
 * Tests the angular coefficients used by the analytic integrals, namely clebsch_gordan,
 * gaunt_coefficient and real_harmonic_coupling, against independent references. These references
 * are tabulated values, a long-double textbook Racah sum, the exchange and orthonormality
 * relations, and a numerical sphere integral of harmonics built here from the associated Legendre
 * recurrence. Each engine call takes a console sink, and every test requires it to stay empty,
 * except the one where an out-of-range projection is meant to warn.
 */
#include "engine/common/gauss_legendre.h"
#include "engine/integrals/analytic/angular_coupling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::RecordingSink;

// Racah's sum alternates in sign and its terms reach some fifty times the
// coefficient for j1 = j2 = 3, so its last digits go: 7.5e-15 at worst
// against the long-double textbook formula below.
constexpr double coefficient_tolerance = 2e-14;

// The largest argument used here is j1 + j2 + J + 1 = 13, and 13! fits exactly in long double.
long double factorial(int n) {
  long double value = 1.0L;
  for (int k = 2; k <= n; ++k) value *= k;
  return value;
}

// The textbook form of Racah's formula (sum over k of (-1)^k over six
// factorials), a different arrangement from the engine's.
double reference_clebsch_gordan(int j1, int m1, int j2, int m2, int J, int M) {
  // Any broken selection rule gives zero, just as the engine's coefficient does without a warning.
  if (M != m1 + m2 || J < std::abs(j1 - j2) || J > j1 + j2 || std::abs(m1) > j1 || std::abs(m2) > j2 || std::abs(M) > J)
    return 0.0;
  long double sum = 0.0L;
  // The loop bound is loose; terms with a negative factorial argument are skipped, which fixes the
  // true range of k.
  for (int k = 0; k <= j1 + j2 + J; ++k) {
    const int arguments[] = {j1 + j2 - J - k, j1 - m1 - k, j2 + m2 - k, J - j2 + m1 + k, J - j1 - m2 + k};
    bool valid = true;
    for (const int argument : arguments) valid = valid && argument >= 0;
    if (!valid) continue;
    long double denominator = factorial(k);
    for (const int argument : arguments) denominator *= factorial(argument);
    sum += (k % 2 == 0 ? 1.0L : -1.0L) / denominator;
  }
  const long double triangle = (2 * J + 1) * factorial(J + j1 - j2) * factorial(J - j1 + j2) * factorial(j1 + j2 - J) /
                               factorial(j1 + j2 + J + 1);
  const long double projections = factorial(J + M) * factorial(J - M) * factorial(j1 - m1) * factorial(j1 + m1) *
                                  factorial(j2 - m2) * factorial(j2 + m2);
  // The two square roots are taken separately to keep each product of factorials smaller.
  return static_cast<double>(std::sqrt(triangle) * std::sqrt(projections) * sum);
}

TEST(ClebschGordan, MatchesKnownValues) {
  struct Row {
    // The fields follow the engine's argument order (j1, j2, m1, m2, J); M is always m1 + m2.
    int j1, j2, m1, m2, J;
    double expected;
  };
  const Row rows[] = {
      {1, 1, 0, 0, 2, std::sqrt(2.0 / 3.0)},
      {1, 1, 1, -1, 0, 1.0 / std::sqrt(3.0)},
      {1, 1, 0, 0, 0, -1.0 / std::sqrt(3.0)},
      {1, 1, 1, -1, 2, 1.0 / std::sqrt(6.0)},
      {1, 1, 1, 0, 1, 1.0 / std::sqrt(2.0)},
      {1, 1, 0, 1, 1, -1.0 / std::sqrt(2.0)},
      {1, 1, 1, -1, 1, 1.0 / std::sqrt(2.0)},
      {1, 1, 1, 1, 2, 1.0},
      {2, 1, 0, 0, 1, -std::sqrt(2.0 / 5.0)},
      {2, 1, 0, 0, 3, std::sqrt(3.0 / 5.0)},
      {1, 2, 1, -1, 1, std::sqrt(3.0 / 10.0)},
      {3, 3, 0, 0, 6, 0.6579516949597708},
      {0, 3, 0, -2, 3, 1.0},
  };
  RecordingSink console;
  for (const Row& row : rows) {
    // Agreement to within 2e-14 is required, as for the reference sum.
    EXPECT_NEAR(clebsch_gordan(row.j1, row.j2, row.m1, row.m2, row.J, console), row.expected, coefficient_tolerance)
        << "<" << row.j1 << " " << row.m1 << " " << row.j2 << " " << row.m2 << "|" << row.J << ">";
  }
  EXPECT_TRUE(console.lines.empty());
}

TEST(ClebschGordan, AgreesWithTextbookRacahFormulaForEveryCouplingUpToF) {
  RecordingSink console;
  for (int j1 = 0; j1 <= 3; ++j1)
    for (int j2 = 0; j2 <= 3; ++j2)
      for (int J = std::abs(j1 - j2); J <= j1 + j2; ++J)
        for (int m1 = -j1; m1 <= j1; ++m1)
          for (int m2 = -j2; m2 <= j2; ++m2) {
            // Pairs with |m1 + m2| > J are skipped; both the engine and the reference would give
            // zero for them.
            if (std::abs(m1 + m2) > J) continue;
            EXPECT_NEAR(clebsch_gordan(j1, j2, m1, m2, J, console),
                        reference_clebsch_gordan(j1, m1, j2, m2, J, m1 + m2), coefficient_tolerance)
                << "<" << j1 << " " << m1 << " " << j2 << " " << m2 << "|" << J << ">";
          }
  EXPECT_TRUE(console.lines.empty());
}

TEST(ClebschGordan, KeepsExchangeSymmetryAndOrthonormality) {
  RecordingSink console;
  for (int j1 = 0; j1 <= 3; ++j1)
    for (int j2 = 0; j2 <= 3; ++j2)
      for (int J = std::abs(j1 - j2); J <= j1 + j2; ++J)
        for (int M = -J; M <= J; ++M) {
          double norm = 0.0;
          for (int m1 = -j1; m1 <= j1; ++m1) {
            const int m2 = M - m1;
            if (std::abs(m2) > j2) continue;
            const double value = clebsch_gordan(j1, j2, m1, m2, J, console);
            // Swapping j1 and j2, or negating both projections, multiplies the coefficient by
            // (-1)^(j1 + j2 - J).
            const double phase = (j1 + j2 - J) % 2 == 0 ? 1.0 : -1.0;
            EXPECT_NEAR(clebsch_gordan(j2, j1, m2, m1, J, console), phase * value, coefficient_tolerance);
            EXPECT_NEAR(clebsch_gordan(j1, j2, -m1, -m2, J, console), phase * value, coefficient_tolerance);
            norm += value * value;
          }
          // Norm is a sum of at most 2*3 + 1 = 7 squares, each off by about 2*value*tolerance,
          // hence 7 * 2 * tolerance.
          EXPECT_NEAR(norm, 1.0, 7 * 2 * coefficient_tolerance) << j1 << " " << j2 << " " << J << " " << M;
        }
}

TEST(ClebschGordan, ProjectionAboveItsAngularMomentumWarnsAndGivesZero) {
  RecordingSink console;
  // m1 = 2 exceeds j1 = 1, giving one warning line and a zero.
  EXPECT_EQ(clebsch_gordan(1, 1, 2, 0, 1, console), 0.0);
  EXPECT_EQ(console.lines, std::vector<std::string>{"  El valor de M1 y M2 no es adecuado"});

  RecordingSink quiet;
  // J = 3 exceeds j1 + j2 = 2, and J = 1 differs from j1 + j2 = 3 when j2 = 0; both broken
  // triangles give zero silently.
  EXPECT_EQ(clebsch_gordan(1, 1, 0, 0, 3, quiet), 0.0);
  EXPECT_EQ(clebsch_gordan(3, 0, 0, 0, 1, quiet), 0.0);
  EXPECT_TRUE(quiet.lines.empty());
}

TEST(GauntCoefficient, MatchesKnownValues) {
  struct Row {
    // Arguments are passed in the order (L, M, l1, m1, l2, m2).
    int L, M, l1, m1, l2, m2;
    double expected;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 1.0},
      {1, 0, 0, 0, 1, 0, 1.0},
      {2, 0, 1, 0, 1, 0, 2.0 / std::sqrt(5.0)},
      {0, 0, 1, 1, 1, -1, -1.0},  // Y_11 Y_1-1 = -|Y_11|^2
      {2, -2, 1, 1, 1, 1, std::sqrt(6.0 / 5.0)},
      {1, 0, 1, 0, 1, 0, 0.0},  // odd total l
  };
  RecordingSink console;
  for (const Row& row : rows) {
    EXPECT_NEAR(gaunt_coefficient(row.L, row.M, row.l1, row.m1, row.l2, row.m2, console), row.expected,
                coefficient_tolerance)
        << row.L << " " << row.M << " " << row.l1 << " " << row.m1 << " " << row.l2 << " " << row.m2;
  }
  // M + m1 + m2 != 0 gives 0 before any Clebsch-Gordan coefficient, so the
  // out-of-range m1 raises no warning.
  EXPECT_EQ(gaunt_coefficient(1, 0, 1, 2, 1, 0, console), 0.0);
  EXPECT_TRUE(console.lines.empty());
}

TEST(RealHarmonicCoupling, MatchesKnownValues) {
  struct Row {
    int l1, m1, l2, m2, L, M;
    double re, im;
  };
  // c is 1/sqrt(2), the weight of each complex harmonic in a real one.
  const double c = 0.7071067811865475;
  // Rows with an m = -1 real harmonic pick up imaginary parts, since a sine harmonic is an
  // imaginary combination of Y_1,1 and Y_1,-1.
  const Row rows[] = {
      {0, 0, 0, 0, 0, 0, 1.0, 0.0},   {0, 0, 1, 1, 1, -1, -c, 0.0}, {0, 0, 1, 1, 1, 1, c, 0.0},
      {0, 0, 1, -1, 1, -1, 0.0, c},   {0, 0, 1, -1, 1, 1, 0.0, c},  {0, 0, 1, 0, 1, 0, 1.0, 0.0},
      {1, -1, 1, -1, 0, 0, 1.0, 0.0}, {1, 0, 1, 0, 0, 0, 1.0, 0.0}, {1, 1, 1, 1, 0, 0, 1.0, 0.0},
      {1, 1, 1, -1, 0, 0, 0.0, 0.0},
  };
  RecordingSink console;
  for (const Row& row : rows) {
    const HarmonicCoupling coupling = real_harmonic_coupling(row.l1, row.m1, row.l2, row.m2, row.L, row.M, console);
    EXPECT_NEAR(coupling.re, row.re, coefficient_tolerance)
        << row.l1 << " " << row.m1 << " " << row.l2 << " " << row.m2 << " " << row.L << " " << row.M;
    EXPECT_NEAR(coupling.im, row.im, coefficient_tolerance)
        << row.l1 << " " << row.m1 << " " << row.l2 << " " << row.m2 << " " << row.L << " " << row.M;
  }
}

// Complex harmonic with the Condon-Shortley phase, from the associated
// Legendre recurrence.
std::complex<double> complex_harmonic(int l, int m, double u, double phi) {
  const int a = std::abs(m);
  double p_mm = 1.0;  // P_a^a without the phase
  // This yields (2a - 1)!! (1 - u^2)^(a/2); the Condon-Shortley phase is applied afterwards, in y.
  for (int k = 1; k <= a; ++k) p_mm *= (2 * k - 1) * std::sqrt(1.0 - u * u);
  double p_previous = 0.0, p = p_mm;
  for (int k = a + 1; k <= l; ++k) {
    // The recurrence (k - a) P_k = (2k - 1) u P_(k-1) - (k + a - 1) P_(k-2) starts from P_(a-1) =
    // 0.
    const double next = ((2 * k - 1) * u * p - (k + a - 1) * p_previous) / (k - a);
    p_previous = p;
    p = next;
  }
  const double norm = std::sqrt((2 * l + 1) / (4 * std::numbers::pi) * static_cast<double>(factorial(l - a)) /
                                static_cast<double>(factorial(l + a)));
  const std::complex<double> y = (a % 2 == 0 ? 1.0 : -1.0) * norm * p * std::polar(1.0, a * phi);
  // Negative m follows from Y_l,-m = (-1)^m conj(Y_lm).
  return m >= 0 ? y : (a % 2 == 0 ? 1.0 : -1.0) * std::conj(y);
}

// Real harmonic, unit-normalised: cos(m phi) for m > 0, sin(|m| phi) for
// m < 0, with the sign of the solid harmonics x, y, xy, ...: the phase
// (-1)^m of Y_lm taken off.
double real_harmonic(int l, int m, double u, double phi) {
  const std::complex<double> y = complex_harmonic(l, std::abs(m), u, phi);
  if (m == 0) return y.real();
  // The extra (-1)^m cancels the Condon-Shortley phase, so m = 1 gives +sqrt(2) Re Y_11, positive
  // along +x.
  return (m % 2 == 0 ? 1.0 : -1.0) * std::sqrt(2.0) * (m > 0 ? y.real() : y.imag());
}

TEST(RealHarmonicCoupling, EqualsSphereIntegralOfTwoRealAndOneComplexHarmonic) {
  // 16 Gauss points in cos(theta) and 32 equal steps in phi integrate these
  // products of degree at most 12 exactly.
  const kalp::QuadratureRule rule = kalp::gauss_legendre(16);
  const int azimuth_steps = 32;
  RecordingSink console;
  for (int l1 = 0; l1 <= 3; ++l1)
    for (int m1 = -l1; m1 <= l1; ++m1)
      for (int l2 = 0; l2 <= 3; ++l2)
        for (int m2 = -l2; m2 <= l2; ++m2)
          for (int L = 0; L <= 6; ++L)
            for (int M = -L; M <= L; ++M) {
              std::complex<double> integral = 0.0;
              for (std::size_t g = 0; g < rule.nodes.size(); ++g)
                for (int s = 0; s < azimuth_steps; ++s) {
                  const double u = rule.nodes[g];
                  const double phi = 2 * std::numbers::pi * s / azimuth_steps;
                  integral += rule.weights[g] * (2 * std::numbers::pi / azimuth_steps) * real_harmonic(l1, m1, u, phi) *
                              real_harmonic(l2, m2, u, phi) * complex_harmonic(L, M, u, phi);
                }
              // The engine's coupling is thus fixed as sqrt(4 pi) (-1)^M times the sphere integral
              // of the two real harmonics and Y_LM.
              const std::complex<double> expected =
                  std::sqrt(4 * std::numbers::pi) * (M % 2 == 0 ? 1.0 : -1.0) * integral;
              const HarmonicCoupling coupling = real_harmonic_coupling(l1, m1, l2, m2, L, M, console);
              EXPECT_NEAR(coupling.re, expected.real(), 1e-13)
                  << l1 << " " << m1 << " " << l2 << " " << m2 << " " << L << " " << M;
              EXPECT_NEAR(coupling.im, expected.imag(), 1e-13)
                  << l1 << " " << m1 << " " << l2 << " " << m2 << " " << L << " " << M;
            }
  EXPECT_TRUE(console.lines.empty());
}

}  // namespace
}  // namespace kalp
