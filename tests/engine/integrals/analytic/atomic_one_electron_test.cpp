#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/common/gauss_legendre.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/analytic/atomic_integrals.h"
#include "tests/engine/integrals/analytic/atom_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::atom_case;
using test_support::AtomFunction;

// A handful of closed-form terms of order 1: a few roundings each.
constexpr double closed_form_tolerance = 1e-14;

void run_one_electron(CaseStorage& storage) {
  IntegralProgress progress;
  test_support::RecordingSink console;
  atomic_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console);
}

// Hydrogen-like atoms: 1s, 2p, 3d Slater functions of exponent z are the
// exact nodeless orbitals for z = Z/(n+1), where the virial theorem gives
// T = z^2/2 and V = -Z z/(n+1); the same formulas hold for any z.
TEST(AtomicOneElectron, HydrogenLikeOrbitalsHaveExactKineticAndAttraction) {
  struct Row {
    double charge;
    double n;
    double z;
    int code;
  };
  const Row rows[] = {
      {1.0, 0, 1.0, 0}, {2.0, 0, 2.0, 0}, {3.0, 0, 0.5, 0},       {6.0, 0, 1.7, 0}, {1.0, 1, 0.5, 3},
      {1.0, 1, 0.5, 1}, {4.0, 1, 1.3, 2}, {1.0, 2, 1.0 / 3.0, 8}, {2.0, 2, 0.9, 5}, {5.0, 3, 1.1, 12},
  };
  for (const Row& row : rows) {
    CaseStorage storage = atom_case(row.charge, {{row.n, row.z, row.code}}, 1);
    run_one_electron(storage);
    EXPECT_NEAR(storage.integrals.overlap_matrix(1, 1), 1.0, closed_form_tolerance) << "code " << row.code;
    EXPECT_NEAR(storage.integrals.kinetic_matrix(1, 1), row.z * row.z / 2.0, closed_form_tolerance)
        << "code " << row.code;
    EXPECT_NEAR(storage.integrals.attraction_matrix(1, 1), -row.charge * row.z / (row.n + 1.0), closed_form_tolerance)
        << "code " << row.code;
    EXPECT_NEAR(storage.integrals.core_hamiltonian(1, 1), row.z * row.z / 2.0 - row.charge * row.z / (row.n + 1.0),
                closed_form_tolerance)
        << "code " << row.code;
  }
}

// Overlap, kinetic energy and attraction by numerical radial quadrature,
// with the kinetic energy in its gradient form
//   T = 1/2 integral of (f_i' f_j' + l(l+1) f_i f_j / R^2) R^2 dR,
// not the Laplacian form of the closed formulas.
TEST(AtomicOneElectron, MatchesRadialQuadratureForUnequalExponents) {
  struct Pair {
    AtomFunction first, second;
  };
  const Pair pairs[] = {
      {{0, 1.3, 0}, {1, 0.7, 0}},  {{1, 0.7, 0}, {2, 1.9, 0}},   {{1, 0.8, 3}, {2, 2.2, 3}},
      {{2, 1.3, 6}, {3, 0.45, 6}}, {{3, 2.5, 15}, {4, 0.6, 15}},
  };
  const double charge = 3.0;
  const kalp::QuadratureRule rule = kalp::gauss_legendre(10);
  for (const Pair& pair : pairs) {
    const int l = angular_l(pair.first.angular_code);
    auto radial = [](const AtomFunction& f, double R) { return std::pow(R, f.n) * std::exp(-f.a * R); };
    auto slope = [](const AtomFunction& f, double R) {
      return (f.n == 0 ? -f.a : (f.n / R - f.a)) * std::pow(R, f.n) * std::exp(-f.a * R);
    };
    auto integral = [&](auto integrand) { return kalp::integrate_panels(integrand, 0.0, 120.0, 240, rule); };
    const double norm1 = 1.0 / std::sqrt(integral([&](double R) { return std::pow(radial(pair.first, R) * R, 2); }));
    const double norm2 = 1.0 / std::sqrt(integral([&](double R) { return std::pow(radial(pair.second, R) * R, 2); }));
    const double S =
        norm1 * norm2 * integral([&](double R) { return radial(pair.first, R) * radial(pair.second, R) * R * R; });
    const double T = norm1 * norm2 * 0.5 * integral([&](double R) {
                       return slope(pair.first, R) * slope(pair.second, R) * R * R +
                              l * (l + 1) * radial(pair.first, R) * radial(pair.second, R);
                     });
    const double V = -charge * norm1 * norm2 *
                     integral([&](double R) { return radial(pair.first, R) * radial(pair.second, R) * R; });

    CaseStorage storage = atom_case(charge, {pair.first, pair.second}, 1);
    run_one_electron(storage);
    // The quadrature is good to about 1e-13 here.
    EXPECT_NEAR(storage.integrals.overlap_matrix(1, 2), S, 1e-12) << "n " << pair.first.n << ", " << pair.second.n;
    EXPECT_NEAR(storage.integrals.kinetic_matrix(1, 2), T, 1e-12) << "n " << pair.first.n << ", " << pair.second.n;
    EXPECT_NEAR(storage.integrals.attraction_matrix(1, 2), V, 1e-12) << "n " << pair.first.n << ", " << pair.second.n;
  }
}

// Moments over the real harmonics P_l^|m|(cos theta) cos(m phi) (m > 0),
// sin(|m| phi) (m < 0), as exact values from symbolic integration; the first
// three are hydrogen's <1s|x|2p> = 128 sqrt(2)/243.
TEST(AtomicOneElectron, DipoleMomentsMatchExactValues) {
  const double hydrogen = 128.0 * std::sqrt(2.0) / 243.0;
  const double pz_dz2 = 719912960.0 * std::sqrt(13.0) / 1801088541.0;
  const double py_d = 359956480.0 * std::sqrt(39.0) / 1801088541.0;
  CaseStorage storage = atom_case(1.0,
                                  {{0, 1.0, 0},
                                   {1, 0.5, 3},
                                   {1, 0.5, 2},
                                   {1, 0.5, 1},
                                   {1, 0.8, 3},
                                   {2, 1.3, 8},
                                   {1, 0.8, 2},
                                   {2, 1.3, 6},
                                   {1, 0.8, 1},
                                   {2, 1.3, 5},
                                   {2, 1.3, 4},
                                   {3, 0.5, 9},
                                   {2, 1.3, 7},
                                   {3, 0.5, 14}},
                                  1);
  run_one_electron(storage);
  struct Row {
    int i, j;
    double X, Y, Z;
  };
  const Row rows[] = {
      {1, 2, 0, 0, hydrogen},  // S with Pz
      {1, 3, 0, hydrogen, 0},  // S with code 2 (sin phi: y)
      {1, 4, hydrogen, 0, 0},  // S with code 1 (cos phi: x)
      {5, 6, 0, 0, pz_dz2},
      {7, 8, 0, 0, 0},
      {9, 8, 0, 0, py_d},
      {9, 10, 0, py_d, 0},  // x with xy
      {11, 12, 13731250.0 * std::sqrt(195.0) / 387420489.0, 0, 0},
      {13, 14, 0, 0, 54925000.0 * std::sqrt(13.0) / 387420489.0},
      {1, 1, 0, 0, 0},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(storage.integrals.dipole_x_matrix(row.i, row.j), row.X, closed_form_tolerance) << row.i << " " << row.j;
    EXPECT_NEAR(storage.integrals.dipole_y_matrix(row.i, row.j), row.Y, closed_form_tolerance) << row.i << " " << row.j;
    EXPECT_NEAR(storage.integrals.dipole_z_matrix(row.i, row.j), row.Z, closed_form_tolerance) << row.i << " " << row.j;
  }
}

// Each angular code's real solid harmonic as a polynomial in x, y, z on the
// unit sphere, as the code's name gives it (unnormalised): the Cartesian
// road, against the engine's Clebsch-Gordan coefficients.
struct Monomial {
  double coefficient;
  int x, y, z;
};
const std::vector<std::vector<Monomial>> solid_harmonics{
    {{1, 0, 0, 0}},                                // S
    {{1, 1, 0, 0}},                                // x
    {{1, 0, 1, 0}},                                // y
    {{1, 0, 0, 1}},                                // z
    {{1, 2, 0, 0}, {-1, 0, 2, 0}},                 // x^2 - y^2
    {{1, 1, 1, 0}},                                // xy
    {{1, 1, 0, 1}},                                // xz
    {{1, 0, 1, 1}},                                // yz
    {{2, 0, 0, 2}, {-1, 2, 0, 0}, {-1, 0, 2, 0}},  // 3z^2 - r^2
    {{1, 3, 0, 0}, {-3, 1, 2, 0}},                 // x^3 - 3xy^2
    {{3, 2, 1, 0}, {-1, 0, 3, 0}},                 // 3x^2y - y^3
    {{1, 2, 0, 1}, {-1, 0, 2, 1}},                 // (x^2 - y^2)z
    {{1, 1, 1, 1}},                                // xyz
    {{4, 1, 0, 2}, {-1, 3, 0, 0}, {-1, 1, 2, 0}},  // x(4z^2 - x^2 - y^2)
    {{4, 0, 1, 2}, {-1, 2, 1, 0}, {-1, 0, 3, 0}},  // y(4z^2 - x^2 - y^2)
    {{2, 0, 0, 3}, {-3, 2, 0, 1}, {-3, 0, 2, 1}},  // z(2z^2 - 3x^2 - 3y^2)
};

// The integral of x^a y^b z^c over the unit sphere, 0 unless all are even.
double sphere_moment(int a, int b, int c) {
  if (a % 2 != 0 || b % 2 != 0 || c % 2 != 0) return 0.0;
  return 2.0 * std::tgamma((a + 1) / 2.0) * std::tgamma((b + 1) / 2.0) * std::tgamma((c + 1) / 2.0) /
         std::tgamma((a + b + c + 3) / 2.0);
}

// The integral over the unit sphere of the two harmonics times x^a y^b z^c.
double sphere_integral(int code_i, int code_j, std::array<int, 3> extra) {
  double sum = 0.0;
  for (const Monomial& p : solid_harmonics[static_cast<std::size_t>(code_i)])
    for (const Monomial& q : solid_harmonics[static_cast<std::size_t>(code_j)])
      sum += p.coefficient * q.coefficient *
             sphere_moment(p.x + q.x + extra[0], p.y + q.y + extra[1], p.z + q.z + extra[2]);
  return sum;
}

// <i|x|j> of normalised R^n exp(-aR) times the unit-normalised harmonic:
// the radial integral of R^(n_i + n_j + 3) exp(-(a_i + a_j) R) over the two
// radial norms, times the sphere integral.
double closed_form_moment(const AtomFunction& fi, const AtomFunction& fj, int component) {
  auto norm = [](const AtomFunction& f) {
    return std::sqrt(std::pow(2 * f.a, 2 * f.n + 3) / std::tgamma(2 * f.n + 3));
  };
  const double radial = norm(fi) * norm(fj) * std::tgamma(fi.n + fj.n + 4) / std::pow(fi.a + fj.a, fi.n + fj.n + 4);
  std::array<int, 3> extra{};
  extra[static_cast<std::size_t>(component)] = 1;
  const double angular = sphere_integral(fi.angular_code, fj.angular_code, extra) /
                         std::sqrt(sphere_integral(fi.angular_code, fi.angular_code, {}) *
                                   sphere_integral(fj.angular_code, fj.angular_code, {}));
  return radial * angular;
}

// Every pair of the sixteen codes: each code is the harmonic its name says,
// the one the Gaussian and numerical methods give it (positive m the
// cosine), so x couples S with code 1 and y with code 2.
TEST(AtomicOneElectron, MomentsOfEveryPairOfCodesMatchTheirCartesianClosedForms) {
  std::vector<AtomFunction> basis;
  for (int code = 0; code < angular_code_count; ++code)
    basis.push_back({static_cast<double>(angular_l(code) + code % 2), 0.7 + 0.11 * code, code});
  CaseStorage storage = atom_case(2.0, basis, 1);
  run_one_electron(storage);
  for (int i = 1; i <= storage.input.basis_count(); ++i) {
    for (int j = i; j <= storage.input.basis_count(); ++j) {
      const AtomFunction& fi = basis[static_cast<std::size_t>(i - 1)];
      const AtomFunction& fj = basis[static_cast<std::size_t>(j - 1)];
      EXPECT_NEAR(storage.integrals.dipole_x_matrix(i, j), closed_form_moment(fi, fj, 0), 4 * closed_form_tolerance)
          << "codes " << fi.angular_code << ", " << fj.angular_code;
      EXPECT_NEAR(storage.integrals.dipole_y_matrix(i, j), closed_form_moment(fi, fj, 1), 4 * closed_form_tolerance)
          << "codes " << fi.angular_code << ", " << fj.angular_code;
      EXPECT_NEAR(storage.integrals.dipole_z_matrix(i, j), closed_form_moment(fi, fj, 2), 4 * closed_form_tolerance)
          << "codes " << fi.angular_code << ", " << fj.angular_code;
    }
  }

  // Single integrals of the report: 2s with Px, a = 2.88, x gives
  // 5 / (2 sqrt(3) a) and y nothing; D(3z^2-r^2) (n = 2) with code 13
  // (n = 3), a = 2, x gives sqrt(15) / 5.
  struct Single {
    std::vector<AtomFunction> pair;
    char letter;
    double expected;
  };
  const Single singles[] = {
      {{{1, 2.88, 0}, {1, 2.88, 1}}, 'X', 0.5011721087}, {{{1, 2.88, 0}, {1, 2.88, 1}}, 'Y', 0.0},
      {{{1, 2.88, 0}, {1, 2.88, 2}}, 'Y', 0.5011721087}, {{{2, 2.0, 8}, {3, 2.0, 13}}, 'X', 0.7745966692},
      {{{2, 2.0, 8}, {3, 2.0, 13}}, 'Y', 0.0},           {{{2, 2.0, 8}, {3, 2.0, 14}}, 'Y', 0.7745966692},
  };
  for (const Single& single : singles) {
    CaseStorage pair = atom_case(10.0, single.pair, 1);
    pair.input.single_integral_flag = 'S';
    pair.input.single_integral_letter = single.letter;
    pair.input.single_integral_indices = {1, 2, 0, 0};
    run_one_electron(pair);
    EXPECT_NEAR(pair.integrals.single_integral_value, single.expected, 1e-10)
        << single.letter << " codes " << single.pair[0].angular_code << ", " << single.pair[1].angular_code;
  }
}

// The moments are taken about the origin, so an atom away from it has the
// moment position times overlap, and the external potential acts at its
// position; the same atom at the origin has none.
TEST(AtomicOneElectron, MomentsOfAnAtomAwayFromTheOriginIncludeItsPosition) {
  const std::array<double, 3> position{0.3, -1.2, 2.5};
  const std::vector<AtomFunction> basis{{0, 1.0, 0}, {1, 0.7, 0}, {1, 0.5, 3}};
  CaseStorage centred = atom_case(1.0, basis, 1);
  CaseStorage moved = atom_case(1.0, basis, 1, position);
  moved.input.external_potential = {0.01, -0.02, 0.05};
  run_one_electron(centred);
  run_one_electron(moved);

  for (int i = 1; i <= 3; ++i) {
    for (int j = i; j <= 3; ++j) {
      const double S = centred.integrals.overlap_matrix(i, j);
      EXPECT_DOUBLE_EQ(moved.integrals.dipole_x_matrix(i, j), centred.integrals.dipole_x_matrix(i, j) + 0.3 * S)
          << i << " " << j;
      EXPECT_DOUBLE_EQ(moved.integrals.dipole_y_matrix(i, j), centred.integrals.dipole_y_matrix(i, j) - 1.2 * S)
          << i << " " << j;
      EXPECT_DOUBLE_EQ(moved.integrals.dipole_z_matrix(i, j), centred.integrals.dipole_z_matrix(i, j) + 2.5 * S)
          << i << " " << j;
      EXPECT_DOUBLE_EQ(moved.integrals.core_hamiltonian(i, j),
                       centred.integrals.core_hamiltonian(i, j) - 0.01 * moved.integrals.dipole_x_matrix(i, j) +
                           0.02 * moved.integrals.dipole_y_matrix(i, j) - 0.05 * moved.integrals.dipole_z_matrix(i, j))
          << i << " " << j;
      EXPECT_DOUBLE_EQ(moved.integrals.attraction_matrix(i, j), centred.integrals.attraction_matrix(i, j))
          << i << " " << j;
    }
  }
  EXPECT_NEAR(moved.integrals.dipole_x_matrix(1, 1), 0.3, closed_form_tolerance);
  EXPECT_NEAR(moved.integrals.dipole_z_matrix(1, 1), 2.5, closed_form_tolerance);
  // Functions of different angular codes: no overlap, kinetic energy or
  // attraction; only the external potential couples them.
  EXPECT_EQ(moved.integrals.overlap_matrix(1, 3), 0.0);
  EXPECT_EQ(moved.integrals.kinetic_matrix(1, 3), 0.0);
  EXPECT_EQ(moved.integrals.attraction_matrix(1, 3), 0.0);
  EXPECT_DOUBLE_EQ(moved.integrals.core_hamiltonian(1, 3), -0.05 * moved.integrals.dipole_z_matrix(1, 3));
}

}  // namespace
}  // namespace kalp
