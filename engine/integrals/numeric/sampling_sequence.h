#pragma once
// The numbers in the unit interval from which one integral draws its
// points, one coordinate (dimension) at a time, by method:
// - "HAS": frac(k sqrt p) for point k, p = 2, 3, 5, 7, 11, 13 by dimension,
//   k running on from (seed - 1) N;
// - "HAL": Halton radical inverses in bases 2, 3, 5, 7, 11, 13;
// - "HAM": n / N for point n in dimension 0, Halton bases 2, 3, 5, 7, 11
//   in the others;
// - "RND": successive numbers of the pseudo-random stream started from the
//   seed.
// Every integral starts a sequence afresh, so a data file gives the same
// numbers on every run and an integral never depends on the ones before.
#include <array>
#include <cstdint>
#include "engine/case/case_kinds.h"
#include "engine/integrals/numeric/point_sequences.h"

namespace kalp {

enum class SamplingMethod { haselgrove, halton, hammersley, random };

// The sequence of a numerical method ("HAS", "HAL", "HAM", "RND"); any
// other method is a fatal stop for a method not available.
SamplingMethod sampling_method(IntegralMethod method);

class SamplingSequence {
 public:
  static constexpr int max_dimensions = 6;

  // seed is the case's sequence_seed ("HAS", "RND"); point_count N.
  SamplingSequence(SamplingMethod method, int seed, std::int64_t point_count);

  // Moves to the next point (every slot, skipped ones included).
  void next_point();
  // The point's number in one dimension, in [0, 1).
  double number(int dimension);
  // The same, but a number not above 1e-15 is passed over for the next one
  // of the sequence ("HAS": of the next point number): what a profile draw
  // inverts.
  double positive_number(int dimension);

  bool operator==(const SamplingSequence&) const = default;

 private:
  friend class StretchStarts;

  SamplingMethod method_;
  double point_index_ = 0.0;       // "HAS" k, held as a real: (seed - 1) N may pass 2^31
  std::int64_t point_number_ = 0;  // "HAM" n
  std::int64_t point_count_ = 0;
  std::array<HaltonState, max_dimensions> halton_{};
  int seed_cell_ = 0;
  SubtractiveGenerator random_;
};

}  // namespace kalp
