#pragma once
// The mean of a sampled function over the points of one integral, shared by
// the one- and two-electron integrators, with the spread that their error
// estimates come from.
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/integrals/numeric/sampling_sequence.h"

namespace kalp {

struct SlotAverage {
  double mean = 0.0;
  // (|m_1 - mean| + 2 |m_2 - mean|) / 10 with m_b the mean after block b;
  // 0 for "HAM", whose error comes from a second run.
  double spread = 0.0;
};

// "HAS", "HAL" and "RND" take 10 blocks of N div 10 slots, "HAM" one run of
// N - 1 slots. slot(sequence) draws a point from the sequence, already moved
// to it, and gives the function's value there, or nothing for a dropped
// point, which is not counted but still ends its slot.
template <class Slot>
SlotAverage average_over_slots(SamplingMethod method, int seed, std::int64_t point_count, Slot&& slot) {
  SamplingSequence sequence(method, seed, point_count);
  double mean = 0.0;
  std::int64_t count = 0;
  auto run = [&](std::int64_t slots) {
    for (std::int64_t k = 0; k < slots; ++k) {
      sequence.next_point();
      const std::optional<double> f = slot(sequence);
      if (!f) continue;
      ++count;
      mean += (*f - mean) / static_cast<double>(count);
    }
  };
  if (method == SamplingMethod::hammersley) {
    run(point_count - 1);
    return {mean, 0.0};
  }
  const std::int64_t block = point_count / 10;
  run(block);
  const double first = mean;
  run(block);
  const double second = mean;
  run(8 * block);
  return {mean, (std::fabs(first - mean) + 2.0 * std::fabs(second - mean)) / 10.0};
}

}  // namespace kalp
