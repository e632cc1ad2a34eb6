#include "engine/integrals/numeric/profile_coverage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/common/errors.h"
#include "engine/integrals/numeric/basis_function_values.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

// One typed function at the origin, sampled from start to end.
CaseStorage coverage_storage(const std::string& formula, double start, double end, int cutoff_kind = 0,
                             double cutoff_radius = 0.0, double cutoff_width = 0.0) {
  CaseStorage storage =
      test_support::built_case({.radial_kind = 'G', .case_number = 3, .functions = {{.expression = formula}}});
  storage.input.polygon_start = start;
  storage.input.polygon_end = end;
  storage.input.cutoff_kind = cutoff_kind;
  storage.input.function(1).cutoff_radius = cutoff_radius;
  storage.input.function(1).cutoff_width = cutoff_width;
  return storage;
}

double coverage_part_outside(const CaseStorage& storage) {
  const NumericBasis basis(storage.input);
  return norm_part_outside_profile(basis, storage.input.cutoff_kind != 0, 1, storage.input.polygon_start,
                                   storage.input.polygon_end);
}

// The part of the norm of r^n exp(-a r) beyond x: the integral of
// r^(2n+2) exp(-2a r) from x on over the one from 0, a Poisson tail:
// exp(-k x) sum over j = 0 .. 2n+2 of (k x)^j / j!, k = 2a.
double closed_form_beyond(int n, double a, double x) {
  const double kx = 2.0 * a * x;
  double term = 1.0;
  double sum = 1.0;
  for (int j = 1; j <= 2 * n + 2; ++j) sum += term *= kx / j;
  return std::exp(-kx) * sum;
}

TEST(ProfileCoverage, MeasuresThePartOfTheNormOutsideTheProfileAgainstItsClosedForm) {
  const struct {
    const char* formula;
    int n;
    double a, start, end;
  } rows[] = {
      {"EXP(-1.6875*R)", 0, 1.6875, 1.5, 10.0},  // helium's 1s, its profile from 1.5: most of it left out
      {"EXP(-1.6875*R)", 0, 1.6875, 0.0, 10.0},
      {"EXP(-R)", 0, 1.0, 0.0, 10.0},  // the profile of the tests' typed cases
      {"EXP(-R)", 0, 1.0, 0.0, 5.0},
      {"EXP(-0.3*R)", 0, 0.3, 0.0, 10.0},  // wider than its profile
      {"R*EXP(-2*R)", 1, 2.0, 0.5, 6.0},
      {"R^2*EXP(-0.5*R)", 2, 0.5, 0.25, 40.0},
  };
  for (const auto& row : rows) {
    const double expected =
        1.0 - closed_form_beyond(row.n, row.a, row.start) + closed_form_beyond(row.n, row.a, row.end);
    EXPECT_NEAR(coverage_part_outside(coverage_storage(row.formula, row.start, row.end)), expected,
                1e-12 + 1e-9 * expected)
        << row.formula << " " << row.start << " " << row.end;
  }
}

TEST(ProfileCoverage, CountsTheCutFunctionAndGivesUpOnNoFiniteNorm) {
  // A box within the profile leaves nothing beyond it; one beyond does.
  EXPECT_EQ(coverage_part_outside(coverage_storage("EXP(-0.3*R)", 0.0, 10.0, 1, 8.0, 1.0)), 0.0);
  EXPECT_GT(coverage_part_outside(coverage_storage("EXP(-0.3*R)", 0.0, 10.0, 1, 14.0, 1.0)), 1e-2);
  // Functions that do not vanish: all of the norm lies beyond any end.
  for (const char* growing : {"R", "EXP(R)", "R^-1*EXP(-0.0001*R)"})
    EXPECT_GT(coverage_part_outside(coverage_storage(growing, 0.0, 10.0)), 0.5) << growing;
  // No finite norm inside: the normalisation names such a function.
  EXPECT_TRUE(std::isnan(coverage_part_outside(coverage_storage("R^400*EXP(-R)", 0.0, 10.0))));
}

TEST(ProfileCoverage, RefusesTheCaseNamingTheFunctionAndThePartOutside) {
  CaseStorage storage = coverage_storage("EXP(-1.6875*R)", 1.5, 10.0);
  const NumericBasis basis(storage.input);
  try {
    refuse_functions_beyond_their_profile(storage.input, storage.case_number, basis);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    EXPECT_STREQ(stop.what(),
                 " CASO 3: LA POLIGONAL (DE 1.5 A 10.0) DEJA FUERA UNA PARTE 8.81E-01 DE LA NORMA DE LA FUNCION 1 "
                 "(SE ADMITE HASTA 1.00E-02)");
  }
  CaseStorage sound = coverage_storage("EXP(-1.6875*R)", 0.0, 10.0);
  EXPECT_NO_THROW(refuse_functions_beyond_their_profile(sound.input, sound.case_number, NumericBasis(sound.input)));
}

}  // namespace
}  // namespace kalp
