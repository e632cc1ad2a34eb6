#include "engine/integrals/gaussian/shell_quartet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/integrals/gaussian/schwarz_bound.h"

namespace kalp {
namespace {

GaussianShell shell(int l, std::array<double, 3> centre) { return {l, centre, {{4.1, 0.3}, {1.2, 0.5}, {0.35, 0.4}}}; }

// A ket on one centre is summed over its primitive pairs before its
// Hermite terms are added; moving one of its shells a hundred-millionth of
// a bohr sends it down the general road. The two must agree to what the
// move changes.
TEST(ShellQuartet, KetOnOneCentreAgreesWithTheGeneralRoad) {
  const std::array<double, 3> A{0.0, 0.0, 0.0}, B{0.3, -1.2, 0.9}, C{-1.1, 0.4, -0.5};
  const ShellPair bra = screened_shell_pair(shell(2, B), shell(1, C));
  const ShellPair one_centre = screened_shell_pair(shell(3, A), shell(2, A));
  const ShellPair moved = screened_shell_pair(shell(3, A), shell(2, {1e-8, 0.0, 0.0}));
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
  EXPECT_LT(worst, 1e-7 * largest);  // measured 3.9e-8
}

// The 4-wide unit takes the four lanes in one operation, the 2-wide one in
// two; each lane's operations are the same, so the integral file does not
// depend on the processor. Every road is taken: a ket summed on one centre,
// the general road with several terms per function, a lone s, and a last
// group of lanes part empty (five primitives a shell).
TEST(ShellQuartet, EitherVectorUnitGivesTheSameBits) {
  if (!vector_unit_available(VectorUnit::avx2)) GTEST_SKIP() << "this processor has no AVX2";
  const std::array<double, 3> A{0.0, 0.0, 0.0}, B{0.3, -1.2, 0.9}, C{-1.1, 0.4, -0.5};
  const auto five = [](int l, std::array<double, 3> centre) {
    return GaussianShell{l, centre, {{9.0, 0.1}, {4.1, 0.3}, {1.2, 0.5}, {0.35, 0.4}, {0.11, 0.2}}};
  };
  struct Quartet {
    int la, lb, lc, ld;
    std::array<double, 3> a, b, c, d;
  };
  const std::vector<Quartet> quartets{{2, 1, 3, 2, B, C, A, A},
                                      {3, 2, 2, 1, A, B, C, A},
                                      {1, 0, 0, 0, A, B, C, C},
                                      {3, 3, 3, 3, A, A, B, C},
                                      {0, 0, 1, 1, A, B, B, C}};
  for (const Quartet& q : quartets) {
    const ShellPair bra = screened_shell_pair(five(q.la, q.a), five(q.lb, q.b));
    const ShellPair ket = screened_shell_pair(five(q.lc, q.c), five(q.ld, q.d));
    const ShellQuartetBlock narrow = shell_quartet_integrals(bra, ket, 1e-15, VectorUnit::sse2);
    const ShellQuartetBlock wide = shell_quartet_integrals(bra, ket, 1e-15, VectorUnit::avx2);
    int differing = 0;
    for (int m1 = -q.la; m1 <= q.la; ++m1)
      for (int m2 = -q.lb; m2 <= q.lb; ++m2)
        for (int m3 = -q.lc; m3 <= q.lc; ++m3)
          for (int m4 = -q.ld; m4 <= q.ld; ++m4)
            differing += std::bit_cast<std::uint64_t>(narrow(m1, m2, m3, m4)) !=
                         std::bit_cast<std::uint64_t>(wide(m1, m2, m3, m4));
    EXPECT_EQ(differing, 0) << "(" << q.la << q.lb << "|" << q.lc << q.ld << ")";
  }
}

}  // namespace
}  // namespace kalp
