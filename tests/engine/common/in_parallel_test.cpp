#include "engine/common/in_parallel.h"

#include <gtest/gtest.h>

#include <new>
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

}  // namespace
}  // namespace kalp
