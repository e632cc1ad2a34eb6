// The horizontal recurrence is an identity of polynomials: fed the values
// of (x - T)^e at a point in place of integrals, it must give those of
// (x - A)^a (x - B)^b there, whichever shell carries the higher l.
#include "engine/integrals/gaussian/horizontal_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kalp {
namespace {

double power(const std::array<double, 3>& r, const std::array<double, 3>& centre, const Monomial& m) {
  double value = 1.0;
  for (std::size_t x = 0; x < 3; ++x) value *= std::pow(r[x] - centre[x], m[x]);
  return value;
}

TEST(HorizontalTransfer, GivesTheProductsOfBothCentresFromThoseOfOne) {
  const std::array<double, 3> r{0.7, -1.3, 0.4}, A{0.3, -1.2, 0.9}, B{-1.1, 0.4, -0.5};
  struct Case {
    int la, lb;
    bool one_centre;
  };
  for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 2, false}, Case{2, 1, false}, Case{1, 3, false},
                        Case{3, 3, false}, Case{2, 3, true}, Case{3, 1, true}}) {
    const std::array<double, 3>& b_centre = c.one_centre ? A : B;
    const HorizontalTransfer transfer(c.la, c.lb, A, b_centre, c.one_centre);
    const std::array<double, 3>& T = c.la >= c.lb ? A : b_centre;
    std::vector<double> in;
    for (const Monomial& e : transfer.transferred()) in.push_back(power(r, T, e));
    const std::vector<Monomial> ma = cartesian_monomials(c.la), mb = cartesian_monomials(c.lb);
    std::vector<double> out(ma.size() * mb.size()), scratch;
    transfer.apply(in.data(), 1, out.data(), 1, scratch);
    for (std::size_t i = 0; i < ma.size(); ++i)
      for (std::size_t j = 0; j < mb.size(); ++j) {
        const double expected = power(r, A, ma[i]) * power(r, b_centre, mb[j]);
        EXPECT_NEAR(out[i * mb.size() + j], expected, 1e-13 * (1.0 + std::fabs(expected)))
            << "la " << c.la << " lb " << c.lb << (c.one_centre ? " on one centre" : "") << ", pair " << i << " " << j;
      }
  }
}

}  // namespace
}  // namespace kalp
