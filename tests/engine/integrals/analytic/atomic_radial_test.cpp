#include "engine/integrals/analytic/atomic_radial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kalp {
namespace {

// The double integral of R1^(N1+2) exp(-A1 R1) R2^(N2+2) exp(-A2 R2)
// r<^k / r>^(k+1), as exact fractions from symbolic integration of the two
// regions r2 < r1 and r1 < r2. The rows with one tight and one diffuse pair
// at high k are those where the product of full moments minus an incomplete
// gamma sum loses every digit.
TEST(RadialTwoElectronIntegral, MatchesExactFractionsForTightAndDiffusePairs) {
  struct Row {
    int N1;
    double A1;
    int N2;
    double A2;
    int k;
    double exact;
  };
  const Row rows[] = {
      {0, 2.0, 0, 2.0, 0, 5.0 / 128.0},
      {2, 1.0, 2, 1.0, 2, 405.0 / 8.0},
      {4, 1.5, 2, 2.5, 1, 440987.0 / 345600.0},
      {6, 0.5, 6, 0.5, 0, 21404810649600.0},
      {2, 20.0, 2, 0.5, 2, 2166912.0 / 973771369405.0},
      {4, 30.0, 4, 0.25, 4, 265864649637888.0 / 81402749386839761113321.0},
      {3, 64.0, 5, 0.125, 3, 439762255410374901760.0 / 7994770427517689736121843377.0},
      {6, 40.0, 6, 0.5, 6, 55847374815232.0 / 174449211009120179071170507.0},
      {5, 100.0, 6, 100.0, 5, 168399.0 / 2560000000000000000000000000000.0},
  };
  for (const Row& row : rows) {
    // A sum of at most a dozen positive terms, each a few roundings off.
    const double tolerance = 2e-15 * row.exact;
    const double value = radial_two_electron_integral(row.N1, row.A1, row.N2, row.A2, row.k);
    EXPECT_NEAR(value, row.exact, tolerance)
        << row.N1 << " " << row.A1 << " " << row.N2 << " " << row.A2 << " k=" << row.k;
    EXPECT_EQ(radial_two_electron_integral(row.N2, row.A2, row.N1, row.A1, row.k), value) << "pairs exchanged";
  }
}

TEST(RadialFactors, NormaliseAndIntegratePowers) {
  // 1s of exponent 1: N^2 = 4; 3d of exponent 1/2: N^2 = 1/720.
  EXPECT_DOUBLE_EQ(radial_normalisation(0, 1.0), 2.0);
  EXPECT_DOUBLE_EQ(radial_normalisation(2, 0.5), 1.0 / std::sqrt(720.0));
  EXPECT_DOUBLE_EQ(radial_moment(0, 2.0), 0.5);
  EXPECT_DOUBLE_EQ(radial_moment(5, 0.5), 120.0 * 64.0);
}

}  // namespace
}  // namespace kalp
