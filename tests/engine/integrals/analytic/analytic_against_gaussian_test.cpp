// The analytic and the Gaussian method on one atom: every angular code must
// be the same function in both, so that a field along x, y or z couples the
// same pairs and the two-electron integrals of mixed codes agree. The
// Gaussian method has been checked against psi4 elsewhere; here it stands
// for the Slater functions to within its expansion's error.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/common/packed_indices.h"
#include "engine/integrals/analytic/atomic_integrals.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"
#include "tests/engine/integrals/analytic/atom_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::atom_case;
using test_support::AtomFunction;

CaseStorage analytic_integrals(CaseStorage storage) {
  IntegralProgress progress;
  test_support::RecordingSink console;
  atomic_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console);
  return storage;
}

// Each function at `gaussians`, or at its table's largest count when the
// table holds fewer.
CaseStorage gaussian_integrals(CaseStorage storage, int gaussians) {
  storage.integrals.method = IntegralMethod::gaussian;
  storage.integrals.gaussians_per_function = gaussians;
  IntegralProgress progress;
  test_support::RecordingSink console;
  gaussian_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console,
      GaussianCountRule::lowered_to_each_orbital);
  return storage;
}

// 1s, then codes 1 to 15 at their lowest n (2p, 3d, 4f), each exponent its own.
std::vector<AtomFunction> every_code() {
  std::vector<AtomFunction> basis{{0, 2.3, 0}};
  for (int code = 1; code < angular_code_count; ++code)
    basis.push_back({static_cast<double>(angular_l(code)), 0.9 + 0.05 * code, code});
  return basis;
}

std::string codes_of(const CaseStorage& storage, std::initializer_list<PackedIndex> functions) {
  std::string text = "codes";
  for (const PackedIndex i : functions)
    text += " " + std::to_string(storage.input.function(static_cast<int>(i)).angular_code);
  return text;
}

// At the largest counts of the tables the one-electron matrices of the two
// methods differ by 9e-10 at most.
TEST(AnalyticAgainstGaussian, EveryCodeCouplesToTheSameFunctionsInAFieldAlongEachAxis) {
  std::vector<AtomFunction> basis = every_code();
  basis.push_back({1, 1.1, 0});  // a 2s beside the 1s
  constexpr double expansion_error = 1e-8;
  using Matrix = PackedSymmetricMatrix IntegralSet::*;
  const std::array<std::pair<const char*, Matrix>, 6> matrices{{{"H", &IntegralSet::core_hamiltonian},
                                                                {"X", &IntegralSet::dipole_x_matrix},
                                                                {"Y", &IntegralSet::dipole_y_matrix},
                                                                {"Z", &IntegralSet::dipole_z_matrix},
                                                                {"S", &IntegralSet::overlap_matrix},
                                                                {"V", &IntegralSet::attraction_matrix}}};
  for (const std::size_t axis : {0u, 1u, 2u}) {
    CaseStorage atom = atom_case(4.0, basis, 1);
    atom.input.external_potential[axis] = 0.05;
    const CaseStorage analytic = analytic_integrals(atom);
    const CaseStorage gaussian = gaussian_integrals(atom, 30);
    for (int i = 1; i <= atom.input.basis_count(); ++i)
      for (int j = i; j <= atom.input.basis_count(); ++j)
        for (const auto& [letter, matrix] : matrices)
          EXPECT_NEAR((analytic.integrals.*matrix)(i, j), (gaussian.integrals.*matrix)(i, j), expansion_error)
              << letter << " with the field along "
              << "xyz"[axis] << ", " << codes_of(atom, {i, j});
  }
}

// Six Gaussians a function keep the whole list quick; their expansion's
// error is 7e-6 at most here, where a function taken for another shifts
// integrals of 0.02 and more.
TEST(AnalyticAgainstGaussian, TwoElectronIntegralsOfEveryCodeAgree) {
  const CaseStorage atom = atom_case(4.0, every_code(), 2);
  const CaseStorage analytic = analytic_integrals(atom);
  const CaseStorage gaussian = gaussian_integrals(atom, 6);
  for (PackedIndex s = 1; s <= atom.input.two_electron_length(); ++s) {
    const IndexQuartet q = split_two_electron_index(s);
    EXPECT_NEAR(analytic.integrals.two_electron(s), gaussian.integrals.two_electron(s), 1e-5)
        << codes_of(atom, {q.a, q.b, q.c, q.d});
  }
}

}  // namespace
}  // namespace kalp
