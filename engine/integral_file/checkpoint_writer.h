#pragma once
// When the integral file is rewritten. The methods offer a checkpoint after
// every stored two-electron integral, but a rewrite costs time in proportion
// to the file, so during the two-electron phase the rewrites are spaced by
// their own cost: after a write, the next one waits until the phase has run
// for cost_factor times what that next write is expected to take (the last
// write's duration scaled by the file's growth since), and at least
// minimum_interval seconds. Checkpointing thus takes at most about
// 1 / (cost_factor + 1) of the phase between its mandatory writes. Those are
// the first call, every call outside stage 4, the entry into stage 4 and
// the end of the phase (counter equal to the list length), which finish()
// writes once after the method has returned;
// the file's counter always describes what the file holds, since each write
// is a whole file of the progress it was called with.
//
// The writes that close a phase (every one outside stage 4, and the end of
// the two-electron phase) reach the disk before they replace the file; the
// interim ones stop at the system's cache, which a crash of the program
// survives, and a power cut costs only the progress since the last phase.
//
// Calls in between cost a counter check; the clock is read about every
// clock_interval seconds, the stride in calls following the observed rate.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/case/case_input.h"
#include "engine/case/case_storage.h"
#include "engine/case/integral_set.h"
#include "platform/atomic_file.h"

namespace kalp {

struct CheckpointSpacing {
  double cost_factor = 20.0;
  double minimum_interval = 1.0;  // seconds
  double clock_interval = 1e-3;   // seconds
};

struct CheckpointStatistics {
  std::int64_t calls = 0;
  std::int64_t writes = 0;
  std::int64_t clock_reads = 0;
  double seconds_writing = 0.0;
};

// A CheckpointWriter by reference: CheckpointWriter hook = std::ref(checkpoints);
class IntegralCheckpoints {
 public:
  using Clock = std::function<double()>;  // seconds; only differences count
  using FileWrite = std::function<void(const IntegralProgress&, platform::Durability)>;

  // Rewrites the case's integral file (write_integral_file) on the steady
  // clock. One per case, made once its arrays are sized; the input and
  // integrals must outlive it.
  IntegralCheckpoints(const CaseInput& input, const IntegralSet& integrals, int case_number,
                      CheckpointSpacing spacing = {});
  // phase_length: the two-electron list's length; fixed_size: what the file
  // holds besides its two-electron lines, in lines' worth of work, so that a
  // write's cost can be foreseen from the last one's.
  IntegralCheckpoints(FileWrite write, PackedIndex phase_length, PackedIndex fixed_size, Clock clock,
                      CheckpointSpacing spacing = {});
  IntegralCheckpoints(const IntegralCheckpoints&) = delete;
  IntegralCheckpoints& operator=(const IntegralCheckpoints&) = delete;

  void operator()(const IntegralProgress& progress) {
    ++statistics_.calls;
    if (progress.integral_stage == 4 && progress.two_electron_counter >= phase_length_) {
      end_of_phase_ = progress;  // written once, by finish()
      return;
    }
    if (progress.integral_stage == 4 && written_stage_ == 4) {
      if (--calls_until_clock_read_ > 0) return;
      consider_spaced_write(progress);
    } else {
      write(progress, read_clock());
    }
  }

  // Called when the method has returned: writes the end of the phase, once.
  // The methods offer it at their last integral and again when they close
  // the phase; each offer would rewrite the whole file.
  void finish();

  const CheckpointStatistics& statistics() const { return statistics_; }

 private:
  double read_clock();
  void consider_spaced_write(const IntegralProgress& progress);
  void write(const IntegralProgress& progress, double start);

  FileWrite write_;
  PackedIndex phase_length_;
  PackedIndex fixed_size_;
  Clock clock_;
  CheckpointSpacing spacing_;

  std::optional<IntegralProgress> end_of_phase_;
  int written_stage_ = -1;  // none written yet
  PackedIndex written_counter_ = 0;
  double write_end_ = 0.0;
  double write_duration_ = 0.0;

  std::int64_t stride_ = 1;  // calls between clock reads
  std::int64_t calls_until_clock_read_ = 1;
  double stride_start_ = 0.0;  // time of the last clock read or write end

  CheckpointStatistics statistics_;
};

}  // namespace kalp
