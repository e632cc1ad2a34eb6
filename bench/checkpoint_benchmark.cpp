// The integral file's checkpoints during a two-electron phase of 100
// functions (12,753,775 integrals, a 384 MB file): the cost of one whole
// write (to the system's cache, as interim checkpoints go, and flushed to
// the disk, as the end of a phase goes) and read, what a call costs when it
// does not write, and the share of the phase spent checkpointing, with a
// checkpoint offered after every integral and once more at the end, as the
// analytic and Gaussian methods do, and the end of the phase written once
// when the method has returned. Measured phases give each integral a busy
// loop of a stated duration (about 230 ns is what the analytic method takes
// per integral here); longer phases are scheduled by the same writer on a
// simulated clock, each write costing what the whole writes measured here
// cost.
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integral_file/checkpoint_writer.h"
#include "engine/integral_file/integral_file.h"
#include "tests/support/case_builder.h"

namespace {

using kalp::CaseStorage;
using kalp::IntegralProgress;
using kalp::PackedIndex;

constexpr int basis_count = 100;

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A case as the analytic method leaves it: values of every size and sign,
// a third of the integrals zero by symmetry.
void fill_case(CaseStorage& storage, const std::filesystem::path& file) {
  storage = test_support::built_case({.basis_count = basis_count, .nuclei = {{1, 0.0, 0.0, 0.0, 10.0}}});
  storage.input.integral_file_path = file;
  std::mt19937_64 random(2000);
  std::uniform_real_distribution<double> decade(-8.0, 0.3), uniform(-1.0, 1.0);
  for (int i = 1; i <= storage.input.basis_count(); ++i) {
    kalp::BasisFunctionRecord& function = storage.input.function(i);
    function.n = 1.0 + static_cast<double>(random() % 4);
    function.a = 0.5 + uniform(random) * 0.4;
    function.angular_code = static_cast<int>(random() % 16);
    storage.integrals.normalisation_of(i) = 1.0 + uniform(random);
  }
  for (kalp::PackedSymmetricMatrix* matrix :
       {&storage.integrals.overlap_matrix, &storage.integrals.kinetic_matrix, &storage.integrals.attraction_matrix,
        &storage.integrals.core_hamiltonian, &storage.integrals.dipole_x_matrix, &storage.integrals.dipole_y_matrix,
        &storage.integrals.dipole_z_matrix}) {
    for (double& element : matrix->values()) element = uniform(random);
  }
  for (double& integral : storage.integrals.two_electron_integrals)
    integral = random() % 3 == 0 ? 0.0 : (random() % 4 == 0 ? -1.0 : 1.0) * std::pow(10.0, decade(random));
}

// Work of about `nanoseconds` per call, calibrated once.
class BusyWork {
 public:
  explicit BusyWork(double nanoseconds) {
    constexpr std::int64_t trial = 20'000'000;
    const auto start = std::chrono::steady_clock::now();
    spin(trial);
    steps_ = static_cast<std::int64_t>(static_cast<double>(trial) * nanoseconds * 1e-9 / seconds_since(start));
  }
  double operator()() { return spin(steps_); }

 private:
  double spin(std::int64_t steps) {
    for (std::int64_t k = 0; k < steps; ++k) state_ = state_ * 0.999999999 + 1e-9;
    return state_;
  }
  std::int64_t steps_ = 0;
  volatile double state_ = 1.0;
};

// Seconds a write takes: what the file holds besides the two-electron
// lines, each line's share of a whole write, and what a flush to the disk
// adds to a whole write (the end of a phase pays it; interim writes do not).
struct WriteCost {
  double fixed;
  double per_line;
  double flush;
};

double time_write(const CaseStorage& storage, const IntegralProgress& progress, platform::Durability durability) {
  const auto start = std::chrono::steady_clock::now();
  kalp::write_integral_file(storage.input, storage.integrals, storage.case_number, progress, durability);
  return seconds_since(start);
}

WriteCost time_whole_file(const CaseStorage& storage) {
  using platform::Durability;
  const IntegralProgress complete{4, storage.input.two_electron_length()};
  constexpr int repeats = 3;
  double whole[2] = {0.0, 0.0};
  for (const Durability durability : {Durability::cached, Durability::on_disk}) {
    const bool on_disk = durability == Durability::on_disk;
    std::printf("whole write %s:", on_disk ? "flushed to the disk" : "to the system's cache");
    for (int k = 0; k < repeats; ++k) {
      const double seconds = time_write(storage, complete, durability);
      whole[on_disk] += seconds / repeats;
      std::printf(" %.3f s", seconds);
    }
    std::printf("\n");
  }
  std::printf("  (%.0f MB; the flush adds %.3f s)\n",
              static_cast<double>(std::filesystem::file_size(storage.input.integral_file_path)) / 1e6,
              whole[1] - whole[0]);
  CaseStorage restored = test_support::built_case({.basis_count = basis_count, .nuclei = {{}}});
  restored.input.integral_file_path = storage.input.integral_file_path;
  IntegralProgress progress;
  const auto start = std::chrono::steady_clock::now();
  kalp::read_integral_file(restored, progress);
  std::printf("whole read: %.3f s\n", seconds_since(start));
  const double replacing_whole = time_write(storage, {3, 0}, Durability::cached);
  const double fixed = time_write(storage, {3, 0}, Durability::cached);
  const double fixed_on_disk = time_write(storage, {3, 0}, Durability::on_disk);
  std::printf("write without two-electron lines: %.3f s (flushed to the disk %.3f s), replacing a whole file %.3f s\n",
              fixed, fixed_on_disk, replacing_whole);
  // A write also pays for the release of the file it replaces, which is
  // about as long as the new one during a phase: the lines carry that too.
  return {fixed, (whole[0] - fixed) / static_cast<double>(storage.input.two_electron_length()), whole[1] - whole[0]};
}

// Calls that never fall due: the minimum interval is out of reach.
void time_idle_calls(const CaseStorage& storage) {
  const PackedIndex length = storage.input.two_electron_length();
  kalp::CheckpointSpacing never;
  never.minimum_interval = 1e9;
  kalp::IntegralCheckpoints checkpoints(storage.input, storage.integrals, storage.case_number, never);
  const kalp::CheckpointWriter hook = std::ref(checkpoints);
  hook({3, 0});
  hook({4, 1});
  auto start = std::chrono::steady_clock::now();
  for (PackedIndex counter = 2; counter < length; ++counter) hook({4, counter});
  const double idle = seconds_since(start) / static_cast<double>(length - 2);
  std::int64_t empty_calls = 0;
  const kalp::CheckpointWriter empty = [&empty_calls](const IntegralProgress&) { ++empty_calls; };
  start = std::chrono::steady_clock::now();
  for (PackedIndex counter = 2; counter < length; ++counter) empty({4, counter});
  const double baseline = seconds_since(start) / static_cast<double>(length - 2);
  std::printf("call without a write: %.2f ns (an empty hook: %.2f ns); the clock read at %.4f%% of the calls\n",
              idle * 1e9, baseline * 1e9,
              100.0 * static_cast<double>(checkpoints.statistics().clock_reads) /
                  static_cast<double>(checkpoints.statistics().calls));
}

struct PhaseFigures {
  double phase;       // seconds, from the first two-electron integral to the closing checkpoint
  double before_end;  // up to the call of the last integral
  double interim;     // seconds writing in between
  double end;         // the one write of the finished phase
  std::int64_t writes;
};

void print_phase(const char* what, const PhaseFigures& f) {
  std::printf(
      "%s: phase %.2f s, %lld writes; interim %.2f s = %.2f%% of the phase before its end; end write %.2f s; "
      "all checkpointing %.2f%% of the phase\n",
      what, f.phase, static_cast<long long>(f.writes), f.interim, 100.0 * f.interim / f.before_end, f.end,
      100.0 * (f.interim + f.end) / f.phase);
}

// The calls of a phase, between `work` for each integral; `clock` tells the
// time on which the figures are taken.
PhaseFigures run_phase(kalp::IntegralCheckpoints& checkpoints, PackedIndex length, const std::function<void()>& work,
                       const std::function<double()>& clock) {
  checkpoints({3, 0});
  const double one_electron_write = checkpoints.statistics().seconds_writing;
  const double start = clock();
  for (PackedIndex serial = 1; serial < length; ++serial) {
    work();
    checkpoints({4, serial});
  }
  work();
  const double before_end = clock() - start;
  const double interim = checkpoints.statistics().seconds_writing - one_electron_write;
  checkpoints({4, length});  // the last integral
  checkpoints({4, length});  // the method's closing checkpoint
  checkpoints.finish();
  const double end = checkpoints.statistics().seconds_writing - one_electron_write - interim;
  return {clock() - start, before_end, interim, end, checkpoints.statistics().writes};
}

void measure_phase(CaseStorage& storage, double nanoseconds_per_integral) {
  BusyWork busy(nanoseconds_per_integral);
  kalp::IntegralCheckpoints checkpoints(storage.input, storage.integrals, storage.case_number);
  const auto start = std::chrono::steady_clock::now();
  const PhaseFigures figures = run_phase(
      checkpoints, storage.input.two_electron_length(), [&busy] { busy(); }, [start] { return seconds_since(start); });
  const double writing = figures.interim + figures.end;
  char what[96];
  std::snprintf(what, sizeof what, "measured, busy work for %4.0f ns (%4.0f ns per integral with the calls)",
                nanoseconds_per_integral,
                1e9 * (figures.phase - writing) / static_cast<double>(storage.input.two_electron_length()));
  print_phase(what, figures);
}

void simulate_phase(const CaseStorage& storage, const WriteCost& cost, double phase_seconds) {
  const PackedIndex length = storage.input.two_electron_length();
  const double step = phase_seconds / static_cast<double>(length);
  double now = 0.0;
  kalp::IntegralCheckpoints checkpoints(
      [&](const IntegralProgress& progress, platform::Durability durability) {
        now += cost.fixed + cost.per_line * static_cast<double>(progress.two_electron_counter);
        if (durability == platform::Durability::on_disk) now += cost.flush;
      },
      length, 4 * 7 * basis_count * basis_count, [&now] { return now; });
  const PhaseFigures figures = run_phase(
      checkpoints, length, [&] { now += step; }, [&now] { return now; });
  char what[64];
  std::snprintf(what, sizeof what, "simulated, %4.0f s of integrals", phase_seconds);
  print_phase(what, figures);
}

}  // namespace

int main() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kalp-checkpoint-benchmark-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  {
    CaseStorage storage;
    fill_case(storage, folder / "caso.int");
    std::printf("integral file checkpoints, %d basis functions, %lld two-electron integrals\n", basis_count,
                static_cast<long long>(storage.input.two_electron_length()));
    const WriteCost cost = time_whole_file(storage);
    time_idle_calls(storage);
    for (const double nanoseconds : {230.0, 1000.0, 3000.0}) measure_phase(storage, nanoseconds);
    for (const double seconds : {60.0, 600.0, 3600.0}) simulate_phase(storage, cost, seconds);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
