/*
 * Gives the sequence at the first slot of any stretch, so that threads can start stretches without
 * walking the ones before. "HAS" only moves its index, and "HAL" and "HAM" rebuild their Halton
 * states. For "RND", move_to_window carries a window start forward one whole window at a time, and
 * start() adds to it the precomputed jump for the stretch's place in the window.
 */
#include "engine/integrals/numeric/stretch_starts.h"

#include <map>
#include <memory>
#include <mutex>

namespace kalp {
namespace {

// The jumps of the stream by 0, 1, ..., window_stretches stretches of
// slots that draw `dimensions` numbers each, made once per process.
const std::vector<SubtractiveJump>& stretch_jumps(int dimensions) {
  // Entries are never erased and are held by unique_ptr, so a returned reference stays valid after
  // the lock is released.
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<const std::vector<SubtractiveJump>>> made;
  const std::lock_guard lock(mutex);
  auto& jumps = made[dimensions];
  if (!jumps) {
    const SubtractiveJump stretch(StretchStarts::stretch_slots * dimensions);
    std::vector<SubtractiveJump> powers{SubtractiveJump(0)};
    // powers[k] moves the stream by k stretches. With 3 dimensions one stretch is 2048 * 3 = 6144
    // numbers, and powers[64] is one whole window.
    for (std::int64_t k = 1; k <= StretchStarts::window_stretches; ++k) powers.push_back(powers.back().then(stretch));
    jumps = std::make_unique<const std::vector<SubtractiveJump>>(std::move(powers));
  }
  return *jumps;
}

}  // namespace

StretchStarts::StretchStarts(SamplingMethod method, int seed, std::int64_t point_count, int dimensions)
    : fresh_(method, seed, point_count), dimensions_(dimensions), window_start_(fresh_) {
  if (method == SamplingMethod::random) jumps_ = &stretch_jumps(dimensions);
}

void StretchStarts::move_to_window(std::int64_t window) {
  if (jumps_ == nullptr) return;
  // The stream only runs forward, so an earlier window starts again from the fresh sequence.
  if (window < window_) {
    window_start_ = fresh_;
    window_ = 0;
  }
  for (; window_ < window; ++window_) window_start_.random_.run_ahead(jumps_->back(), window_start_.seed_cell_);
}

SamplingSequence StretchStarts::start(std::int64_t stretch) const {
  const std::int64_t slots = stretch * stretch_slots;
  SamplingSequence sequence = jumps_ ? window_start_ : fresh_;
  sequence.point_index_ += static_cast<double>(slots);
  sequence.point_number_ += slots;
  switch (sequence.method_) {
    case SamplingMethod::halton:
    case SamplingMethod::hammersley:
      // "HAM" dimension 0 is n / N, no Halton state.
      for (std::size_t d = sequence.method_ == SamplingMethod::hammersley ? 1 : 0;
           d < static_cast<std::size_t>(dimensions_); ++d)
        sequence.halton_[d] = halton_state_after(sequence.halton_[d].base, slots);
      break;
    case SamplingMethod::random: {
      const auto in_window = static_cast<std::size_t>(stretch - window_ * window_stretches);
      sequence.random_.run_ahead((*jumps_)[in_window], sequence.seed_cell_);
      break;
    }
    case SamplingMethod::haselgrove: break;
  }
  return sequence;
}

}  // namespace kalp
