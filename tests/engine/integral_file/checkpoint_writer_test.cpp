#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/integral_file/checkpoint.h"
#include "engine/integral_file/checkpoint_writer.h"
#include "engine/integral_file/integral_file.h"
#include "tests/engine/integral_file/integral_file_cases.h"
#include "tests/support/in_temporary_folder.h"

namespace kalp {
namespace {

// A phase on a clock of its own: every call comes `step` seconds after the
// previous one, and a write of counter c takes cost(c) seconds.
struct FakePhase {
  double now = 0.0;
  std::int64_t clock_reads = 0;
  std::vector<PackedIndex> written;  // counters of the stage-4 writes
  std::vector<double> write_starts;
  std::vector<platform::Durability> durability;
  double seconds_writing = 0.0;

  IntegralCheckpoints checkpoints(PackedIndex length, PackedIndex fixed_size, std::function<double(PackedIndex)> cost) {
    return IntegralCheckpoints(
        [this, cost](const IntegralProgress& progress, platform::Durability how) {
          durability.push_back(how);
          if (progress.integral_stage == 4) written.push_back(progress.two_electron_counter);
          write_starts.push_back(now);
          seconds_writing += cost(progress.two_electron_counter);
          now += cost(progress.two_electron_counter);
        },
        length, fixed_size,
        [this] {
          ++clock_reads;
          return now;
        });
  }
};

// The stage-3 checkpoint, then one call per stored integral.
void run_phase(FakePhase& phase, IntegralCheckpoints& checkpoints, PackedIndex length, double step) {
  checkpoints({3, 0});
  for (PackedIndex counter = 1; counter <= length; ++counter) {
    phase.now += step;
    checkpoints({4, counter});
  }
  checkpoints.finish();
}

// A file whose two-electron part is small beside the rest costs the same
// to write all along; one that is mostly two-electron lines costs in
// proportion to the counter, and the waits grow with it.
TEST(CheckpointSpacing, WaitsTwentyTimesTheWritesCostAndAtLeastASecond) {
  const struct {
    const char* name;
    PackedIndex fixed_size;
    std::function<double(PackedIndex)> cost;
    PackedIndex length;
    std::vector<PackedIndex> written;
  } cases[] = {
      // 20 x 0.01 s is below the second: a write every 4 calls of 0.3 s.
      {"cheap writes", 1'000'000'000, [](PackedIndex) { return 0.01; }, 20, {1, 5, 9, 13, 17, 20}},
      // 20 x 0.11 s = 2.2 s: a write every 8 calls.
      {"dear writes", 1'000'000'000, [](PackedIndex) { return 0.11; }, 25, {1, 9, 17, 25}},
      // 20 x 0.0095 c: after a write at c0 the next waits for c >= 2.73 c0.
      {"growing file",
       0,
       [](PackedIndex c) { return 0.0095 * static_cast<double>(c); },
       300,
       {1, 5, 14, 39, 107, 292, 300}},
  };
  for (const auto& c : cases) {
    FakePhase phase;
    IntegralCheckpoints checkpoints = phase.checkpoints(c.length, c.fixed_size, c.cost);
    run_phase(phase, checkpoints, c.length, 0.3);
    EXPECT_EQ(phase.written, c.written) << c.name;
  }
}

// Between its mandatory writes a phase spends at most 1/21 of its time
// writing, the file growing or not.
TEST(CheckpointSpacing, KeepsTheWritesWithinAFewPerCentOfThePhase) {
  for (const PackedIndex fixed_size : {PackedIndex{0}, PackedIndex{2000}}) {
    FakePhase phase;
    const auto cost = [fixed_size](PackedIndex c) { return 1e-4 * static_cast<double>(fixed_size + c); };
    IntegralCheckpoints checkpoints = phase.checkpoints(20000, fixed_size, cost);
    checkpoints({3, 0});
    for (PackedIndex counter = 1; counter < 20000; ++counter) {
      phase.now += 0.005;
      checkpoints({4, counter});
    }
    const double interim = phase.seconds_writing - cost(0) - cost(1);
    EXPECT_GT(phase.written.size(), 4u) << fixed_size;
    EXPECT_LE(interim / phase.now, 1.0 / 21.0) << fixed_size;
  }
}

TEST(CheckpointSpacing, WritesAtEveryStageChangeAndOnceAtTheEndWhateverTheClock) {
  FakePhase phase;  // the clock stands still: no spaced write is ever due
  IntegralCheckpoints checkpoints = phase.checkpoints(50, 0, [](PackedIndex) { return 0.0; });
  using platform::Durability;
  constexpr bool skipped = false;
  const struct {
    IntegralProgress progress;
    bool written;
    Durability durability;  // of the write, when written
  } calls[] = {
      {{4, 37}, true, Durability::cached},  // the first call: a resumed two-electron phase
      {{4, 38}, skipped, {}},
      {{3, 0}, true, Durability::on_disk},  // outside the two-electron phase every call writes, to the disk
      {{3, 0}, true, Durability::on_disk},
      {{4, 1}, true, Durability::cached},  // the phase entered
      {{4, 2}, skipped, {}},
      {{4, 50}, skipped, {}},  // its end waits for finish()
      {{4, 50}, skipped, {}},  // and so does the method's closing checkpoint
  };
  std::int64_t writes = 0;
  for (const auto& call : calls) {
    checkpoints(call.progress);
    EXPECT_EQ(checkpoints.statistics().writes - writes, call.written ? 1 : 0)
        << call.progress.integral_stage << " " << call.progress.two_electron_counter;
    if (call.written) {
      EXPECT_EQ(phase.durability.back(), call.durability) << call.progress.two_electron_counter;
    }
    writes = checkpoints.statistics().writes;
  }
  EXPECT_EQ(checkpoints.statistics().calls, 8);
  checkpoints.finish();
  checkpoints.finish();
  EXPECT_EQ(checkpoints.statistics().writes - writes, 1) << "the end of the phase is written once";
  EXPECT_EQ(phase.durability.back(), Durability::on_disk) << "the finished phase reaches the disk";
}

// Calls a microsecond apart: the clock is read about once a millisecond,
// and a write that falls due waits for the next reading only.
TEST(CheckpointSpacing, ReadsTheClockRarelyBetweenQuickCalls) {
  FakePhase phase;
  constexpr PackedIndex length = 3'000'000;
  IntegralCheckpoints checkpoints = phase.checkpoints(length, 1'000'000'000, [](PackedIndex) { return 0.01; });
  run_phase(phase, checkpoints, length, 1e-6);
  EXPECT_LT(phase.clock_reads, length / 500);
  EXPECT_EQ(phase.clock_reads, checkpoints.statistics().clock_reads);
  // The entry into stage 4, two writes a second apart, the end.
  ASSERT_EQ(phase.written.size(), 4u);
  EXPECT_EQ(phase.written.back(), length);
  for (std::size_t k = 2; k + 1 < phase.write_starts.size(); ++k) {
    const double due = phase.write_starts[k - 1] + 0.01 + 1.0;
    EXPECT_GE(phase.write_starts[k], due);
    EXPECT_LT(phase.write_starts[k], due + 0.003);
  }
}

// A quick stretch (calls a nanosecond apart, or a clock that does not move
// between them) and then calls a millisecond apart: the stride between
// clock reads grows at most twofold a read, so the slower calls soon read
// the clock again and the spaced writes keep coming a second apart.
TEST(CheckpointSpacing, AQuickStretchDoesNotLeaveTheClockUnread) {
  for (const double quick_step : {1e-9, 0.0}) {
    FakePhase phase;
    constexpr PackedIndex quick = 200, length = 20'000;
    IntegralCheckpoints checkpoints = phase.checkpoints(length, 1'000'000'000, [](PackedIndex) { return 0.0; });
    checkpoints({3, 0});
    for (PackedIndex counter = 1; counter <= length; ++counter) {
      phase.now += counter <= quick ? quick_step : 1e-3;
      checkpoints({4, counter});
    }
    // The entry into stage 4, then one write a second for about 20 s.
    ASSERT_GE(phase.write_starts.size(), 15u) << quick_step;
    for (std::size_t k = 2; k < phase.write_starts.size(); ++k)
      EXPECT_LT(phase.write_starts[k] - phase.write_starts[k - 1], 1.1) << quick_step << " write " << k;
  }
}

class IntegralCheckpointFile : public test_support::InTemporaryFolder {};

// Quick calls on the real clock: the stage-3 write, the entry into stage 4
// and the end; the file ends complete.
TEST_F(IntegralCheckpointFile, LeavesTheCompletePhaseInTheFile) {
  const CaseStorage storage = test_support::computed_case({"ANL", 'E', 0, 3, 1});
  IntegralCheckpoints checkpoints(storage.input, storage.integrals, storage.case_number);
  const CheckpointWriter hook = std::ref(checkpoints);
  hook({3, 0});
  for (PackedIndex counter = 1; counter <= storage.input.two_electron_length(); ++counter) hook({4, counter});
  hook({4, storage.input.two_electron_length()});
  checkpoints.finish();
  EXPECT_EQ(checkpoints.statistics().writes, 3);
  EXPECT_EQ(checkpoints.statistics().calls, 23);

  CaseStorage restored = test_support::case_before_reading({"LEE", 'E', 0, 3, 1});
  IntegralProgress progress;
  read_integral_file(restored, progress);
  EXPECT_EQ(progress.integral_stage, 4);
  EXPECT_EQ(progress.two_electron_counter, 21);
}

}  // namespace
}  // namespace kalp
