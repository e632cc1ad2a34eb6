#include "engine/integrals/gaussian/shell_quartet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kalp {
namespace {

GaussianShell shell(int l, std::array<double, 3> centre) {
  return {l, centre, {{4.1, 0.3}, {1.2, 0.5}, {0.35, 0.4}}};
}

// A ket on one centre is summed over its primitive pairs before its
// Hermite terms are added; moving one of its shells a hundred-millionth of
// a bohr sends it down the general road. The two must agree to what the
// move changes.
TEST(ShellQuartet, KetOnOneCentreAgreesWithTheGeneralRoad) {
  const std::array<double, 3> A{0.0, 0.0, 0.0}, B{0.3, -1.2, 0.9}, C{-1.1, 0.4, -0.5};
  const ShellPair bra = make_shell_pair(shell(2, B), shell(1, C));
  const ShellPair one_centre = make_shell_pair(shell(3, A), shell(2, A));
  const ShellPair moved = make_shell_pair(shell(3, A), shell(2, {1e-8, 0.0, 0.0}));
  ASSERT_TRUE(one_centre.one_centre);
  ASSERT_FALSE(moved.one_centre);
  const ShellQuartetBlock summed = shell_quartet_integrals(bra, one_centre, 0.0);
  const ShellQuartetBlock general = shell_quartet_integrals(bra, moved, 0.0);
  double largest = 0.0, worst = 0.0;
  for (int m1 = -2; m1 <= 2; ++m1)
    for (int m2 = -1; m2 <= 1; ++m2)
      for (int m3 = -3; m3 <= 3; ++m3)
        for (int m4 = -2; m4 <= 2; ++m4) {
          largest = std::max(largest, std::fabs(summed(m1, m2, m3, m4)));
          worst = std::max(worst, std::fabs(summed(m1, m2, m3, m4) - general(m1, m2, m3, m4)));
        }
  EXPECT_GT(largest, 1e-3);
  EXPECT_LT(worst, 1e-6 * largest);
}

}  // namespace
}  // namespace kalp
