#include "engine/common/worker_pool.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <vector>

namespace kalp {
namespace {

// Every task produced once and consumed after it, in order, on the calling
// thread; a pool used from inside one of its own tasks runs that loop alone.
TEST(InParallelInOrder, ConsumesEveryTaskInOrderOnTheCallingThread) {
  for (const int threads : {1, 3, 8}) {
    WorkerPool pool(threads);
    std::vector<int> produced(200, 0);
    std::vector<std::size_t> consumed;
    std::vector<std::vector<std::size_t>> nested(produced.size());
    const std::thread::id caller = std::this_thread::get_id();
    in_parallel_in_order(
        &pool, produced.size(),
        [&](std::size_t t) {
          ++produced[t];
          if (t % 50 == 0)
            in_parallel_in_order(&pool, 3, [](std::size_t) {}, [&](std::size_t k) { nested[t].push_back(k); });
        },
        [&](std::size_t t) {
          EXPECT_EQ(produced[t], 1) << "task " << t;
          EXPECT_EQ(std::this_thread::get_id(), caller);
          consumed.push_back(t);
        });
    std::vector<std::size_t> in_order(produced.size());
    for (std::size_t t = 0; t < in_order.size(); ++t) in_order[t] = t;
    EXPECT_EQ(consumed, in_order) << threads << " threads";
    EXPECT_EQ(produced, std::vector<int>(produced.size(), 1)) << threads << " threads";
    EXPECT_EQ(nested[50], (std::vector<std::size_t>{0, 1, 2}));
  }
}

// A failure of a task on any thread, or of a consumer, ends the loop with
// that failure; the pool serves the next loop as before.
TEST(InParallelInOrder, RethrowsTheFirstFailureAndTheNextLoopRuns) {
  for (const int threads : {1, 4}) {
    WorkerPool pool(threads);
    EXPECT_THROW(in_parallel_in_order(
                     &pool, 1000,
                     [](std::size_t t) {
                       if (t == 7) throw std::bad_alloc();
                     },
                     [](std::size_t) {}),
                 std::bad_alloc)
        << threads << " threads";
    EXPECT_THROW(in_parallel_in_order(
                     &pool, 100, [](std::size_t) {},
                     [](std::size_t t) {
                       if (t == 30) throw std::runtime_error("consumer");
                     }),
                 std::runtime_error);
    std::size_t consumed = 0;
    in_parallel_in_order(&pool, 100, [](std::size_t) {}, [&](std::size_t) { ++consumed; });
    EXPECT_EQ(consumed, 100u) << threads << " threads";
  }
}

}  // namespace
}  // namespace kalp
