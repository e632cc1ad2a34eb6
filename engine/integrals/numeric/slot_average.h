#pragma once
// The mean of a sampled function over the points of one integral, shared by
// the one- and two-electron integrators, with the spread that their error
// estimates come from.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/common/in_parallel.h"
#include "engine/integrals/numeric/sampling_sequence.h"
#include "engine/integrals/numeric/stretch_starts.h"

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

// What the walk of one stretch of slots gave: the values of its points not
// dropped, how many of them came before the end of block 1 and of block 2
// where those fall in the stretch, and the sequence before and after it.
struct StretchValues {
  SamplingSequence start{SamplingMethod::haselgrove, 1, 0};
  SamplingSequence end{SamplingMethod::haselgrove, 1, 0};
  std::vector<double> values;
  std::array<std::optional<std::size_t>, 2> block_ends;
};

// slot(sequence) draws a point from the sequence, already moved to it, and
// gives the function's value there, or nothing for a dropped point, which
// is not counted but still ends its slot. Every slot draws one number in
// each of the first `dimensions` dimensions, as long as it is not dropped.
// The stretches of slots are walked on `threads` threads, and their values
// taken into the mean on this one in the order of the slots, so that the
// average is the same bits on any number of threads.
template <class Slot>
SlotAverage average_over_slots(SamplingMethod method, int seed, std::int64_t point_count, int dimensions, int threads,
                               Slot&& slot) {
  const SlotPlan plan = SlotPlan::of(method, point_count);
  constexpr std::int64_t length = StretchStarts::stretch_slots;
  const std::int64_t stretch_count = plan.slots > 0 ? (plan.slots + length - 1) / length : 0;
  auto walk = [&](StretchValues& stretch, std::int64_t s, const SamplingSequence& start) {
    stretch.start = start;
    stretch.values.clear();
    stretch.block_ends = {};
    SamplingSequence sequence = start;
    for (std::int64_t k = s * length + 1; k <= std::min((s + 1) * length, plan.slots); ++k) {
      sequence.next_point();
      if (const std::optional<double> f = slot(sequence)) stretch.values.push_back(*f);
      if (k == plan.first_block_end) stretch.block_ends[0] = stretch.values.size();
      if (k == plan.second_block_end) stretch.block_ends[1] = stretch.values.size();
    }
    stretch.end = sequence;
  };

  StretchStarts starts(method, seed, point_count, dimensions);
  std::vector<StretchValues> window(static_cast<std::size_t>(std::min(stretch_count, StretchStarts::window_stretches)));
  SamplingSequence walked(method, seed, point_count);  // where the slots taken in so far left the sequence
  RunningMean mean;
  std::array<double, 2> block_means{};
  for (std::int64_t first = 0; first < stretch_count; first += StretchStarts::window_stretches) {
    starts.move_to_window(first / StretchStarts::window_stretches);
    const auto count = static_cast<std::size_t>(std::min(StretchStarts::window_stretches, stretch_count - first));
    in_parallel_in_order(
        count, threads,
        [&](std::size_t t) { walk(window[t], first + static_cast<std::int64_t>(t), starts.start(first + static_cast<std::int64_t>(t))); },
        [&](std::size_t t) {
          StretchValues& stretch = window[t];
          // A slot before passed a number over or was dropped early: walk again from where it ended.
          if (!(stretch.start == walked)) walk(stretch, first + static_cast<std::int64_t>(t), walked);
          std::size_t taken = 0;
          for (std::size_t b = 0; b < 2; ++b)
            if (stretch.block_ends[b]) {
              for (; taken < *stretch.block_ends[b]; ++taken) mean.add(stretch.values[taken]);
              block_means[b] = mean.value();
            }
          for (; taken < stretch.values.size(); ++taken) mean.add(stretch.values[taken]);
          walked = stretch.end;
        });
  }
  return plan.average(mean.value(), block_means[0], block_means[1]);
}

}  // namespace kalp
