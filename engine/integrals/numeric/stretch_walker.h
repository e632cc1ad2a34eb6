#pragma once
// The walk over the slots of one integral in fixed stretches, several
// stretches at a time on the engine's threads, each handed on in the
// order of the slots on the calling thread: what is taken from the walk is
// the same, in the same order, on any number of threads.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/common/worker_pool.h"
#include "engine/integrals/numeric/slot_average.h"
#include "engine/integrals/numeric/stretch_starts.h"

namespace kalp {

// What the walk of one stretch gave: the values of its slots not dropped
// (room for a whole stretch is reserved before, so that a walk takes no
// memory), how many of them came before the end of block 1 and of block 2
// where those fall in the stretch, and the sequence before and after it.
template <class Value>
struct StretchValues {
  SamplingSequence start{SamplingMethod::haselgrove, 1, 0};
  SamplingSequence end{SamplingMethod::haselgrove, 1, 0};
  std::vector<Value> values;
  std::array<std::optional<std::size_t>, 2> block_ends;
};

// slot(sequence) draws a point from the sequence, already moved to it, and
// gives its value, or nothing for a dropped point, which still ends its
// slot. Every slot draws one number in each of the first `dimensions`
// dimensions, as long as it is not dropped.
template <class Value>
class StretchWalker {
 public:
  StretchWalker(SamplingMethod method, int seed, std::int64_t point_count, int dimensions)
      : plan_(SlotPlan::of(method, point_count)), starts_(method, seed, point_count, dimensions),
        walked_(method, seed, point_count), stretch_count_(plan_.slots > 0 ? (plan_.slots + length - 1) / length : 0) {}

  static constexpr std::int64_t length = StretchStarts::stretch_slots;

  const SlotPlan& plan() const { return plan_; }
  bool done() const { return next_ >= stretch_count_; }
  std::int64_t slots_left() const { return std::max<std::int64_t>(plan_.slots - next_ * length, 0); }

  // Walks the next stretches, at most `most` of them and none beyond the
  // current window of stretch starts, on this thread and the pool's, and
  // gives each to take() on this thread in turn.
  template <class Slot, class Take>
  void walk_window(WorkerPool* pool, std::int64_t most, Slot&& slot, Take&& take) {
    if (done()) return;
    const std::int64_t window = next_ / StretchStarts::window_stretches;
    starts_.move_to_window(window);
    const std::int64_t first = next_;
    const std::int64_t end = std::min(
        {stretch_count_, (window + 1) * StretchStarts::window_stretches, first + std::max<std::int64_t>(most, 1)});
    in_parallel_in_order(
        pool, static_cast<std::size_t>(end - first),
        [] {
          StretchValues<Value> stretch;
          stretch.values.reserve(static_cast<std::size_t>(length));
          return stretch;
        },
        [&](std::size_t t, StretchValues<Value>& stretch) {
          const std::int64_t s = first + static_cast<std::int64_t>(t);
          walk(stretch, s, starts_.start(s), slot);
        },
        [&](std::size_t t, StretchValues<Value>& stretch) {
          // A slot before passed a number over or was dropped early: walk
          // again from where it left the sequence.
          if (!(stretch.start == walked_)) walk(stretch, first + static_cast<std::int64_t>(t), walked_, slot);
          take(stretch);
          walked_ = stretch.end;
        });
    next_ = end;
  }

 private:
  template <class Slot>
  void walk(StretchValues<Value>& stretch, std::int64_t s, const SamplingSequence& start, Slot& slot) const {
    stretch.start = start;
    stretch.values.clear();
    stretch.block_ends = {};
    SamplingSequence sequence = start;
    for (std::int64_t k = s * length + 1; k <= std::min((s + 1) * length, plan_.slots); ++k) {
      sequence.next_point();
      if (std::optional<Value> value = slot(sequence)) stretch.values.push_back(*value);
      if (k == plan_.first_block_end) stretch.block_ends[0] = stretch.values.size();
      if (k == plan_.second_block_end) stretch.block_ends[1] = stretch.values.size();
    }
    stretch.end = sequence;
  }

  SlotPlan plan_;
  StretchStarts starts_;
  SamplingSequence walked_;  // where the stretches taken so far left the sequence
  std::int64_t stretch_count_;
  std::int64_t next_ = 0;
};

// The average of slot() over the slots of one integral, its values taken
// into the running mean in the order of the slots.
template <class Slot>
SlotAverage average_over_slots(SamplingMethod method, int seed, std::int64_t point_count, int dimensions,
                               WorkerPool* pool, Slot&& slot) {
  StretchWalker<double> walker(method, seed, point_count, dimensions);
  RunningMean mean;
  std::array<double, 2> block_means{};
  const auto take = [&](const StretchValues<double>& stretch) {
    std::size_t taken = 0;
    for (std::size_t b = 0; b < 2; ++b)
      if (stretch.block_ends[b]) {
        for (; taken < *stretch.block_ends[b]; ++taken) mean.add(stretch.values[taken]);
        block_means[b] = mean.value();
      }
    for (; taken < stretch.values.size(); ++taken) mean.add(stretch.values[taken]);
  };
  while (!walker.done()) walker.walk_window(pool, StretchStarts::window_stretches, slot, take);
  return walker.plan().average(mean.value(), block_means[0], block_means[1]);
}

}  // namespace kalp
