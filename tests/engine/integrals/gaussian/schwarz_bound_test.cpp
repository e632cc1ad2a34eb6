#include "engine/integrals/gaussian/schwarz_bound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/integrals/gaussian/shell_quartet.h"

namespace kalp {
namespace {

// One primitive quartet: the product of its pairs' bounds must hold every
// component of its block, for tight and diffuse exponents of every l up to
// f, on one centre and on several; and a pair with itself reaches its
// bound, which is thus no looser than it must be.
TEST(SchwarzBound, BoundsEveryComponentOfAPrimitiveQuartet) {
  const std::array<double, 3> A{0.0, 0.0, 0.0}, B{0.3, -1.2, 0.9}, C{-1.1, 0.4, -0.5};
  struct Side {
    int la, lb;
    GaussianPrimitive a, b;
    std::array<double, 3> centre_a, centre_b;
  };
  struct Quartet {
    Side bra, ket;
  };
  const GaussianPrimitive diffuse{0.02, 0.3}, tight{40.0, 1.7}, middle{0.9, -0.6};
  const std::vector<Quartet> quartets{
      {{3, 3, diffuse, diffuse, A, A}, {0, 0, tight, tight, A, A}},
      {{3, 3, diffuse, diffuse, A, A}, {3, 3, diffuse, middle, A, A}},
      {{3, 2, diffuse, tight, A, B}, {2, 3, middle, diffuse, C, A}},
      {{2, 2, diffuse, diffuse, B, B}, {1, 0, tight, diffuse, A, C}},
      {{3, 1, middle, diffuse, A, C}, {3, 3, diffuse, diffuse, B, B}},
      {{0, 0, tight, diffuse, A, B}, {0, 0, diffuse, middle, C, C}},
  };
  for (const Quartet& q : quartets) {
    const auto shell = [](int l, const GaussianPrimitive& g, const std::array<double, 3>& centre) {
      return GaussianShell{l, centre, {g}};
    };
    const GaussianShell a = shell(q.bra.la, q.bra.a, q.bra.centre_a), b = shell(q.bra.lb, q.bra.b, q.bra.centre_b);
    const GaussianShell c = shell(q.ket.la, q.ket.a, q.ket.centre_a), d = shell(q.ket.lb, q.ket.b, q.ket.centre_b);
    const ShellPair bra = screened_shell_pair(a, b), ket = screened_shell_pair(c, d);
    const double bound = bra.primitives.front().bound * ket.primitives.front().bound;
    const ShellQuartetBlock block = shell_quartet_integrals(bra, ket, 0.0);
    const ShellQuartetBlock bra_self = shell_quartet_integrals(bra, bra, 0.0);
    double largest = 0.0, largest_self = 0.0;
    for (int m1 = -a.l; m1 <= a.l; ++m1)
      for (int m2 = -b.l; m2 <= b.l; ++m2) {
        largest_self = std::max(largest_self, std::fabs(bra_self(m1, m2, m1, m2)));
        for (int m3 = -c.l; m3 <= c.l; ++m3)
          for (int m4 = -d.l; m4 <= d.l; ++m4) largest = std::max(largest, std::fabs(block(m1, m2, m3, m4)));
      }
    const std::string where =
        "(" + std::to_string(a.l) + std::to_string(b.l) + "|" + std::to_string(c.l) + std::to_string(d.l) + ")";
    EXPECT_GT(largest, 0.0) << where;
    EXPECT_LE(largest, bound * (1.0 + 1e-12)) << where;
    EXPECT_NEAR(largest_self, bra.primitives.front().bound * bra.primitives.front().bound, 1e-12 * largest_self)
        << where;
  }
}

}  // namespace
}  // namespace kalp
