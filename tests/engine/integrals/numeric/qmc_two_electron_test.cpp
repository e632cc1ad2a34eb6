#include "engine/integrals/numeric/qmc_two_electron.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"
#include "tests/engine/integrals/numeric/sampled_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using Function = test_support::SampledFunction;
constexpr auto case_of = test_support::sampled_case;

IntegralEstimate single_two_electron(CaseStorage storage, std::array<int, 4> indices) {
  storage.input.single_integral_flag = 'S';
  storage.input.single_integral_letter = 'J';
  storage.input.single_integral_indices = indices;
  IntegralProgress progress;
  test_support::RecordingSink console;
  numeric_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console,
      sampling_integrators(storage.integrals.method));
  return {storage.integrals.single_integral_value, storage.integrals.single_integral_error};
}

double noise_floor(const std::string& method) { return method == "RND" ? 4e-2 : 1e-2; }

// Normalised closed forms: (1s1s|1s1s) = 5 zeta / 8; for the Gaussian
// exp(-alpha r^2), 2 sqrt(alpha / pi); the Coulomb integral of 1s
// functions exp(-r) a distance R apart, 1/R - e^{-2R} (1/R + 11/8 + 3R/4 + R^2/6).
TEST(QmcTwoElectron, AgreesWithClosedForms) {
  const double zeta = 1.6875, alpha = 0.8, R = 1.4;
  const double coulomb = 1 / R - std::exp(-2 * R) * (1 / R + 11.0 / 8 + 3 * R / 4 + R * R / 6);
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    for (const char polygons : {'0', '1', '3'}) {
      SCOPED_TRACE(method + " polygons " + polygons);
      const CaseStorage atom = case_of(method, polygons, {{0, zeta, 0, 0, {}, "EXP(-1.6875*R)"}}, 4000);
      const IntegralEstimate one_centre = single_two_electron(atom, {1, 1, 1, 1});
      EXPECT_NEAR(one_centre.value, 5 * zeta / 8, 5 * one_centre.error + noise_floor(method)) << one_centre.error;
      EXPECT_GT(one_centre.error, 0.0);

      const CaseStorage gaussian = case_of(method, polygons, {{0, 0, alpha, 0, {}, "EXP(-0.8*R^2)"}}, 4000);
      const IntegralEstimate g = single_two_electron(gaussian, {1, 1, 1, 1});
      EXPECT_NEAR(g.value, 2 * std::sqrt(alpha / 3.141592653589793), 5 * g.error + noise_floor(method)) << g.error;

      const CaseStorage molecule =
          case_of(method, polygons, {{0, 1, 0, 0, {}, "EXP(-R)"}, {0, 1, 0, 0, {0, 0, R}, "EXP(-R)"}}, 4000);
      const IntegralEstimate two_centre = single_two_electron(molecule, {1, 1, 2, 2});
      EXPECT_NEAR(two_centre.value, coulomb, 5 * two_centre.error + noise_floor(method)) << two_centre.error;
    }
}

// Integrals on one centre vanish when the product of the four functions is
// odd under a reflection; (px px|d s) is not such a one and is integrated.
TEST(QmcTwoElectron, ScreenZeroesOnlyWhatSymmetryMakesZero) {
  const std::vector<Function> functions = {
      {0, 1, 0, 0, {}, ""}, {1, 1, 0, 1, {}, ""}, {1, 1, 0, 3, {}, ""}, {2, 1, 0, 4, {}, ""}, {2, 1, 0, 8, {}, ""}};
  const CaseStorage storage = case_of("HAL", '0', functions, 1000);
  auto screened = [&](int i, int j, int k, int l, CartesianPoint shift = {}) {
    auto pair = [&](int a, int b) {
      CartesianPoint ca = storage.input.function(a).centre;
      ca[2] += a == 1 ? shift[2] : 0.0;
      return FunctionPair{a, b, ca, storage.input.function(b).centre};
    };
    return !two_electron_coincident_screen(storage.input, {pair(i, j), pair(k, l), 1000});
  };
  EXPECT_TRUE(screened(1, 1, 1, 3));                // (s s|s pz): odd in z
  EXPECT_TRUE(screened(2, 1, 1, 1));                // (px s|s s): odd in x
  EXPECT_FALSE(screened(2, 2, 4, 1));               // (px px|d s)
  EXPECT_FALSE(screened(2, 3, 2, 3));               // (px pz|px pz)
  EXPECT_FALSE(screened(1, 1, 1, 5));               // (s s|s dz2): zero, but not by a reflection: integrated
  EXPECT_FALSE(screened(1, 1, 1, 3, {0, 0, 0.5}));  // another centre

  const IntegralEstimate zero = single_two_electron(storage, {1, 1, 1, 3});
  EXPECT_EQ(zero.value, 0.0);
  EXPECT_EQ(zero.error, 0.0);
}

}  // namespace
}  // namespace kalp
