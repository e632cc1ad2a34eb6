// The mean over an integral's slots and the spread its error estimate comes
// from, on scripted values worked by hand.
#include "engine/integrals/numeric/slot_average.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace kalp {
namespace {

TEST(SlotAverage, SpreadOfTheMeansAfterTheFirstTwoBlocks) {
  const struct {
    const char* name;
    SamplingMethod method;
    std::int64_t point_count;
    std::vector<std::optional<double>> values;  // by slot; nothing for a dropped point
    double mean, spread;
  } cases[] = {
      // Blocks of 1: m_1 = 1.5, m_2 = 1.25, I = 10 / 10 = 1, so
      // e = (1 |1.5 - 1| + 2 |1.25 - 1|) / 10 = 0.1 whatever m_3..m_10 are.
      {"HAS, blocks of one",
       SamplingMethod::haselgrove,
       10,
       {1.5, 1.0, 0.5, 1.375, 0.9375, 0.9375, 0.9375, 0.9375, 0.9375, 0.9375},
       1.0,
       0.1},
      // N = 25: blocks of 2, 20 slots, the last 5 points never drawn. Slot 2
      // dropped still ends block 1: m_1 = 3, m_2 = (3 + 1 + 2) / 3 = 2,
      // I = 38 / 19 = 2, e = (1 + 0) / 10.
      {"RND, a dropped point",
       SamplingMethod::random,
       25,
       {3.0, std::nullopt, 1.0, 2.0, 4.0, 0.0, 2.0, 2.0,  1.0,  3.0,  2.0,  2.0, 2.0,
        2.0, 2.0,          2.0, 2.0, 2.0, 2.0, 2.0, 99.0, 99.0, 99.0, 99.0, 99.0},
       2.0,
       0.1},
      // "HAM": one run of N - 1 slots and no spread of its own.
      {"HAM", SamplingMethod::hammersley, 5, {4.0, 1.0, 1.0, 2.0, 99.0}, 2.0, 0.0},
  };
  for (const auto& c : cases) {
    std::size_t slot = 0;
    const SlotAverage average =
        average_over_slots(c.method, 1, c.point_count, [&](SamplingSequence&) { return c.values.at(slot++); });
    EXPECT_NEAR(average.mean, c.mean, 1e-14) << c.name;
    EXPECT_NEAR(average.spread, c.spread, 1e-14) << c.name;
  }
}

}  // namespace
}  // namespace kalp
