#include "engine/common/in_parallel.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalp {
namespace {

TEST(InParallel, RunsEveryTaskOnceWhateverTheThreadCount) {
  for (const int threads : {1, 3, 64}) {
    std::vector<int> runs(50, 0);
    in_parallel(runs.size(), threads, [&](std::size_t t) { ++runs[t]; });
    EXPECT_EQ(runs, std::vector<int>(50, 1)) << threads << " threads";
  }
}

// A failure on a helper thread ends the call with that failure, not the
// program (std::terminate, which a thread's own exception would call).
TEST(InParallel, RethrowsTheFailureOfATaskOnAnyThread) {
  for (const int threads : {1, 4}) {
    EXPECT_THROW(in_parallel(1000, threads,
                             [](std::size_t t) {
                               if (t == 7) throw std::bad_alloc();
                             }),
                 std::bad_alloc)
        << threads << " threads";
  }
}

// The gaussian phase computes a batch while it stores the one before: a
// failure of either must not leave the other half done, and the store's
// (the earlier work) is the one reported.
TEST(Alongside, BothRunToTheirEndAndTheSecondsFailureComesFirst) {
  struct Row {
    bool first_throws, second_throws;
    const char* reported;  // "none", "first" or "second"
  };
  for (const Row& row : {Row{false, false, "none"}, Row{true, false, "first"}, Row{false, true, "second"},
                         Row{true, true, "second"}}) {
    bool first_ended = false, second_ended = false;
    std::string reported = "none";
    try {
      alongside(
          [&] {
            first_ended = true;
            if (row.first_throws) throw std::bad_alloc();
          },
          [&] {
            second_ended = true;
            if (row.second_throws) throw std::runtime_error("second");
          });
    } catch (const std::bad_alloc&) {
      reported = "first";
    } catch (const std::runtime_error&) {
      reported = "second";
    }
    EXPECT_TRUE(first_ended && second_ended);
    EXPECT_EQ(reported, row.reported) << row.first_throws << row.second_throws;
  }
}

}  // namespace
}  // namespace kalp
