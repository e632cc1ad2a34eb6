/*
 * Checks NumericBasis pointwise at single points. The checks cover angular parts against Cartesian
 * forms, the cutoff band and its slope, radial first and second derivatives, and the kinetic plus
 * nuclear attraction operator against hydrogen eigenvalues. They also cover attraction summed over
 * nuclei and the multipole operator. Each case comes from functions_case, with exponential radial
 * functions at the origin. Points are passed in spherical form relative to the function's centre,
 * and about_centre builds them without any shift.
 */
#include "engine/integrals/numeric/basis_function_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/common/errors.h"
#include "engine/integrals/numeric/point_sequences.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

// Going by the checks below, {n, a, b} stands for r^n e^(-a r - b r^2). For example, {2, 0.5, 0.3}
// is r^2 exp(-0.5 r - 0.3 r^2).
struct Radial {
  double n, a, b;
};

// One function per row, exponential kind, all at the origin.
CaseStorage functions_case(const std::vector<Radial>& radials, int angular_code = 0) {
  test_support::CaseSpec spec;
  for (const Radial& radial : radials) spec.functions.push_back({radial.n, radial.a, radial.b, angular_code});
  return test_support::built_case(spec);
}

void add_nucleus(CaseStorage& storage, double x, double y, double z, double charge) {
  // Nuclei are numbered from 1 in the order they are added.
  storage.input.nuclei.push_back({static_cast<int>(storage.input.nuclei.size()) + 1, x, y, z, charge});
}

SphericalPoint about_centre(const CartesianPoint& point) {
  return cartesian_to_spherical(point[0], point[1], point[2]);
}

TEST(AngularParts, MatchTheirCartesianFormsForEveryCode) {
  using Form = std::function<double(double, double, double, double)>;  // x, y, z, r
  // Indexed by angular code: 0 is s, 1-3 are p, 4-8 are d and 9-15 are f. Each form is the
  // Cartesian polynomial divided by r^l.
  const Form forms[16] = {
      [](double, double, double, double) { return 1.0; },
      [](double x, double, double, double r) { return x / r; },
      [](double, double y, double, double r) { return y / r; },
      [](double, double, double z, double r) { return z / r; },
      [](double x, double y, double, double r) { return (x * x - y * y) / (r * r); },
      [](double x, double y, double, double r) { return 2 * x * y / (r * r); },
      [](double x, double, double z, double r) { return x * z / (r * r); },
      [](double, double y, double z, double r) { return y * z / (r * r); },
      [](double, double, double z, double r) { return (3 * z * z - r * r) / (r * r); },
      [](double x, double y, double, double r) { return (x * x * x - 3 * x * y * y) / (r * r * r); },
      [](double x, double y, double, double r) { return (3 * x * x * y - y * y * y) / (r * r * r); },
      [](double x, double y, double z, double r) { return z * (x * x - y * y) / (r * r * r); },
      [](double x, double y, double z, double r) { return 2 * x * y * z / (r * r * r); },
      [](double x, double, double z, double r) { return x * (5 * z * z - r * r) / (r * r * r); },
      [](double, double y, double z, double r) { return y * (5 * z * z - r * r) / (r * r * r); },
      [](double, double, double z, double r) { return z * (5 * z * z - 3 * r * r) / (r * r * r); },
  };
  // The generator is seeded, so the 200 points in the cube [-2, 2]^3 are the same on every run.
  SubtractiveGenerator generator;
  int seed = 3;
  for (int k = 0; k < 200; ++k) {
    const double x = 4 * generator.ran3_uniform(seed) - 2, y = 4 * generator.ran3_uniform(seed) - 2,
                 z = 4 * generator.ran3_uniform(seed) - 2;
    const SphericalPoint p = cartesian_to_spherical(x, y, z);
    for (int code = 0; code < 16; ++code)
      ASSERT_NEAR(angular_theta_part(code, p.u) * angular_phi_part(code, p.phi), forms[code](x, y, z, p.r), 1e-13)
          << "code " << code << " at " << x << " " << y << " " << z;
  }
}

TEST(AngularParts, GiveTheirValuesOnTheAxesAndDiagonals) {
  auto part = [](int code, const CartesianPoint& point) {
    const SphericalPoint p = about_centre(point);
    return angular_theta_part(code, p.u) * angular_phi_part(code, p.phi);
  };
  // Code 5 is 2xy / r^2, giving 2/2 = 1 at (1, 1, 0). Code 6 is xz / r^2, giving 1/2 at (1, 0, 1).
  EXPECT_NEAR(part(5, {1, 1, 0}), 1.0, 1e-15);
  EXPECT_NEAR(part(5, {1, 0, 1}), 0.0, 1e-15);
  EXPECT_NEAR(part(6, {1, 1, 0}), 0.0, 1e-15);
  EXPECT_NEAR(part(6, {1, 0, 1}), 0.5, 1e-15);
  for (const double z : {1.0, -1.0})
    for (int code = 0; code < 16; ++code) {
      // On the z axis, phi is not defined and only the m = 0 codes survive. Code 3 gives z/r = z,
      // code 8 gives (3z^2 - r^2)/r^2 = 2, and code 15 gives z(5z^2 - 3r^2)/r^3 = 2z.
      const double expected = code == 0 ? 1.0 : code == 3 ? z : code == 8 ? 2.0 : code == 15 ? 2.0 * z : 0.0;
      EXPECT_NEAR(part(code, {0, 0, z}), expected, 1e-15) << "code " << code << ", z " << z;
    }
  // Codes outside 0 to 15 stop with FatalStop in both parts.
  for (const int code : {16, -1}) {
    EXPECT_THROW(angular_theta_part(code, 0.5), FatalStop);
    EXPECT_THROW(angular_phi_part(code, 0.5), FatalStop);
  }
}

// With t = (R0 - r)/D, kind 1 is 1 - (1 - t)^3 and kind 2 is 10t^3 - 15t^4 + 6t^5. At r = 1.7, t =
// 0.6, so kind 1 gives 1 - 0.4^3 = 0.936.
TEST(CutoffFactor, RunsFromOneToZeroAcrossTheEdge) {
  const double R0 = 2.0, D = 0.5;
  for (const int kind : {1, 2}) {
    CaseStorage storage = functions_case({{0, 0, 0}, {0, 0, 0}});
    storage.input.cutoff_kind = kind;
    storage.input.function(1).cutoff_radius = R0;
    storage.input.function(1).cutoff_width = D;
    storage.input.function(2).cutoff_radius = R0;  // width 0: a sharp edge
    const NumericBasis basis(storage.input);
    auto closed_form = [&](double r) {
      const double t = (R0 - r) / D;
      return kind == 1 ? 1 - std::pow(1 - t, 3) : 10 * std::pow(t, 3) - 15 * std::pow(t, 4) + 6 * std::pow(t, 5);
    };
    auto closed_slope = [&](double r) {  // d g / d r
      const double t = (R0 - r) / D;
      return (kind == 1 ? 3 * std::pow(1 - t, 2) : 30 * t * t - 60 * t * t * t + 30 * std::pow(t, 4)) / -D;
    };
    // The factor is exactly 0 from R0 outward, and exactly 1 at R0 - D and inside it.
    EXPECT_EQ(basis.cutoff_factor(1, R0), 0.0);
    EXPECT_NEAR(basis.cutoff_factor(1, R0 - D), 1.0, 1e-15);
    EXPECT_EQ(basis.cutoff_factor(1, R0 + 1e-12), 0.0);
    EXPECT_EQ(basis.cutoff_factor(1, 0.3), 1.0);
    for (const double r : {1.55, 1.7, 1.8, 1.99}) {
      EXPECT_NEAR(basis.cutoff_factor(1, r), closed_form(r), 1e-14) << "kind " << kind << ", r " << r;
      // The radial part is 1, so the derivative is the edge's own slope.
      EXPECT_NEAR(basis.radial_derivatives(1, {r, 1, 0}).first, closed_slope(r), 1e-12) << "kind " << kind;
    }
    // The band is open: no slope at its ends, although the rigid edge has one.
    EXPECT_EQ(basis.radial_derivatives(1, {R0 - D, 1, 0}).first, 0.0);
    EXPECT_EQ(basis.radial_derivatives(1, {R0, 1, 0}).first, 0.0);
    // With zero width, the edge is a step: 1 just inside R0 and 0 at R0.
    EXPECT_EQ(basis.cutoff_factor(2, R0 - 1e-9), 1.0);
    EXPECT_EQ(basis.cutoff_factor(2, R0), 0.0);
    // The value vanishes beyond R0 whatever the radial part is.
    EXPECT_EQ(basis.basis_function_value(1, {2.5, 1, 0}), 0.0);
  }
}

TEST(RadialDerivatives, MatchTheClosedFormsAndStayFiniteAtTheCentre) {
  const CaseStorage storage = functions_case({{1, 1, 0}, {2, 0.5, 0.3}});
  const NumericBasis basis(storage.input);
  // r e^-r at r = 1: d1 = 0, d2 = -e^-1. The differences carry h^2 and
  // rounding of about 1e-16 / h^2.
  const RadialDerivatives at_one = basis.radial_derivatives(1, {1, 1, 0});
  EXPECT_NEAR(at_one.first, 0.0, 1e-9);
  EXPECT_NEAR(at_one.second, -std::exp(-1.0), 1e-5);
  // Near 1e-7, the 2/r term in g dominates. d2 uses f'' = f(g^2 + g'), with g' = -2/r^2 - 0.6.
  for (const double r : {1e-7, 5e-6, 2e-5, 0.3, 2.0}) {
    // r^2 exp(-r/2 - 0.3 r^2)
    const double f = r * r * std::exp(-0.5 * r - 0.3 * r * r);
    const double g = 2 / r - 0.5 - 0.6 * r;  // (ln f)'
    const double d1 = f * g;
    const double d2 = f * (g * g - 2 / (r * r) - 0.6);
    const RadialDerivatives d = basis.radial_derivatives(2, {r, 1, 0});
    EXPECT_NEAR(d.first, d1, 1e-8) << "r " << r;
    EXPECT_NEAR(d.second, d2, 2e-5) << "r " << r;
  }
  // The kinetic value must stay finite this close to the centre, despite its 1/r terms.
  EXPECT_TRUE(std::isfinite(basis.kinetic_operator_value(1, {1e-7, 1, 0})));
}

// (T + V) phi = E phi for hydrogen's eigenfunctions, Z = 1 at the origin.
TEST(KineticAndAttraction, GiveHydrogenEigenvaluesPointwise) {
  struct Row {
    const char* formula;  // the same function typed as a formula
    Radial radial;
    int angular_code;
    double energy;
  };
  // Each row gives the same function twice, as parameters and as a formula. Both ways must give
  // the same eigenvalue.
  const Row rows[] = {
      {"EXP(-R)", {0, 1, 0}, 0, -0.5},
      {"R*EXP(-0.5*R)", {1, 0.5, 0}, 3, -0.125},
      {"R*EXP(-0.5*R)", {1, 0.5, 0}, 1, -0.125},
      {"R^2*EXP(-R/3)", {2, 1.0 / 3, 0}, 8, -1.0 / 18},
      {"R^2*EXP(-R/3)", {2, 1.0 / 3, 0}, 5, -1.0 / 18},
  };
  for (const Row& row : rows) {
    CaseStorage exponential = functions_case({row.radial}, row.angular_code);
    add_nucleus(exponential, 0, 0, 0, 1.0);
    // The formula case is a copy, so it shares the nucleus and the angular code and differs only
    // in radial kind and expression.
    CaseStorage generic = exponential;
    generic.input.radial_kind = 'G';
    generic.input.basis_functions[0].expression = row.formula;
    const NumericBasis by_parameters(exponential.input);
    const NumericBasis by_formula(generic.input);
    for (const CartesianPoint& point : {CartesianPoint{0.3, 0.2, 0.4}, CartesianPoint{-1, 2, 0.5},
                                        CartesianPoint{2, -3, -4}, CartesianPoint{0.05, 0.02, -0.03}}) {
      const SphericalPoint p = about_centre(point);
      for (const NumericBasis* basis : {&by_parameters, &by_formula}) {
        const double phi = basis->basis_function_value(1, p);
        const double H_phi = basis->kinetic_operator_value(1, p) + basis->nuclear_attraction_value(1, p, {0, 0, 0});
        // The tolerance grows with phi / r^2, where both operators are large and cancel. At (0.05,
        // 0.02, -0.03), r is about 0.062, and for 1s phi is about 0.94. The allowance is then
        // about 2e-5 * 247, which is about 5e-3.
        EXPECT_NEAR(H_phi, row.energy * phi, 2e-5 * std::max(1.0, std::fabs(phi / (p.r * p.r))))
            << row.formula << " code " << row.angular_code << " at r " << p.r;
      }
    }
  }
}

TEST(NuclearAttraction, SumsOverTheNucleiAtTheAbsolutePoint) {
  CaseStorage storage = functions_case({{0, 1, 0}});
  const NumericBasis without_nuclei(storage.input);
  // With no nuclei, the attraction is exactly zero.
  EXPECT_EQ(without_nuclei.nuclear_attraction_value(1, {0.5, 0.2, 1.0}, {0, 0, 0}), 0.0);

  add_nucleus(storage, 1, 0, 0, 2.0);
  add_nucleus(storage, 0, 0, 3, 1.0);
  const NumericBasis basis(storage.input);
  // The point is taken relative to this centre, so the nuclei are measured from the absolute point
  // (1, 0, 1.5). Their distances are 1.5 and sqrt(1 + 2.25).
  const CartesianPoint centre{0.5, 0.5, 0.5};
  const SphericalPoint p = about_centre({0.5, -0.5, 1.0});  // absolute point (1, 0, 1.5)
  const double phi = std::exp(-p.r);
  EXPECT_NEAR(basis.nuclear_attraction_value(1, p, centre), -(2.0 / 1.5 + 1.0 / std::sqrt(1 + 2.25)) * phi, 1e-15);
  // A nucleus on the point counts at 1e-15.
  EXPECT_NEAR(basis.nuclear_attraction_value(1, about_centre({0.5, -0.5, -0.5}), centre) * 1e-15,
              -(2.0 + 1e-15 / std::sqrt(1 + 9)) * std::exp(-std::sqrt(0.75)), 1e-15);
}

TEST(MultipoleOperator, MultipliesByPowersOfTheOffsetFromTheOrigin) {
  const CaseStorage storage = functions_case({{0, 1, 0}});
  const NumericBasis basis(storage.input);
  const SphericalPoint p = about_centre({0.2, -0.4, 0.1});
  const CartesianPoint P{1.2, -0.4, 2.1};
  const double phi = basis.basis_function_value(1, p);
  EXPECT_EQ(basis.multipole_operator_value(1, p, P, {{0, 0, 0}, {1, 0, 0}}), 1.2 * phi);
  // Zero exponents on every axis leave phi unchanged.
  EXPECT_EQ(basis.multipole_operator_value(1, p, P, {{0, 0, 0}, {0, 0, 0}}), phi);
  EXPECT_NEAR(basis.multipole_operator_value(1, p, P, {{1, 1, 1}, {0, 2, 1}}), 1.4 * 1.4 * 1.1 * phi, 1e-15);
  EXPECT_EQ(basis.multipole_operator_value(1, p, {1.2, 0, 0}, {{0, 0, 0}, {1, 0, 0}}), 1.2 * phi)
      << "a zero exponent gives 1 where the offset is 0";
}

}  // namespace
}  // namespace kalp
