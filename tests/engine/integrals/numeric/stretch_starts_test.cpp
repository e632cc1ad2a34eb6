#include "engine/integrals/numeric/stretch_starts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/integrals/numeric/stretch_walker.h"

namespace kalp {
namespace {

const SamplingMethod methods[] = {SamplingMethod::haselgrove, SamplingMethod::halton, SamplingMethod::hammersley,
                                  SamplingMethod::random};

// Stretches of the first three windows, their edges among them.
TEST(StretchStarts, StartWhereTheWalkFromTheFirstSlotArrives) {
  for (const SamplingMethod method : methods)
    for (const int dimensions : {3, 6}) {
      StretchStarts starts(method, 3, 400'000, dimensions);
      SamplingSequence walked(method, 3, 400'000);
      std::int64_t slots_walked = 0;
      for (const std::int64_t stretch : {0, 1, 2, 63, 64, 65, 129, 130}) {
        starts.move_to_window(stretch / StretchStarts::window_stretches);
        for (; slots_walked < stretch * StretchStarts::stretch_slots; ++slots_walked) {
          walked.next_point();
          for (int d = 0; d < dimensions; ++d) walked.number(d);
        }
        EXPECT_TRUE(starts.start(stretch) == walked)
            << "method " << static_cast<int>(method) << ", " << dimensions << " dimensions, stretch " << stretch;
      }
    }
}

// The plain walk over the slots, one after another, that the stretches
// stand in for.
template <class Slot>
SlotAverage plain_average(SamplingMethod method, int seed, std::int64_t point_count, Slot&& slot) {
  const SlotPlan plan = SlotPlan::of(method, point_count);
  SamplingSequence sequence(method, seed, point_count);
  RunningMean mean;
  double first = 0.0, second = 0.0;
  for (std::int64_t k = 1; k <= plan.slots; ++k) {
    sequence.next_point();
    if (const std::optional<double> f = slot(sequence)) mean.add(*f);
    if (k == plan.first_block_end) first = mean.value();
    if (k == plan.second_block_end) second = mean.value();
  }
  return plan.average(mean.value(), first, second);
}

bool same_bits(const SlotAverage& a, const SlotAverage& b) {
  return std::memcmp(&a.mean, &b.mean, sizeof(double)) == 0 && std::memcmp(&a.spread, &b.spread, sizeof(double)) == 0;
}

// Every slot drawing its three numbers, and slots that drop their point
// after the first number when it is small, so that every stretch after
// one starts elsewhere than it was placed ("HAL", "HAM" and "RND"); the
// blocks end inside stretches and windows.
TEST(StretchAverages, SameBitsAsThePlainWalkOnAnyThreadCount) {
  using Slot = std::function<std::optional<double>(SamplingSequence&)>;
  const Slot every_slot = [](SamplingSequence& sequence) -> std::optional<double> {
    const double r = sequence.number(0), u = sequence.number(1);
    return r * u + sequence.number(2) / r;
  };
  const Slot dropping = [&](SamplingSequence& sequence) -> std::optional<double> {
    if (sequence.number(0) < 0.05) return std::nullopt;
    return sequence.number(1) - sequence.number(2);
  };
  for (const SamplingMethod method : methods)
    for (const std::int64_t points : {9, 2049, 20'000, 140'007})
      for (const auto& [name, slot] : {std::pair{"every slot", every_slot}, std::pair{"dropping", dropping}}) {
        const SlotAverage plain = plain_average(method, 2, points, slot);
        for (const int threads : {1, 2, 8}) {
          WorkerPool pool(threads);
          EXPECT_TRUE(same_bits(average_over_slots(method, 2, points, 3, &pool, slot), plain))
              << name << ", method " << static_cast<int>(method) << ", " << points << " points, " << threads
              << " threads";
        }
      }
}

}  // namespace
}  // namespace kalp
