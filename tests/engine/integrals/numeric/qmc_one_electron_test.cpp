#include "engine/integrals/numeric/qmc_one_electron.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/integrals/numeric/basis_function_values.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"
#include "tests/support/recording_console.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

// H2+-like geometry: 1s functions exp(-r) on A = (0, 0, 0) and B = (0, 0, R),
// a unit charge on each; a 2pz function r exp(-r) cos theta on A.
constexpr double R = 1.4;

struct Sampling {
  std::string method;
  char polygon_count;  // '0' the exponential kind, '1'..'3' the same functions typed as formulas
};

CaseStorage molecule_case(const Sampling& sampling, std::int64_t points) {
  CaseStorage storage = test_support::built_case({.method = integral_method_named(sampling.method).value(),
                                                  .radial_kind = sampling.polygon_count == '0' ? 'E' : 'G',
                                                  .basis_count = 3,
                                                  .nuclei = {{1, 0.0, 0.0, 0.0, 1.0}, {2, 0.0, 0.0, R, 1.0}},
                                                  .electrons = 1,
                                                  .point_count = points,
                                                  .sequence_seed = 7});
  storage.input.polygon_count = sampling.polygon_count;
  storage.input.polygon_start = 0.0;
  storage.input.polygon_end = 10.0;
  storage.input.polygon_segments = 50;
  const struct {
    double n;
    int angular_code;
    CartesianPoint centre;
    const char* expression;
  } functions[] = {{0, 0, {0, 0, 0}, "EXP(-R)"}, {0, 0, {0, 0, R}, "EXP(-1*R)"}, {1, 3, {0, 0, 0}, "R*EXP(-R)"}};
  for (int i = 1; i <= 3; ++i) {
    BasisFunctionRecord& f = storage.input.function(i);
    f.n = functions[i - 1].n;
    f.a = 1.0;
    f.angular_code = functions[i - 1].angular_code;
    f.centre = functions[i - 1].centre;
    f.expression = functions[i - 1].expression;
  }
  return storage;
}

IntegralEstimate single_integral(CaseStorage storage, char letter, int i, int j) {
  storage.input.single_integral_flag = 'S';
  storage.input.single_integral_letter = letter;
  storage.input.single_integral_indices = {i, j, 0, 0};
  IntegralProgress progress;
  test_support::RecordingSink console;
  numeric_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console,
      sampling_integrators(storage.integrals.method));
  return {storage.integrals.single_integral_value, storage.integrals.single_integral_error};
}

// Closed forms over the normalised 1s functions exp(-r) / sqrt(pi) a
// distance R apart, and the normalised 2pz function r exp(-r) cos(theta) /
// sqrt(pi) on A.
struct Exact {
  char letter;
  int i, j;
  double value;
};

std::vector<Exact> exact_integrals() {
  const double e = std::exp(-R);
  const double S = e * (1 + R + R * R / 3);
  // <1s|z|2pz> on one centre: normalised r e^{-r} cos theta has N^2 = 1 / pi,
  // and 1s N^2 = 1 / pi: (1/pi) * (4 pi / 3) * int r^4 e^{-2r} dr = (4/3)(24/32) = 1.
  // Its kinetic integral: -1/2 laplacian of r e^{-r} cos theta is
  // (-1/2)(1 - 4/r) r e^{-r} cos theta, odd in z against the 1s: zero.
  return {
      {'S', 1, 2, S},
      {'T', 1, 2, 0.5 * e * (1 + R - R * R / 3)},
      {'V', 1, 2, -2 * e * (1 + R)},
      {'H', 1, 2, 0.5 * e * (1 + R - R * R / 3) - 2 * e * (1 + R)},
      {'V', 1, 1, -1 - (1 / R - std::exp(-2 * R) * (1 + 1 / R))},
      {'T', 3, 3, 0.5},
      {'Z', 1, 2, R / 2 * S},
      {'Z', 1, 3, 1.0},
      {'X', 1, 2, 0.0},
      {'T', 1, 3, 0.0},
  };
}

// The estimate takes the spread of the running mean after the first two
// tenths of the points; with 4000 points it can fall short of the true
// error by some 1e-3 for the sequences and 1e-2 for pseudo-random points,
// most for the attraction integrals, whose integrand is singular at the
// other nucleus (bench/one_electron_error_benchmark tabulates both).
double noise_floor(const std::string& method) { return method == "RND" ? 3e-2 : 5e-3; }

// Every method with the exponential sampling and with each set of profiles,
// against the closed forms. Integrals that vanish by symmetry come out 0
// with error 0.
TEST(QmcOneElectron, SingleIntegralsAgreeWithClosedForms) {
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    for (const char polygons : {'0', '1', '2', '3'}) {
      const CaseStorage storage = molecule_case({method, polygons}, 4000);
      for (const Exact& exact : exact_integrals()) {
        const IntegralEstimate sampled = single_integral(storage, exact.letter, exact.i, exact.j);
        SCOPED_TRACE(method + " polygons " + polygons + " <" + std::to_string(exact.i) + "|" + exact.letter + "|" +
                     std::to_string(exact.j) + ">");
        EXPECT_NEAR(sampled.value, exact.value, 5 * sampled.error + noise_floor(method))
            << "error estimate " << sampled.error;
      }
    }
}

// The raw integrals of the unnormalised functions, not only their ratios:
// int exp(-2r) dV = pi, int exp(-r) (-1/2 laplacian) exp(-r) dV = pi / 2,
// whatever density the points come from.
TEST(QmcOneElectron, RawIntegralsCarryTheVolumeOfTheirDensity) {
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    for (const char polygons : {'0', '1', '2', '3'}) {
      CaseStorage storage = molecule_case({method, polygons}, 4000);
      const NumericBasis basis(storage.input);
      NumericContext context;
      NumericIntegration integration{
          storage.input, storage.integrals, storage.case_number,
          basis,         context,           sampling_integrators(integral_method_named(method).value())};
      SCOPED_TRACE(method + " polygons " + polygons);
      OneElectronRequest request;
      request.i = request.j = 1;
      request.point_count = 4000;
      for (const auto& [letter, exact] : {std::pair{'S', 3.141592653589793}, std::pair{'T', 3.141592653589793 / 2}}) {
        context.current_operator_letter = letter;
        const IntegralEstimate raw = integration.integrators.one_electron(integration, request);
        EXPECT_NEAR(raw.value, exact, 5 * raw.error + 3.14 * noise_floor(method)) << letter;
      }
    }
}

}  // namespace
}  // namespace kalp
