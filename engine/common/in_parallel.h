#pragma once
// Independent tasks shared out over threads.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace kalp {

// Starts up to `count` threads into `pool`, thread t running body(t), and
// returns how many the system started. A thread it cannot start (no address
// space for its stack, too many threads) is no failure: the threads that do
// run, and the calling thread, take its share of the work. What escapes a
// body goes to failed(std::exception_ptr) on that thread, so that the
// calling thread learns of it instead of the program ending.
template <class Body, class Failed>
std::size_t start_threads(std::vector<std::jthread>& pool, std::size_t count, const Body& body, const Failed& failed) {
  try {
    pool.reserve(pool.size() + count);
    for (std::size_t t = 0; t < count; ++t)
      pool.emplace_back([body, failed, t] {
        try {
          body(t);
        } catch (...) {
          failed(std::current_exception());
        }
      });
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  return pool.size();
}

// task(t) for t = 0 .. count - 1 on at most `threads` threads, this one
// among them, each taking the next t not yet taken. The first failure (a
// fatal stop, memory that ran out) stops the rest from starting and is
// rethrown here once every thread has finished, so that it ends the run
// with its message instead of the program.
template <class Task>
void in_parallel(std::size_t count, int threads, Task&& task) {
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::exception_ptr failure;
  const auto fail = [&](std::exception_ptr what) {
    const std::lock_guard lock(mutex);
    if (!failure) failure = what;
    next = count;
  };
  const auto work = [&](std::size_t) {
    for (std::size_t t = next++; t < count; t = next++) task(t);
  };
  {
    std::vector<std::jthread> pool;
    // This thread works too, and no more threads start than there are tasks.
    const std::size_t workers = std::min(count, static_cast<std::size_t>(std::max(threads, 1)));
    if (workers > 1) start_threads(pool, workers - 1, work, fail);
    try {
      work(0);
    } catch (...) {
      fail(std::current_exception());
    }
  }
  if (failure) std::rethrow_exception(failure);
}

// first() on a thread of its own while second() runs on this one, or the
// two in turn where no thread starts. Both always run to their end; a
// failure of second() is rethrown here before one of first(), since the
// callers' second() is the earlier work.
template <class First, class Second>
void alongside(const First& first, const Second& second) {
  std::exception_ptr first_failure, second_failure;
  {
    std::vector<std::jthread> pool;
    const bool started =
        start_threads(pool, 1, [&](std::size_t) { first(); }, [&](std::exception_ptr what) { first_failure = what; }) == 1;
    try {
      second();
    } catch (...) {
      second_failure = std::current_exception();
    }
    if (!started) {
      try {
        first();
      } catch (...) {
        first_failure = std::current_exception();
      }
    }
  }
  if (second_failure) std::rethrow_exception(second_failure);
  if (first_failure) std::rethrow_exception(first_failure);
}

}  // namespace kalp
