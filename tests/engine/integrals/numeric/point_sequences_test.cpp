/*
 * Checks the point generators used for sampling, each against a plain or exact twin. Haselgrove
 * fractions are compared with decimal values and with an exact 128-bit computation. Halton states
 * are compared with known van der Corput fractions and with digit reversal, including points whose
 * denominators pass 32 bits. The subtractive generator's published draws, its restart on a
 * positive seed and its run-ahead jumps are compared with drawing every number. The spherical
 * conversion is checked on axis edge cases and by a round trip through random points.
 */
#include "engine/integrals/numeric/point_sequences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/integrals/numeric/spherical_coordinates.h"

namespace kalp {
namespace {

// GCC and Clang offer the 128-bit integer as an extension; the marker keeps pedantic builds from
// warning about it.
__extension__ using uint128 = unsigned __int128;

// The fraction of k * alpha computed exactly: alpha = m 2^e with m a 53-bit
// integer, so k m mod 2^-e over 2^-e in 128-bit integers.
double exact_fraction(double alpha, std::int64_t k) {
  // Worked case: sqrt 2 splits as 0.7071 times 2^1, so m is below 2^53 and shift is 52; k below
  // 2^44 keeps m times k below 2^97, within 128 bits.
  int exponent = 0;
  const double mantissa = std::frexp(alpha, &exponent);  // alpha = mantissa 2^exponent, 0.5 <= mantissa < 1
  const auto m = static_cast<uint128>(std::ldexp(mantissa, 53));
  const int shift = 53 - exponent;  // alpha = m 2^-shift
  const uint128 product = m * static_cast<uint128>(k);
  // Keeping the low shift bits is the product mod 2^shift, which is the fractional part of k times
  // alpha scaled up by 2^shift.
  const uint128 mask = (static_cast<uint128>(1) << shift) - 1;
  // The masked value is below 2^shift, at most 2^53, so it converts to double exactly.
  return std::ldexp(static_cast<double>(product & mask), -shift);
}

TEST(Haselgrove, GivesTheFractionalPartsOfMultiplesOfSquareRoots) {
  // Decimal values of frac(k sqrt 2) and frac(k sqrt 13), k = 1, 2, 3.
  const double sqrt2[] = {0.4142135624, 0.8284271247, 0.2426406871};
  const double sqrt13[] = {0.6055512755, 0.2111025509, 0.8166538264};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NEAR(haselgrove_next(std::sqrt(2.0), k), sqrt2[k - 1], 1e-10);
    EXPECT_NEAR(haselgrove_next(std::sqrt(13.0), k), sqrt13[k - 1], 1e-10);
  }
}

// Every k listed is below 2^53 and passes exactly as a double.
TEST(Haselgrove, StaysExactForPointNumbersNearTenToTheThirteen) {
  for (const int prime : {2, 3, 5, 7, 11, 13}) {
    const double alpha = std::sqrt(static_cast<double>(prime));
    for (const std::int64_t k : {std::int64_t{1}, std::int64_t{999'999}, std::int64_t{9'999'000'000'001},
                                 std::int64_t{9'999'999'999'999}, std::int64_t{12'345'678'901'234}}) {
      const double expected = exact_fraction(alpha, k);
      // A couple of ulps of the fraction; a plain product is off by ~1e-3 here.
      EXPECT_NEAR(haselgrove_next(alpha, static_cast<double>(k)), expected, 4e-16) << "prime " << prime << ", k " << k;
    }
  }
}

// The radical inverse of k in base b, digit by digit (halton_state_after):
// the plain twin of the incremental step.
HaltonState radical_inverse(std::int64_t base, std::int64_t k) { return halton_state_after(base, k); }

// Worked case: 6 is 110 in base 2, and reversing its digits after the point gives 0.011, which is
// 3/8. In base 5, 10 is 20, which gives 0.02, or 2/25.
TEST(Halton, GivesTheVanDerCorputSequenceInEachBase) {
  struct Row {
    std::int64_t base;
    std::vector<std::pair<std::int64_t, std::int64_t>> values;  // Q / P
  };
  const Row rows[] = {
      {2, {{1, 2}, {1, 4}, {3, 4}, {1, 8}, {5, 8}, {3, 8}, {7, 8}, {1, 16}}},
      {3, {{1, 3}, {2, 3}, {1, 9}, {4, 9}, {7, 9}, {2, 9}, {5, 9}, {8, 9}, {1, 27}}},
      {5, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {1, 25}, {6, 25}, {11, 25}, {16, 25}, {21, 25}, {2, 25}}},
  };
  for (const Row& row : rows) {
    HaltonState state{row.base};
    for (const auto& [Q, P] : row.values) {
      EXPECT_EQ(halton_next(state), static_cast<double>(Q) / static_cast<double>(P)) << "base " << row.base;
      // The state keeps the fraction as numerator over a power of the base, and it is checked
      // after every step.
      EXPECT_EQ(state.numerator, Q);
      EXPECT_EQ(state.denominator, P);
    }
  }
}

TEST(Halton, MatchesTheDigitReversalOverManyPoints) {
  for (const std::int64_t base : {2, 3, 5, 7, 11, 13}) {
    HaltonState state{base};
    // ASSERT stops at the first mismatch, so one fault cannot flood the output over 100,000
    // points.
    for (std::int64_t k = 1; k <= 100'000; ++k) {
      const HaltonState expected = radical_inverse(base, k);
      halton_next(state);
      ASSERT_EQ(state.numerator, expected.numerator) << "base " << base << ", point " << k;
      ASSERT_EQ(state.denominator, expected.denominator) << "base " << base << ", point " << k;
    }
  }
}

// Each k is one below a power of its base: 2^30 - 1, 2^32 - 1, 3^19 - 1, 11^8 - 1 and 13^8 - 1.
// The next point therefore adds a digit. At 2^32 the denominator becomes 2^33.
TEST(Halton, ContinuesPastTheThirtyTwoBitRange) {
  // Points where a 32-bit denominator would overflow, up to 10^13.
  for (const auto& [base, k] : {std::pair<std::int64_t, std::int64_t>{2, 1'073'741'823},
                                {2, 4'294'967'295},
                                {3, 1'162'261'466},
                                {11, 214'358'880},
                                {13, 815'730'720},
                                {5, 9'999'999'999'999}}) {
    HaltonState state = radical_inverse(base, k);
    for (std::int64_t next = k + 1; next <= k + 3; ++next) {
      const HaltonState expected = radical_inverse(base, next);
      const double value = halton_next(state);
      EXPECT_EQ(state.numerator, expected.numerator) << "base " << base << ", point " << next;
      EXPECT_EQ(state.denominator, expected.denominator) << "base " << base << ", point " << next;
      EXPECT_GT(value, 0.0);
      EXPECT_LT(value, 1.0);
    }
  }
}

TEST(Halton, StateAfterManyStepsIsTheRadicalInverseTheStepsReach) {
  for (const std::int64_t base : {2, 3, 5, 13})
    for (const std::int64_t calls : {0, 1, 2, 11, 2048, 131'072, 999'999}) {
      HaltonState stepped{base};
      for (std::int64_t k = 0; k < calls; ++k) halton_next(stepped);
      // Zero calls must give the initial state. 2048 and 131,072 are powers of two, so that case
      // follows a long carry.
      EXPECT_EQ(halton_state_after(base, calls), stepped) << "base " << base << ", " << calls << " steps";
    }
}

// Jumps across the table's length and its edges, alone and one after
// another, from the first draw and from within the stream: the same state,
// and the same draws after it, as drawing every number.
TEST(Ran3, RunsAheadAsDrawingEveryNumberWould) {
  for (const int seed : {1, 17})
    for (const std::int64_t drawn_before : {0, 1, 30})
      for (const std::int64_t draws : {1, 24, 54, 55, 56, 109, 110, 6144, 100'003}) {
        // Both generators start identical, and each has its own seed cell because a draw rewrites
        // the seed.
        SubtractiveGenerator drawn, jumped;
        int drawn_seed = seed, jumped_seed = seed;
        for (std::int64_t k = 0; k < drawn_before; ++k) {
          drawn.ran3_uniform(drawn_seed);
          jumped.ran3_uniform(jumped_seed);
        }
        // Two chained jumps of draws each must equal 2 * draws single draws.
        for (std::int64_t k = 0; k < 2 * draws; ++k) drawn.ran3_uniform(drawn_seed);
        jumped.run_ahead(SubtractiveJump(draws).then(SubtractiveJump(draws)), jumped_seed);
        // The seed cell must also end the same, or the next call could restart the stream.
        EXPECT_EQ(jumped_seed, drawn_seed);
        ASSERT_TRUE(jumped == drawn) << "seed " << seed << ", " << drawn_before << " drawn, 2 x " << draws << " jumped";
        // The 60 further draws show that the whole internal table matches, and not only the state
        // compared above.
        for (int k = 0; k < 60; ++k) ASSERT_EQ(jumped.ran3_uniform(jumped_seed), drawn.ran3_uniform(drawn_seed));
      }
}

TEST(Ran3, DrawsThePublishedStreamAndRestartsOnAPositiveSeed) {
  // Draws are rounded to units of 1e-9 so they can be compared with nine-digit published values.
  auto units = [](double draw) { return std::llround(draw * 1e9); };
  SubtractiveGenerator generator;
  int seed = 1;
  const std::int64_t first_draws[] = {298227348, 715119168, 33021107, 874393600};
  EXPECT_EQ(units(generator.ran3_uniform(seed)), first_draws[0]);
  // The first draw turns the seed into -1, so later calls carry on rather than restart.
  EXPECT_EQ(seed, -1);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(units(generator.ran3_uniform(seed)), first_draws[k]);

  // A positive seed reinitialises the same generator, so the stream begins again at its first
  // draw.
  int restart = 1;
  EXPECT_EQ(units(generator.ran3_uniform(restart)), first_draws[0]);
  int carry_on = -1;
  EXPECT_EQ(units(generator.ran3_uniform(carry_on)), first_draws[1]);
  EXPECT_EQ(carry_on, -1) << "continuing leaves the seed cell";

  // A fresh generator starts from the seed it is first given, whatever its sign.
  SubtractiveGenerator fresh;
  int negative = -1;
  SubtractiveGenerator reference;
  int positive = 1;
  // The negative seed on an unused generator gives the same first draw as seed 1.
  EXPECT_EQ(fresh.ran3_uniform(negative), reference.ran3_uniform(positive));

  SubtractiveGenerator other;
  int seed_17 = 17;
  double sum = 0.0;
  for (int k = 0; k < 10'000; ++k) {
    const double draw = other.ran3_uniform(seed_17);
    ASSERT_GE(draw, 0.0);
    ASSERT_LT(draw, 1.0);
    sum += draw;
  }
  // The mean of 10,000 uniform draws has a standard deviation of about 0.0029, so 0.01 is roughly
  // 3.5 of them.
  EXPECT_NEAR(sum / 10'000, 0.5, 0.01);
}

TEST(SphericalCoordinates, FollowTheAxesAndTheirEdgeCases) {
  const double pi = 3.141592653589793;
  struct Row {
    CartesianPoint point;
    SphericalPoint expected;
  };
  // u is z / r, so it is -1 on the negative z axis and 0 at the origin. When x^2 is not above
  // 1e-15, phi is decided by the sign of y: pi/2 for y = 0 or y > 0, -pi/2 for y < 0.
  const Row rows[] = {
      {{0, 0, 0}, {0, 0, pi / 2}},   {{0, -2, 0}, {2, 0, -pi / 2}},
      {{-1, 0, 0}, {1, 0, pi}},      {{1e-8, 1, 0}, {1, 0, pi / 2}},  // x^2 = 1e-16 is not above 1e-15
      {{0, 0, -3}, {3, -1, pi / 2}}, {{1, 1, 0}, {std::sqrt(2.0), 0, pi / 4}},
  };
  for (const Row& row : rows) {
    const SphericalPoint p = cartesian_to_spherical(row.point[0], row.point[1], row.point[2]);
    EXPECT_DOUBLE_EQ(p.r, row.expected.r);
    EXPECT_DOUBLE_EQ(p.u, row.expected.u);
    EXPECT_DOUBLE_EQ(p.phi, row.expected.phi);
  }
  // With u = 1 the point lies on the z axis whatever phi is, and the exact comparison requires x
  // and y to be exactly zero.
  const CartesianPoint pole = spherical_to_cartesian({2.5, 1.0, 1.234});
  EXPECT_EQ(pole, (CartesianPoint{0.0, 0.0, 2.5}));

  SubtractiveGenerator generator;
  int seed = 5;
  for (int k = 0; k < 1000; ++k) {
    // Braced initialisers are evaluated left to right, so the three draws fill x, y and z in
    // order.
    const CartesianPoint point{generator.ran3_uniform(seed) * 4 - 2, generator.ran3_uniform(seed) * 4 - 2,
                               generator.ran3_uniform(seed) * 4 - 2};
    const CartesianPoint back = spherical_to_cartesian(cartesian_to_spherical(point[0], point[1], point[2]));
    // 1000 points in the cube from -2 to 2 must come back to within 1e-14.
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(back[c], point[c], 1e-14);
  }
}

}  // namespace
}  // namespace kalp
