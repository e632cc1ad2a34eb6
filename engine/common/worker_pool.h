#pragma once
// The threads of the engine's short parallel loops, started for each loop
// and ending with it, so that no stack is held between loops (the
// two-electron stage and a tight address space need that memory).
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace kalp {

class WorkerPool {
 public:
  // threads - 1 helpers beside the thread that runs a loop (fewer where the
  // system starts fewer).
  explicit WorkerPool(int threads) : threads_(threads) {}
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // here() on this thread and helper() on at most `helpers` helpers;
  // returns once here() and every helper() begun have ended; a helper that
  // starts later leaves at once. helper() must end when the work is shared out. The first
  // failure of a helper() is rethrown here after one of here(). While
  // another run goes on (from another thread, or from inside a helper),
  // here() runs alone.
  void run(std::size_t helpers, const std::function<void()>& helper, const std::function<void()>& here);

 private:
  int threads_;
  std::mutex busy_;  // held by the run in progress
};

// produce(t) for t = 0 .. count - 1 on this thread and the pool's workers
// (this thread alone without a pool), and consume(t) on this thread in the
// order of t, each once its produce(t) has ended: while the next is not
// ready, this thread produces the next t not yet taken, or waits for it.
// The first failure stops what has not started and is rethrown here once
// every thread has left.
template <class Produce, class Consume>
void in_parallel_in_order(WorkerPool* pool, std::size_t count, Produce&& produce, Consume&& consume) {
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable produced;
  std::vector<char> ready(count, 0);  // under the mutex
  std::exception_ptr failure;
  const auto fail = [&](std::exception_ptr what) {
    {
      const std::lock_guard lock(mutex);
      if (!failure) failure = what;
      next = count;
    }
    produced.notify_all();
  };
  const auto produce_one = [&](std::size_t t) {
    produce(t);
    {
      const std::lock_guard lock(mutex);
      ready[t] = 1;
    }
    produced.notify_all();
  };
  const std::function<void()> helper = [&] {
    try {
      for (std::size_t t = next++; t < count; t = next++) produce_one(t);
    } catch (...) {
      fail(std::current_exception());
    }
  };
  // False once a failure stops the loop.
  const auto wait_for = [&](std::size_t c) {
    for (;;) {
      {
        const std::lock_guard lock(mutex);
        if (failure) return false;
        if (ready[c]) return true;
      }
      if (const std::size_t t = next++; t < count) {
        produce_one(t);
        continue;
      }
      std::unique_lock lock(mutex);
      produced.wait(lock, [&] { return ready[c] || failure; });
    }
  };
  const std::function<void()> here = [&] {
    try {
      for (std::size_t c = 0; c < count && wait_for(c); ++c) consume(c);
    } catch (...) {
      fail(std::current_exception());
    }
  };
  if (pool && count > 1)
    pool->run(count - 1, helper, here);
  else
    here();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kalp
