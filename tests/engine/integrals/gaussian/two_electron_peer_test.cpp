// Two-electron integrals over d and f functions on centres off every axis
// against psi4's, every one of them: the tables beside this file are the
// output of tools/reference/gaussian_psi4_two_electron.py (psi4 1.3.2,
// Debian's, run by hand), which maps psi4's order of a shell onto kalp's
// and checks that its signs are kalp's. In the first case one Gaussian per
// function, from the pinned entries of the tables, so that a refit leaves
// the values valid; in the second a d and an f of 12 Gaussians each, whose
// diffuse primitives the screening must not drop (a refit of those two
// expansions calls for the script again).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/common/packed_indices.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"
#include "tests/engine/integrals/gaussian/molecule_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

// A 3d on A (1-5), a 4f on B (6-12), a 2p on C (13-15).
CaseStorage d_f_p_on_three_centres() {
  const std::array<double, 3> A{0.1, -0.2, 0.3}, B{1.3, 0.4, -0.9}, C{-0.8, 1.1, 0.6};
  std::vector<test_support::MoleculeFunction> functions;
  for (int code = 4; code <= 8; ++code) functions.push_back({2, 1.4, 0, code, A});
  for (int code = 9; code <= 15; ++code) functions.push_back({3, 1.5, 0, code, B});
  for (int code = 1; code <= 3; ++code) functions.push_back({1, 1.3, 0, code, C});
  return test_support::molecule_case(
      {{1, A[0], A[1], A[2], 2.0}, {2, B[0], B[1], B[2], 2.0}, {3, C[0], C[1], C[2], 2.0}}, functions, 1, 2);
}

// A diffuse 3d on A (1-5), a 4f on B (6-12), 12 Gaussians each.
CaseStorage contracted_d_f_on_two_centres() {
  const std::array<double, 3> A{0.1, -0.2, 0.3}, B{1.3, 0.4, -0.9};
  std::vector<test_support::MoleculeFunction> functions;
  for (int code = 4; code <= 8; ++code) functions.push_back({2, 0.7, 0, code, A});
  for (int code = 9; code <= 15; ++code) functions.push_back({3, 1.35, 0, code, B});
  return test_support::molecule_case({{1, A[0], A[1], A[2], 2.0}, {2, B[0], B[1], B[2], 2.0}}, functions, 12, 2);
}

struct PeerCase {
  const char* table;
  CaseStorage (*storage)();
  double tolerance;  // about ten times the worst difference measured
};

// The worst differences measured are 8.3e-16 and 4.1e-15, on integrals up
// to 0.39 and 0.19.
const PeerCase peer_cases[] = {{"psi4_two_electron_d_f.txt", d_f_p_on_three_centres, 1e-14},
                               {"psi4_two_electron_contracted.txt", contracted_d_f_on_two_centres, 4e-14}};

TEST(GaussianPeer, TwoElectronIntegralsOverDAndFAgreeWithPsi4) {
  for (const PeerCase& c : peer_cases) {
    CaseStorage storage = c.storage();
    IntegralProgress progress;
    test_support::RecordingSink console;
    gaussian_integrals_driver(
        storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console,
        GaussianCountRule::as_given);

    std::ifstream table(std::string(PROJECT_SOURCE_DIR "/tests/engine/integrals/gaussian/") + c.table);
    ASSERT_TRUE(table) << c.table << " is missing";
    PackedIndex compared = 0;
    double largest = 0.0;
    for (std::string line; std::getline(table, line);) {
      if (line.starts_with("#")) continue;
      std::istringstream fields(line);
      int i = 0, j = 0, k = 0, l = 0;
      double psi4 = 0.0;
      ASSERT_TRUE(fields >> i >> j >> k >> l >> psi4) << c.table << ": " << line;
      const double kalp = storage.integrals.two_electron(two_electron_index(i, j, k, l));
      EXPECT_NEAR(kalp, psi4, c.tolerance) << c.table << ": (" << i << " " << j << "|" << k << " " << l << ")";
      largest = std::max(largest, std::fabs(psi4));
      ++compared;
    }
    EXPECT_EQ(compared, storage.input.two_electron_length()) << c.table << ": every integral";
    EXPECT_GT(largest, 0.1) << c.table;
  }
}

}  // namespace
}  // namespace kalp
