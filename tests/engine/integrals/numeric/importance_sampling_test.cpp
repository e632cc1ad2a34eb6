#include "engine/integrals/numeric/importance_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/integrals/numeric/qmc_one_electron.h"
#include "engine/integrals/numeric/sampling_integrators.h"
#include "engine/integrals/numeric/sampling_profiles.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

Profile tent() { return Profile::tabulate(0.0, 2.0, 2, {0.0, 1.0, 0.0}); }

TEST(SamplingProfiles, InvertsTheCumulativeAreaInsideItsSegment) {
  const Profile profile = tent();
  EXPECT_EQ(profile.areas, (std::vector<double>{0.5, 0.5}));
  for (const auto& [u, x, density] : {std::tuple{0.125, 0.5, 0.5}, std::tuple{0.5, 1.0, 1.0},
                                      std::tuple{0.875, 1.5, 0.5}, std::tuple{0.0, 0.0, 0.0}}) {
    const ProfileDraw draw = invert_piecewise_linear_cdf(profile, u);
    EXPECT_NEAR(draw.x, x, 1e-15) << u;
    EXPECT_NEAR(draw.density, density, 1e-15) << u;
  }
  // A steep segment whose plain quadratic formula cancels: from 1e-9 up to
  // 1 over [0, 1]. The area up to x must come back, and x stay inside.
  const Profile steep = Profile::tabulate(0.0, 1.0, 1, {1e-9, 1.0});
  for (const double u : {1e-12, 1e-6, 0.3, 1.0 - 1e-12}) {
    const ProfileDraw draw = invert_piecewise_linear_cdf(steep, u);
    const double area = 1e-9 * draw.x + (1.0 - 1e-9) * draw.x * draw.x / 2;
    EXPECT_NEAR(area / (u * steep.total), 1.0, 1e-12) << u;
    EXPECT_GE(draw.x, 0.0);
    EXPECT_LE(draw.x, 1.0);
  }
}

TEST(SamplingProfiles, ProfileWithoutAreaFallsBackToTheUniformDensity) {
  for (const std::vector<double>& values : {std::vector<double>{0, 0, 0}, std::vector<double>{0, NAN, 1}}) {
    const Profile profile = Profile::tabulate(-1.0, 1.0, 2, values);
    EXPECT_DOUBLE_EQ(profile.total, 2.0);
    const ProfileDraw draw = invert_piecewise_linear_cdf(profile, 0.25);
    EXPECT_DOUBLE_EQ(draw.x, -0.5);
    EXPECT_DOUBLE_EQ(draw.density, 1.0);
  }
}

TEST(SamplingProfiles, TailRunsThroughTheLastPointAndTwiceItsRadius) {
  RadialProfile profile;
  profile.table = Profile::tabulate(0.0, 5.0, 1, {0.5, 0.5});  // area 2.5
  profile.fit_tail(0.05, true);
  EXPECT_NEAR(profile.tail_decay, std::log(10.0) / 5, 1e-15);
  EXPECT_NEAR(profile.tail_area, 1.0857362048, 1e-10);
  EXPECT_NEAR(profile.tail_amplitude, 5.0, 1e-13);
  // A draw in the tail lands where the cumulative area says, with the
  // tail's density; one in the table stays in it.
  const double u = (2.5 + 0.5) / profile.total();
  const ProfileDraw tail = draw_coordinate_with_tail(profile, u);
  const double lambda = profile.tail_decay;
  EXPECT_NEAR(0.5 / lambda * (1 - std::exp(-lambda * (tail.x - 5.0))), 0.5, 1e-14);
  EXPECT_NEAR(tail.density, 5.0 * std::exp(-lambda * tail.x), 1e-14);
  EXPECT_NEAR(draw_coordinate_with_tail(profile, 1.0 / profile.total()).x, 2.0, 1e-14);
  EXPECT_EQ(draw_coordinate_with_tail(profile, 1.0 + 1e-12).x, 1e15);  // past the end by rounding

  // No tail inside a box, nor for an integrand that is gone at 2 x_S.
  profile.fit_tail(0.05, false);
  EXPECT_EQ(profile.tail_area, 0.0);
  profile.fit_tail(0.0, true);
  EXPECT_EQ(profile.tail_area, 0.0);
  EXPECT_LE(draw_coordinate_with_tail(profile, 0.999999).x, 5.0);
  // An integrand that grows to 2 x_S: a slow tail.
  profile.fit_tail(1.0, true);
  EXPECT_EQ(profile.tail_decay, 0.5);
}

TEST(SamplingSequences, RestartForEveryIntegral) {
  auto first_points = [](SamplingMethod method, int seed, std::int64_t N) {
    SamplingSequence sequence(method, seed, N);
    std::vector<double> numbers;
    for (int k = 0; k < 2; ++k) {
      sequence.next_point();
      for (int d = 0; d < 3; ++d) numbers.push_back(sequence.number(d));
    }
    return numbers;
  };
  const std::vector<double> halton = first_points(SamplingMethod::halton, 5, 1000);
  EXPECT_EQ(halton, (std::vector<double>{1.0 / 2, 1.0 / 3, 1.0 / 5, 1.0 / 4, 2.0 / 3, 2.0 / 5}));
  const std::vector<double> hammersley = first_points(SamplingMethod::hammersley, 5, 1000);
  EXPECT_EQ(hammersley, (std::vector<double>{0.001 + 1e-15, 1.0 / 2, 1.0 / 3, 0.002 + 1e-15, 1.0 / 4, 2.0 / 3}));
  // "HAS" with seed 3 and 1000 points starts at point number 2001.
  const std::vector<double> haselgrove = first_points(SamplingMethod::haselgrove, 3, 1000);
  EXPECT_EQ(haselgrove[0], haselgrove_next(std::sqrt(2.0), 2001));
  EXPECT_EQ(haselgrove[5], haselgrove_next(std::sqrt(5.0), 2002));
  // "RND" restarts the stream from its seed: the same numbers every time,
  // other numbers for another seed.
  EXPECT_EQ(first_points(SamplingMethod::random, 4, 1000), first_points(SamplingMethod::random, 4, 1000));
  EXPECT_NE(first_points(SamplingMethod::random, 4, 1000), first_points(SamplingMethod::random, 5, 1000));
  SubtractiveGenerator fresh;
  int seed = 4;
  EXPECT_EQ(first_points(SamplingMethod::random, 4, 1000)[0], fresh.ran3_uniform(seed));
}

// One-centre s functions n = 0, a = 1 (and one with b = 4, a = 0, n = 1).
struct PairFixture {
  CaseStorage storage = test_support::built_case({.method = kalp::IntegralMethod::haselgrove,
                                                  .basis_count = 3,
                                                  .nuclei = {{1, 0, 0, 0, 1.0}},
                                                  .point_count = 1000,
                                                  .sequence_seed = 1});
  NumericBasis basis{storage.input};
  NumericContext context;
  NumericIntegration integration{
      storage.input, storage.integrals, storage.case_number,
      basis,         context,           sampling_integrators(kalp::IntegralMethod::haselgrove)};

  explicit PairFixture(double tight_exponent = 1.0) {
    storage.input.function(1).a = storage.input.function(2).a = 1.0;
    storage.input.function(3) = storage.input.function(1);
    storage.input.function(3).n = 1;
    storage.input.function(3).a = 0;
    storage.input.function(3).b = 4;
    storage.input.function(2).a = tight_exponent;
  }
};

TEST(ImportanceSampling, DecayFollowsTheFunctionsAndTheOperator) {
  PairFixture fixture;
  const FunctionPair pair{1, 2, {}, {}};
  for (const auto& [letter, decay] : {std::pair{'S', 2.0 / 3}, std::pair{'J', 2.0 / 3}, std::pair{'T', 0.8},
                                      std::pair{'H', 0.8}, std::pair{'V', 1.0}, std::pair{'X', 0.5}}) {
    fixture.context.current_operator_letter = letter;
    EXPECT_DOUBLE_EQ(prepare_sampling(fixture.integration, pair, {}).decay, decay) << letter;
  }
  fixture.context.current_operator_letter = 'S';
  EXPECT_DOUBLE_EQ(prepare_sampling(fixture.integration, {3, 3, {}, {}}, {}).decay, 0.8);
}

TEST(ImportanceSampling, CentreFollowsTheBulkOfTheIntegrand) {
  PairFixture fixture;
  fixture.context.current_operator_letter = 'S';
  const CartesianPoint A{0.5, -1.0, 2.0};
  EXPECT_EQ(integrand_centroid(fixture.integration, {1, 2, A, A}, 1000), A);
  // Two equal functions: near the midpoint; a tight one on A pulls it there.
  const CartesianPoint B{0.5, -1.0, 4.0};
  const CartesianPoint symmetric = integrand_centroid(fixture.integration, {1, 1, A, B}, 1000);
  EXPECT_NEAR(symmetric[2], 3.0, 0.1);
  PairFixture tight(6.0);
  tight.context.current_operator_letter = 'S';
  EXPECT_LT(integrand_centroid(tight.integration, {2, 1, A, B}, 1000)[2], 2.6);
}

TEST(SymmetryProbe, FindsOddIntegrandsOnly) {
  PairFixture fixture;
  const OneElectronRequest on_origin{{1, 2, {}, {}}, 1000};
  fixture.context.current_operator_letter = 'X';
  fixture.context.moment.exponents = {1, 0, 0};
  const IntegralEstimate odd = qmc_one_electron_random(fixture.integration, on_origin);
  EXPECT_EQ(odd.value, 0.0);
  EXPECT_EQ(odd.error, 0.0);
  // Off the origin the same integrand is not odd about any coordinate plane.
  const CartesianPoint off{0.3, 0.2, 0.1};
  fixture.context.moment.exponents = {0, 0, 1};
  EXPECT_GT(qmc_one_electron_halton(fixture.integration, {{1, 2, off, off}, 1000}).value, 0.05);
  fixture.context.current_operator_letter = 'S';
  EXPECT_FALSE(
      symmetry_zero_probe(fixture.integration, on_origin, prepare_sampling(fixture.integration, on_origin, {})));
}

// A tight function's integrand is tiny everywhere, yet not zero: the
// overlap of exp(-1e4 r) with itself is pi / 1e12.
TEST(SymmetryProbe, ComparesWithTheSizeOfTheIntegrand) {
  PairFixture fixture(1e4);
  fixture.context.current_operator_letter = 'S';
  const IntegralEstimate overlap = qmc_one_electron_haselgrove(fixture.integration, {{2, 2, {}, {}}, 2000});
  EXPECT_NEAR(overlap.value / (3.141592653589793 / 1e12), 1.0, 1e-2);
}

}  // namespace
}  // namespace kalp
