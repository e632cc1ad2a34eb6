#include "engine/common/worker_pool.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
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
        &pool, produced.size(), [] { return std::size_t{0}; },
        [&](std::size_t t, std::size_t& buffer) {
          ++produced[t];
          buffer = t;
          if (t % 50 == 0)
            in_parallel_in_order(
                &pool, 3, [] { return 0; }, [](std::size_t, int&) {},
                [&](std::size_t k, int&) { nested[t].push_back(k); });
        },
        [&](std::size_t t, std::size_t& buffer) {
          EXPECT_EQ(produced[t], 1) << "task " << t;
          EXPECT_EQ(buffer, t) << "the buffer task " << t << " was produced in";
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

// The tasks produced and not yet consumed never outnumber the buffers the
// threads made (one for the calling thread, two for each helper), however
// many tasks there are: the first consumer waits until every buffer but
// one is full. Helpers that cannot make their buffers leave every task to
// the calling thread, and nothing fails: the first consumer waits until
// every helper has tried.
TEST(InParallelInOrder, HoldsNoMoreTasksThanTheThreadsBuffers) {
  for (const bool helpers_get_memory : {true, false})
    for (const int threads : {1, 3, 8}) {
      WorkerPool pool(threads);
      const std::thread::id caller = std::this_thread::get_id();
      std::mutex mutex;
      std::condition_variable changed;
      int buffers = 0, helpers_tried = 0, waiting = 0, most_waiting = 0;
      std::size_t produced_elsewhere = 0, consumed = 0;
      const auto count = [&](auto change) {
        {
          const std::lock_guard lock(mutex);
          change();
          most_waiting = std::max(most_waiting, waiting);
        }
        changed.notify_all();
      };
      in_parallel_in_order(
          &pool, 5000,
          [&] {
            const bool helper = std::this_thread::get_id() != caller;
            count([&] { helpers_tried += helper; });
            if (helper && !helpers_get_memory) throw std::bad_alloc();
            count([&] { ++buffers; });
            return 0;
          },
          [&](std::size_t, int&) {
            count([&] { ++waiting, produced_elsewhere += std::this_thread::get_id() != caller; });
          },
          [&](std::size_t t, int&) {
            if (t == 0) {
              std::unique_lock lock(mutex);
              changed.wait(lock, [&] {
                return helpers_get_memory ? buffers == 2 * threads - 1 && waiting >= buffers - 1
                                          : helpers_tried == threads - 1;
              });
            }
            EXPECT_EQ(t, consumed++);
            count([&] { --waiting; });
          });
      EXPECT_EQ(consumed, 5000u);
      EXPECT_EQ(buffers, helpers_get_memory ? 2 * threads - 1 : 1) << threads << " threads";
      EXPECT_LE(most_waiting, buffers) << threads << " threads";
      if (!helpers_get_memory) {
        EXPECT_EQ(produced_elsewhere, 0u) << threads << " threads";
      }
    }
}

// A failure of a task on any thread, or of a consumer, ends the loop with
// that failure; the pool serves the next loop as before.
TEST(InParallelInOrder, RethrowsTheFirstFailureAndTheNextLoopRuns) {
  for (const int threads : {1, 4}) {
    WorkerPool pool(threads);
    EXPECT_THROW(in_parallel_in_order(
                     &pool, 1000, [] { return 0; },
                     [](std::size_t t, int&) {
                       if (t == 7) throw std::bad_alloc();
                     },
                     [](std::size_t, int&) {}),
                 std::bad_alloc)
        << threads << " threads";
    EXPECT_THROW(in_parallel_in_order(
                     &pool, 100, [] { return 0; }, [](std::size_t, int&) {},
                     [](std::size_t t, int&) {
                       if (t == 30) throw std::runtime_error("consumer");
                     }),
                 std::runtime_error);
    std::size_t consumed = 0;
    in_parallel_in_order(
        &pool, 100, [] { return 0; }, [](std::size_t, int&) {}, [&](std::size_t, int&) { ++consumed; });
    EXPECT_EQ(consumed, 100u) << threads << " threads";
  }
}

TEST(PoolForEach, RunsEveryTaskOnceWhateverTheThreadCount) {
  for (const int threads : {1, 3, 64}) {
    WorkerPool pool(threads);
    std::vector<int> runs(50, 0);
    pool.for_each(runs.size(), [&](std::size_t t) { ++runs[t]; });
    EXPECT_EQ(runs, std::vector<int>(50, 1)) << threads << " threads";
  }
}

// A failure on a helper thread ends the call with that failure, not the
// program (std::terminate, which a thread's own exception would call).
TEST(PoolForEach, RethrowsTheFailureOfATaskOnAnyThread) {
  for (const int threads : {1, 4}) {
    WorkerPool pool(threads);
    EXPECT_THROW(pool.for_each(1000,
                               [](std::size_t t) {
                                 if (t == 7) throw std::bad_alloc();
                               }),
                 std::bad_alloc)
        << threads << " threads";
  }
}

// The gaussian phase computes a batch while this thread stores the one
// before (first()): a failure of either must not leave the other half
// done, and the store's (the earlier work) is the one reported.
TEST(PoolForEach, TheTasksAndFirstRunToTheirEndAndFirstsFailureComesFirst) {
  struct Row {
    bool task_throws, first_throws;
    const char* reported;  // "none", "task" or "first"
  };
  for (const int threads : {1, 2, 4})
    for (const Row& row :
         {Row{false, false, "none"}, Row{true, false, "task"}, Row{false, true, "first"}, Row{true, true, "first"}}) {
      WorkerPool pool(threads);
      std::atomic<int> tasks_ended{0};
      bool first_ended = false;
      std::string reported = "none";
      try {
        pool.for_each(
            3,
            [&](std::size_t) {
              ++tasks_ended;
              if (row.task_throws) throw std::bad_alloc();
            },
            [&] {
              first_ended = true;
              if (row.first_throws) throw std::runtime_error("first");
            });
      } catch (const std::bad_alloc&) {
        reported = "task";
      } catch (const std::runtime_error&) {
        reported = "first";
      }
      EXPECT_TRUE(first_ended && tasks_ended > 0);
      EXPECT_TRUE(row.task_throws || tasks_ended == 3);
      EXPECT_EQ(reported, row.reported) << threads << " threads " << row.task_throws << row.first_throws;
    }
}

// The run's pool keeps its helpers from loop to loop: each of two loops,
// whose three tasks wait for each other, runs on the same three threads
// (the system's thread ids, which it does not hand out again at once).
TEST(PoolForEach, TheRunsPoolKeepsItsThreadsFromLoopToLoop) {
  ::setenv("KALP_THREADS", "3", 1);
  std::vector<std::set<pid_t>> threads_of_loop;
  for (int loop = 0; loop < 2; ++loop) {
    std::mutex mutex;
    std::condition_variable arrived;
    std::set<pid_t> threads;
    engine_pool().for_each(3, [&](std::size_t) {
      std::unique_lock lock(mutex);
      threads.insert(::gettid());
      arrived.notify_all();
      // Bounded so that a pool running fewer threads fails here instead of hanging.
      EXPECT_TRUE(arrived.wait_for(lock, std::chrono::minutes(2), [&] { return threads.size() == 3; }));
    });
    threads_of_loop.push_back(threads);
  }
  ::unsetenv("KALP_THREADS");
  EXPECT_EQ(threads_of_loop[0].size(), 3u);
  EXPECT_EQ(threads_of_loop[0], threads_of_loop[1]);
}

}  // namespace
}  // namespace kalp
