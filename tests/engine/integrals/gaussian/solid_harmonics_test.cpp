/*
 * Checks solid_harmonic_polynomial in two ways. First, against the ten harmonics up to l = 3
 * written out by hand, for m and for -m. Second, every row of harmonic_to_cartesian must be a
 * positive multiple of the matching real or imaginary part, term by term, with no extra terms.
 * Coefficients are addressed by their powers of x and y, the power of z being l minus their sum.
 * For example, l = 2, m = 0 lists (0, 0) = 1, which is z^2, and (2, 0) = -0.5, which is x^2.
 */
#include "engine/integrals/gaussian/solid_harmonics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/integrals/angular_codes.h"
#include "engine/integrals/gaussian/cartesian_harmonics.h"

namespace kalp {
namespace {

// One coefficient of a polynomial, at x^p y^q.
struct Term {
  int p, q;
  double value;
};

// The ten harmonics written out: r^l P_l^m(cos theta) e^(i m phi) without
// the factor (-1)^m, real part then imaginary part.
TEST(SolidHarmonics, GiveTheTenPolynomials) {
  // The nonzero terms of each part. An empty list means that part is zero everywhere, because the
  // tables below start zeroed.
  struct Expected {
    int l, m;
    std::vector<Term> re, im;
  };
  const Expected expected[] = {
      {0, 0, {{0, 0, 1}}, {}},
      {1, 0, {{0, 0, 1}}, {}},
      {1, 1, {{1, 0, 1}}, {{0, 1, 1}}},
      {2, 0, {{0, 0, 1}, {2, 0, -0.5}, {0, 2, -0.5}}, {}},
      {2, 1, {{1, 0, 3}}, {{0, 1, 3}}},
      {2, 2, {{2, 0, 3}, {0, 2, -3}}, {{1, 1, 6}}},
      {3, 0, {{0, 0, 1}, {2, 0, -1.5}, {0, 2, -1.5}}, {}},
      {3, 1, {{1, 0, 6}, {3, 0, -1.5}, {1, 2, -1.5}}, {{0, 1, 6}, {2, 1, -1.5}, {0, 3, -1.5}}},
      {3, 2, {{2, 0, 15}, {0, 2, -15}}, {{1, 1, 30}}},
      {3, 3, {{3, 0, 15}, {1, 2, -45}}, {{2, 1, 45}, {0, 3, -15}}},
  };
  for (const Expected& e : expected) {
    // Both signs of m are held to the same expectation, so the returned coefficients must not
    // change with the sign of m.
    for (const int m : {e.m, -e.m}) {
      const ComplexPolynomial h = solid_harmonic_polynomial(e.l, m);
      CoefficientTable re{}, im{};
      for (const Term& t : e.re) coefficient(re, t.p, t.q) = t.value;
      for (const Term& t : e.im) coefficient(im, t.p, t.q) = t.value;
      // All 16 entries are compared, so a coefficient where none is listed fails as well.
      for (std::size_t k = 0; k < 16; ++k) {
        EXPECT_NEAR(h.re[k], re[k], 1e-15) << e.l << " " << m << " re " << k;
        EXPECT_NEAR(h.im[k], im[k], 1e-15) << e.l << " " << m << " im " << k;
      }
    }
  }
}

// Every Cartesian row of the one-electron integrals is a positive multiple
// of the solid harmonic of its (l, m), so both integrals see one function.
TEST(SolidHarmonics, CartesianRowsArePositiveMultiplesOfTheSolidHarmonics) {
  for (int code = 0; code < angular_code_count; ++code) {
    const int l = angular_l(code), m = angular_m(code);
    const ComplexPolynomial solid = solid_harmonic_polynomial(l, m);
    // Negative m is compared with the imaginary part, and zero or positive m with the real part.
    const CoefficientTable& part = m < 0 ? solid.im : solid.re;
    const std::span<const CartesianTerm> row = harmonic_to_cartesian(code);
    // The scale is fixed by the row's first term. Every other (p, q) of degree up to l must then
    // show that same ratio.
    const double ratio = row.front().coefficient / coefficient(part, row.front().powers[0], row.front().powers[1]);
    EXPECT_GT(ratio, 0.0) << code;
    int terms = 0;
    for (int p = 0; p <= l; ++p)
      for (int q = 0; p + q <= l; ++q) {
        double cartesian = 0.0;
        for (const CartesianTerm& t : row)
          if (t.powers[0] == p && t.powers[1] == q) cartesian = t.coefficient;
        EXPECT_NEAR(cartesian, ratio * coefficient(part, p, q), 1e-15) << code << " " << p << " " << q;
        // Counting the harmonic's nonzero terms against the row size catches a row that repeats a
        // power. The loop above keeps only the last match, so it would not see one.
        terms += coefficient(part, p, q) != 0.0;
      }
    EXPECT_EQ(terms, static_cast<int>(row.size())) << code;
  }
}

}  // namespace
}  // namespace kalp
