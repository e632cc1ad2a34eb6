#include <gtest/gtest.h>

#include <cmath>

#include "engine/integrals/analytic/atomic_integrals.h"
#include "tests/engine/integrals/analytic/atom_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::atom_case;

// Slater-Condon parameters of unit-normalised Slater functions R^n exp(-z R):
// F^k scales with z; 1s: F0 = 5/8; 2p (n = 1): F0 = 93/256, F2 = 45/256;
// 3d (n = 2): F0 = 793/3072, F2 = 2093/15360, F4 = 91/1024 (all at z = 1).
// Hydrogen's 2p (z = 1/2) has the familiar F0 = 93/512, F2 = 45/512.
constexpr double F0_2p = 93.0 / 512.0, F2_2p = 45.0 / 512.0;                               // z = 1/2
constexpr double F0_3d = 793.0 / 6144.0, F2_3d = 2093.0 / 30720.0, F4_3d = 91.0 / 2048.0;  // z = 1/2

class AtomicTwoElectron : public ::testing::Test {
 protected:
  // 1: 1s z=3/2; 2-4: 2p z=1 (Pz, code 1, code 2); 5-8: 3d z=1/2 (codes 8, 5,
  // 6, 4); 9-11: 4f z=1 (codes 15, 12, 9); 12: 2s z=1; 13-14: 2p z=1/2 (Pz,
  // code 1).
  static void SetUpTestSuite() {
    storage_ = new CaseStorage(atom_case(2.0,
                                         {{0, 1.5, 0},
                                          {1, 1.0, 3},
                                          {1, 1.0, 1},
                                          {1, 1.0, 2},
                                          {2, 0.5, 8},
                                          {2, 0.5, 5},
                                          {2, 0.5, 6},
                                          {2, 0.5, 4},
                                          {3, 1.0, 15},
                                          {3, 1.0, 12},
                                          {3, 1.0, 9},
                                          {1, 1.0, 0},
                                          {1, 0.5, 3},
                                          {1, 0.5, 1}},
                                         2));
    IntegralProgress progress;
    test_support::RecordingSink console;
    atomic_integrals_driver(
        storage_->input, storage_->integrals, storage_->case_number, progress, [](const IntegralProgress&) {}, console);
  }
  static void TearDownTestSuite() { delete storage_; }
  static double integral(int i, int j, int k, int l) {
    return storage_->integrals.two_electron(two_electron_index(i, j, k, l));
  }
  static CaseStorage* storage_;
};
CaseStorage* AtomicTwoElectron::storage_ = nullptr;

// Condon-Shortley relations for p and d shells: (pz pz|pz pz) = F0 + 4/25 F2,
// (pz pz|px px) = F0 - 2/25 F2, (pz px|pz px) = 3/25 F2, and for every real
// d function (dd|dd) = F0 + 4/49 F2 + 36/441 F4.
TEST_F(AtomicTwoElectron, MatchesSlaterCondonParametersOfOneShell) {
  struct Row {
    int i, j, k, l;
    double exact;
  };
  const Row rows[] = {
      {1, 1, 1, 1, 5.0 / 8.0 * 1.5},
      {13, 13, 13, 13, F0_2p + 4.0 / 25.0 * F2_2p},
      {14, 14, 14, 14, F0_2p + 4.0 / 25.0 * F2_2p},
      {13, 13, 14, 14, F0_2p - 2.0 / 25.0 * F2_2p},
      {13, 14, 13, 14, 3.0 / 25.0 * F2_2p},
      {2, 2, 2, 2, 2 * (F0_2p + 4.0 / 25.0 * F2_2p)},
      {5, 5, 5, 5, F0_3d + 4.0 / 49.0 * F2_3d + 36.0 / 441.0 * F4_3d},
      {6, 6, 6, 6, F0_3d + 4.0 / 49.0 * F2_3d + 36.0 / 441.0 * F4_3d},
      {7, 7, 7, 7, F0_3d + 4.0 / 49.0 * F2_3d + 36.0 / 441.0 * F4_3d},
      {8, 8, 8, 8, F0_3d + 4.0 / 49.0 * F2_3d + 36.0 / 441.0 * F4_3d},
  };
  for (const Row& row : rows) {
    // A few dozen terms of order 1.
    EXPECT_NEAR(integral(row.i, row.j, row.k, row.l), row.exact, 1e-14 * row.exact)
        << "(" << row.i << " " << row.j << "|" << row.k << " " << row.l << ")";
  }
}

// Exact values from symbolic integration over the real harmonics
// (sympy real_gaunt, its Z_{l,-m} being the function of code (l, m)) and
// the radial double integral; the last rows depend on the sign of every
// function.
TEST_F(AtomicTwoElectron, MatchesExactValuesAcrossShells) {
  struct Row {
    int i, j, k, l;
    double exact;
  };
  const Row rows[] = {
      {2, 2, 3, 3, 447.0 / 1280.0},
      {2, 3, 2, 3, 27.0 / 1280.0},
      {3, 4, 3, 4, 27.0 / 1280.0},
      {1, 1, 2, 2, 2949.0 / 6250.0},
      {1, 2, 1, 2, 4032.0 / 78125.0},
      {12, 1, 12, 1, 19008.0 / 78125.0},
      {5, 5, 6, 6, 26689.0 / 215040.0},
      {5, 6, 5, 6, 507.0 / 71680.0},
      {6, 7, 6, 7, 3991.0 / 645120.0},
      {7, 8, 7, 8, 3991.0 / 645120.0},
      {2, 5, 2, 5, 195712.0 / 18600435.0},
      {3, 7, 3, 7, 5632.0 / 688905.0},
      {4, 7, 4, 7, 1408.0 / 1240029.0},
      {2, 2, 5, 5, 696443.0 / 4133430.0},
      {9, 9, 9, 9, 84397163.0 / 393609216.0},
      {10, 10, 10, 10, 3915151.0 / 18743296.0},
      {9, 10, 9, 10, 4686169.0 / 393609216.0},
      {2, 9, 2, 9, 98657.0 / 6451200.0},
      {5, 9, 5, 9, 432831488.0 / 16572987585.0},
      {1, 9, 1, 9, 304128.0 / 341796875.0},
      {1, 2, 3, 7, 2621.0 * std::sqrt(2.0) / 345600.0},
      {1, 5, 3, 3, -27.0 * std::sqrt(6.0) / 40960.0},
      {2, 3, 7, 1, 81.0 * std::sqrt(2.0) / 40960.0},
      {6, 9, 10, 1, -8123.0 * std::sqrt(30.0) / 58060800.0},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(integral(row.i, row.j, row.k, row.l), row.exact, 1e-14 * std::fabs(row.exact))
        << "(" << row.i << " " << row.j << "|" << row.k << " " << row.l << ")";
  }
}

TEST_F(AtomicTwoElectron, VanishesBySymmetry) {
  // No common multipole order: exactly zero.
  EXPECT_EQ(integral(1, 1, 1, 3), 0.0);
  EXPECT_EQ(integral(1, 12, 2, 5), 0.0);
  // Common orders whose angular factors cancel: zero but for rounding of
  // coefficients of order 1.
  struct Row {
    int i, j, k, l;
  };
  for (const Row& row : {Row{4, 8, 1, 8}, Row{2, 7, 3, 9}, Row{5, 8, 6, 4}}) {
    EXPECT_NEAR(integral(row.i, row.j, row.k, row.l), 0.0, 1e-16)
        << "(" << row.i << " " << row.j << "|" << row.k << " " << row.l << ")";
  }
}

}  // namespace
}  // namespace kalp
