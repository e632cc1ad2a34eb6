#pragma once
// Independent tasks shared out over threads.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace kalp {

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
  auto work = [&] {
    for (std::size_t t = next++; t < count; t = next++) try {
        task(t);
      } catch (...) {
        const std::lock_guard lock(mutex);
        if (!failure) failure = std::current_exception();
        next = count;
      }
  };
  {
    std::vector<std::jthread> pool;
    // This thread works too, and no more threads start than there are tasks.
    const std::size_t workers = std::min(count, static_cast<std::size_t>(std::max(threads, 1)));
    for (std::size_t k = 1; k < workers; ++k) pool.emplace_back(work);
    work();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace kalp
