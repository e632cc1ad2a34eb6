// The STO-nG tables: their shape, the entries the engine has always carried,
// the quality of every fit, and the dispatcher's choices and refusals.
#include "engine/common/gauss_legendre.h"
#include "engine/integrals/gaussian/sto_ng_expansion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "tests/support/messages.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::message_of;
using test_support::RecordingSink;

// Searches sto_ng_tables by label. An unknown label throws, so a mistyped label stops the test
// instead of picking a table.
const StoNgTable& table(const std::string& label) {
  for (const StoNgTable& t : sto_ng_tables)
    if (t.label == label) return t;
  throw std::invalid_argument(label);
}

// Each table stores every expansion from first_count to last_count back to back. Its pair count is
// therefore the sum of those counts: 1s from 1 to 30 holds 30*31/2 = 465, and 6s from 2 to 18
// holds 171 - 1 = 170.
TEST(StoNgTables, HoldEveryAdmittedCountOfTheTwentyEightOrbitals) {
  struct Row {
    const char* label;
    int N, l, first, last, pairs;
  };
  const Row rows[] = {
      {"1s", 1, 0, 1, 30, 465}, {"2s", 2, 0, 1, 27, 378}, {"3s", 3, 0, 1, 25, 325}, {"4s", 4, 0, 1, 25, 325},
      {"5s", 5, 0, 1, 21, 231}, {"6s", 6, 0, 2, 18, 170}, {"7s", 7, 0, 2, 10, 54},  {"2p", 2, 1, 1, 23, 276},
      {"3p", 3, 1, 1, 19, 190}, {"4p", 4, 1, 1, 15, 120}, {"5p", 5, 1, 1, 18, 171}, {"6p", 6, 1, 2, 13, 90},
      {"7p", 7, 1, 2, 14, 104}, {"3d", 3, 2, 1, 19, 190}, {"4d", 4, 2, 1, 17, 153}, {"5d", 5, 2, 1, 15, 120},
      {"6d", 6, 2, 2, 14, 104}, {"7d", 7, 2, 2, 12, 77},  {"4f", 4, 3, 1, 18, 171}, {"5f", 5, 3, 1, 17, 153},
      {"6f", 6, 3, 2, 15, 119}, {"7f", 7, 3, 2, 12, 77},  {"5g", 5, 4, 2, 16, 135}, {"6g", 6, 4, 2, 15, 119},
      {"7g", 7, 4, 2, 14, 104}, {"6h", 6, 5, 2, 11, 65},  {"7h", 7, 5, 2, 10, 54},  {"7i", 7, 6, 2, 10, 54},
  };
  // Rows are matched by position, so the tables must stay in this order.
  ASSERT_EQ(std::size(rows), sto_ng_tables.size());
  std::size_t total = 0;
  for (std::size_t k = 0; k < sto_ng_tables.size(); ++k) {
    const StoNgTable& t = sto_ng_tables[k];
    const Row& row = rows[k];
    EXPECT_EQ(std::string(t.label), row.label);
    EXPECT_EQ(t.N, row.N) << row.label;
    EXPECT_EQ(t.l, row.l) << row.label;
    EXPECT_EQ(t.first_count, row.first) << row.label;
    EXPECT_EQ(t.last_count, row.last) << row.label;
    // Only the first two tables, 1s and 2s, store square roots.
    EXPECT_EQ(t.stores_square_roots, k < 2) << row.label;
    EXPECT_EQ(t.exponents.size(), static_cast<std::size_t>(row.pairs)) << row.label;
    EXPECT_EQ(t.coefficients.size(), static_cast<std::size_t>(row.pairs)) << row.label;
    total += t.exponents.size();
  }
  EXPECT_EQ(total, 4594u);
}

TEST(StoNgTables, GiveTheEntriesTheEngineHasAlwaysCarried) {
  struct Expected {
    const char* label;
    int count;
    std::vector<StoNgPair> pairs;
  };
  const Expected expected[] = {
      {"1s", 1, {{0.2709498091, 0.474407630363151}}},
      {"1s", 3, {{2.227660583, 0.3554245851}, {0.4057711562, 0.3437511848}, {0.1098175104, 0.1071322296}}},
      {"2s", 1, {{0.1012151084, 0.392626550411945}}},
      {"2p", 1, {{0.1759666885, 0.287940729560632}}},
      {"3d", 1, {{0.1302270363, 0.174709963995547}}},
      {"4f", 1, {{0.1033434062, 0.105991705275029}}},
      {"6s", 2, {{0.0691608609114909, -69.9603581397471}, {0.0261889932850402, 63.8657000554204}}},
  };
  for (const Expected& e : expected) {
    // Each expected list has exactly count pairs. For example, 6s with 2 returns its two pairs
    // with coefficients of opposite sign.
    const std::vector<StoNgPair> pairs = sto_ng_expansion(table(e.label), e.count);
    ASSERT_EQ(pairs.size(), e.pairs.size()) << e.label;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      // 1s and 2s keep square roots, so their exponents come back squared.
      EXPECT_NEAR(pairs[k].exponent, e.pairs[k].exponent, 1e-9 * e.pairs[k].exponent) << e.label << " " << k;
      // Coefficients must come back bit for bit as stored, with no rescaling.
      EXPECT_EQ(pairs[k].coefficient, e.pairs[k].coefficient) << e.label << " " << k;
    }
  }
  // These are raw stored values. 0.5205^2 gives the 0.27095 exponent of 1s with one Gaussian.
  // Index 3 is the first pair of the three-Gaussian expansion, since counts 1 and 2 take indices 0
  // to 2, and 1.4925^2 gives its 2.2277.
  EXPECT_EQ(table("1s").exponents[0], 0.520528394134268);
  EXPECT_EQ(table("1s").exponents[3], 1.492534952);
}

// ||f - g|| / ||f|| over all space for f = r^(N-1) e^-r and g the
// expansion, integrating (f - g)^2 r^2 directly so that tiny errors are not
// lost to cancellation: geometric panels near the origin for the tight
// Gaussians, unit panels out to r = 120.
double relative_rms_error(const StoNgTable& t, int count) {
  // Static, so the 20-point rule is built once for the many calls of the fit test.
  static const kalp::QuadratureRule rule = kalp::gauss_legendre(20);
  const std::vector<StoNgPair> pairs = sto_ng_expansion(t, count);
  // Both functions are left unnormalised. This is why the result is divided by the Slater norm
  // below.
  const auto f = [&](double r) { return std::pow(r, t.N - 1) * std::exp(-r); };
  const auto g = [&](double r) {
    double sum = 0.0;
    for (const StoNgPair& p : pairs) sum += p.coefficient * std::pow(r, t.l) * std::exp(-p.exponent * r * r);
    return sum;
  };
  std::vector<double> edges{0.0};
  // Geometric edges start at 1e-5 and grow by 1.5 while below 1, about thirty panels. With the
  // first panel from 0, they resolve the tight Gaussians near the origin.
  for (double e = 1e-5; e < 1.0; e *= 1.5) edges.push_back(e);
  for (double e = 1.0; e <= 120.0; e += 1.0) edges.push_back(e);
  double residual = 0.0;
  for (std::size_t p = 0; p + 1 < edges.size(); ++p) {
    // Maps the Gauss-Legendre nodes on [-1, 1] onto the panel; half is the Jacobian of that map.
    const double mid = (edges[p] + edges[p + 1]) / 2, half = (edges[p + 1] - edges[p]) / 2;
    for (std::size_t i = 0; i < rule.nodes.size(); ++i) {
      const double r = mid + half * rule.nodes[i];
      const double d = f(r) - g(r);
      // r^2 is the radial volume element. The angular integral is left out here and in norm2
      // alike, so the ratio is unaffected.
      residual += half * rule.weights[i] * d * d * r * r;
    }
  }
  // The integral of r^(2N-2) e^(-2r) r^2 over r is (2N)! / 2^(2N+1). For N = 1 this is 2/8 = 0.25.
  const double norm2 = std::tgamma(2.0 * t.N + 1) / std::pow(2.0, 2 * t.N + 1);
  return std::sqrt(residual / norm2);
}

// The highest harmonics admit the fewest Gaussians: 6h with 11 and 7i with
// 10 end at 1.4e-6 and 2.9e-6, every other orbital below 1e-6.
TEST(StoNgTables, EveryFitImprovesWithItsCountDownToAMillionthAtTheLargest) {
  for (const StoNgTable& t : sto_ng_tables) {
    double previous = 1.0;
    // The error is compared only from two Gaussians on. The first compared count only has to beat
    // the starting value of 1.
    for (int count = std::max(t.first_count, 2); count <= t.last_count; ++count) {
      const double error = relative_rms_error(t, count);
      EXPECT_LT(error, previous) << t.label << " with " << count;
      // Every orbital must be within 3 percent once three Gaussians are used.
      if (count == 3) {
        EXPECT_LT(error, 3e-2) << t.label;
      }
      previous = error;
    }
    const bool fewest = t.label == std::string("6h") || t.label == std::string("7i");
    // After the loop, previous holds the error at last_count.
    EXPECT_LT(previous, fewest ? 3e-6 : 1e-6) << t.label << " with " << t.last_count;
  }
}

// The squared norm of c r^l e^(-a r^2) is c^2 Gamma(l + 3/2) / (2 (2a)^(l + 3/2)). Tables whose
// first count is 2 have no one-Gaussian fit and are skipped.
TEST(StoNgTables, OneGaussianKeepsTheNormOfTheSlaterFunction) {
  for (const StoNgTable& t : sto_ng_tables) {
    if (t.first_count != 1) continue;
    const StoNgPair p = sto_ng_expansion(t, 1)[0];
    const double gaussian_norm2 =
        p.coefficient * p.coefficient * std::tgamma(t.l + 1.5) / (2 * std::pow(2 * p.exponent, t.l + 1.5));
    const double slater_norm2 = std::tgamma(2.0 * t.N + 1) / std::pow(2.0, 2 * t.N + 1);
    EXPECT_NEAR(gaussian_norm2 / slater_norm2, 1.0, 1e-9) << t.label;
  }
}

// A principal number below the lowest one for l is raised to it: (0, 0) gives 1s, (2, 3) gives 4f
// and (1, 4) gives 5g. A negative l is treated as s. None of these adjustments writes to the
// console.
TEST(StoNgExpansion, PicksTheOrbitalByNAndL) {
  RecordingSink console;
  struct Case {
    int N, l;
    const char* label;
  };
  for (const Case& c : {Case{1, 0, "1s"}, Case{0, 0, "1s"}, Case{-3, -1, "1s"}, Case{7, 0, "7s"}, Case{1, 1, "2p"},
                        Case{2, 3, "4f"}, Case{5, 3, "5f"}, Case{1, 4, "5g"}, Case{6, 5, "6h"}, Case{3, 6, "7i"}})
    EXPECT_EQ(std::string(sto_ng_orbital(c.N, c.l, console).label), c.label) << c.N << " " << c.l;
  EXPECT_TRUE(console.lines.empty());
}

TEST(StoNgExpansion, RefusesWhatNoTableHolds) {
  RecordingSink console;
  // Each refusal first writes the offending N or L to the console, in the form shown in the next
  // check.
  EXPECT_EQ(message_of<FatalStop>([&] { sto_ng_orbital(8, 0, console); }), "NO HAY EXPANSION GAUSSIANA PARA ESE n");
  EXPECT_EQ(message_of<FatalStop>([&] { sto_ng_orbital(7, 7, console); }), "NO HAY EXPANSION GAUSSIANA PARA ESE L");
  EXPECT_EQ(console.lines, (std::vector<std::string>{" N =  8", " L =  7"}));
  // Counts outside first_count to last_count stop: 6s begins at 2, 1s ends at 30 and 4p ends at
  // 15. A count of zero instead returns an empty list.
  EXPECT_EQ(message_of<FatalStop>([] { sto_ng_expansion(table("6s"), 1); }), "no hay ese desarrollo para la 6s");
  EXPECT_EQ(message_of<FatalStop>([] { sto_ng_expansion(table("1s"), 31); }), "no hay ese desarrollo para la 1s");
  EXPECT_EQ(sto_ng_expansion(table("1s"), 30).size(), 30u);
  EXPECT_EQ(message_of<FatalStop>([] { sto_ng_expansion(table("4p"), 18); }), "no hay ese desarrollo para la 4p");
  EXPECT_TRUE(sto_ng_expansion(table("1s"), 0).empty());
}

}  // namespace
}  // namespace kalp
