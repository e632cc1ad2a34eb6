#pragma once
// The mean of a sampled function over the points of one integral, shared by
// the one- and two-electron integrators, with the spread that their error
// estimates come from.
#include <cmath>
#include <cstdint>

#include "engine/integrals/numeric/sampling_sequence.h"

namespace kalp {

struct SlotAverage {
  double mean = 0.0;
  // (|m_1 - mean| + 2 |m_2 - mean|) / 10 with m_b the mean after block b;
  // 0 for "HAM", whose error comes from a second run.
  double spread = 0.0;
};

// "HAS", "HAL" and "RND" take 10 blocks of N div 10 slots, "HAM" one run of
// N - 1 slots without blocks.
struct SlotPlan {
  std::int64_t slots = 0;
  std::int64_t first_block_end = 0;  // the slot count after block 1
  std::int64_t second_block_end = 0;
  bool has_spread = false;

  static SlotPlan of(SamplingMethod method, std::int64_t point_count) {
    if (method == SamplingMethod::hammersley) return {point_count - 1, -1, -1, false};
    const std::int64_t block = point_count / 10;
    return {10 * block, block, 2 * block, true};
  }
  SlotAverage average(double mean, double first, double second) const {
    if (!has_spread) return {mean, 0.0};
    return {mean, (std::fabs(first - mean) + 2.0 * std::fabs(second - mean)) / 10.0};
  }
};

// The mean of the values counted so far.
class RunningMean {
 public:
  void add(double f) {
    ++count_;
    mean_ += (f - mean_) / static_cast<double>(count_);
  }
  double value() const { return mean_; }

 private:
  double mean_ = 0.0;
  std::int64_t count_ = 0;
};

}  // namespace kalp
