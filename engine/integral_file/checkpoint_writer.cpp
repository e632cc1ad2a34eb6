#include "engine/integral_file/checkpoint_writer.h"

#include <algorithm>
#include <utility>

#include "engine/integral_file/integral_file.h"
#include "engine/common/wall_clock.h"

namespace kalp {
namespace {

// A free-form matrix element costs about as much to write as four
// two-electron lines; the seven matrices dominate what is not two-electron.
PackedIndex fixed_size_of(const CaseInput& input) {
  const auto n = static_cast<PackedIndex>(input.basis_count());
  return 4 * 7 * n * n;
}

}  // namespace

IntegralCheckpoints::IntegralCheckpoints(const CaseInput& input, const IntegralSet& integrals, int case_number,
                                         CheckpointSpacing spacing)
    : IntegralCheckpoints(
          [&input, &integrals, case_number](const IntegralProgress& progress, platform::Durability durability) {
            write_integral_file(input, integrals, case_number, progress, durability);
          },
          input.two_electron_length(), fixed_size_of(input), wall_clock_seconds, spacing) {}

IntegralCheckpoints::IntegralCheckpoints(FileWrite write, PackedIndex phase_length, PackedIndex fixed_size, Clock clock,
                                         CheckpointSpacing spacing)
    : write_(std::move(write)), phase_length_(phase_length), fixed_size_(fixed_size), clock_(std::move(clock)),
      spacing_(spacing) {}

double IntegralCheckpoints::read_clock() {
  ++statistics_.clock_reads;
  return clock_();
}

void IntegralCheckpoints::consider_spaced_write(const IntegralProgress& progress) {
  const double now = read_clock();
  // The stride aims at one clock read per clock_interval at the rate seen
  // since the last read; it may double at most per read, so that one quick
  // stretch does not leave the clock unread for long.
  const double elapsed = now - stride_start_;
  const double doubled = 2.0 * static_cast<double>(stride_);
  const double aimed = elapsed > 0 ? static_cast<double>(stride_) * spacing_.clock_interval / elapsed : doubled;
  stride_ = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::min(aimed, doubled)));
  stride_start_ = now;
  calls_until_clock_read_ = stride_;

  const double growth = static_cast<double>(fixed_size_ + progress.two_electron_counter) /
                        static_cast<double>(std::max<PackedIndex>(1, fixed_size_ + written_counter_));
  const double expected_duration = write_duration_ * std::max(1.0, growth);
  const double wait = std::max(spacing_.minimum_interval, spacing_.cost_factor * expected_duration);
  if (now - write_end_ >= wait) write(progress, now);
}

void IntegralCheckpoints::finish() {
  if (!end_of_phase_) return;
  write(*end_of_phase_, read_clock());
  end_of_phase_.reset();
}

void IntegralCheckpoints::write(const IntegralProgress& progress, double start) {
  const bool interim = progress.integral_stage == 4 && progress.two_electron_counter < phase_length_;
  write_(progress, interim ? platform::Durability::cached : platform::Durability::on_disk);
  const double end = read_clock();
  write_duration_ = end - start;
  write_end_ = end;
  written_stage_ = progress.integral_stage;
  written_counter_ = progress.two_electron_counter;
  ++statistics_.writes;
  statistics_.seconds_writing += write_duration_;
  stride_start_ = end;
  calls_until_clock_read_ = stride_;
}

}  // namespace kalp
