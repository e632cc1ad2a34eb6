#pragma once
// Where the fixed stretches of an integral's slots start, so that threads
// can walk them side by side: the sequence as the walk from its start
// leaves it after the slots before the stretch, when each of them drew one
// number in each of the first `dimensions` dimensions ("RND": `dimensions`
// numbers of the stream) and passed none over. A slot that passes a number
// over, or is dropped before its last draw, leaves the sequence elsewhere;
// the walker of the next stretch compares.
#include <cstdint>
#include <vector>

#include "engine/integrals/numeric/sampling_sequence.h"

namespace kalp {

class StretchStarts {
 public:
  // The stretches are the same on any number of threads, so that the walk
  // never depends on it.
  static constexpr std::int64_t stretch_slots = 2048;
  static constexpr std::int64_t window_stretches = 64;

  StretchStarts(SamplingMethod method, int seed, std::int64_t point_count, int dimensions);

  // Moves to the stretches [window * window_stretches, ...). Windows are
  // visited in turn from 0; not while another thread asks for a start.
  void move_to_window(std::int64_t window);
  // The start of a stretch of the current window; from any thread.
  SamplingSequence start(std::int64_t stretch) const;

 private:
  SamplingSequence fresh_;
  int dimensions_;
  std::int64_t window_ = 0;
  SamplingSequence window_start_;                        // "RND": the stream at the window's first stretch
  const std::vector<SubtractiveJump>* jumps_ = nullptr;  // "RND": by 0 .. window_stretches stretches
};

}  // namespace kalp
