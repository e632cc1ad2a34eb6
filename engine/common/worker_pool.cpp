#include "engine/common/worker_pool.h"

#include <algorithm>

#include "engine/common/in_parallel.h"

namespace kalp {

WorkerPool::WorkerPool(int threads) {
  if (threads > 1)
    start_threads(threads_, static_cast<std::size_t>(threads - 1), [this](std::size_t) { serve(); },
                  [](std::exception_ptr) {});
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
}

void WorkerPool::serve() {
  std::uint64_t served = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || (helper_ && generation_ != served); });
    if (stopping_) return;
    served = generation_;
    const std::function<void()>& helper = *helper_;
    ++inside_;
    lock.unlock();
    try {
      helper();
    } catch (...) {
      lock.lock();
      if (!failure_) failure_ = std::current_exception();
      lock.unlock();
    }
    lock.lock();
    if (--inside_ == 0) left_.notify_all();
  }
}

void WorkerPool::run(const std::function<void()>& helper, const std::function<void()>& here) {
  std::unique_lock busy(busy_, std::try_to_lock);
  if (!busy || threads_.empty()) {
    here();
    return;
  }
  {
    const std::lock_guard lock(mutex_);
    helper_ = &helper;
    ++generation_;
    failure_ = nullptr;
  }
  wake_.notify_all();
  std::exception_ptr here_failure;
  try {
    here();
  } catch (...) {
    here_failure = std::current_exception();
  }
  std::unique_lock lock(mutex_);
  helper_ = nullptr;  // workers not yet awake stay out
  left_.wait(lock, [&] { return inside_ == 0; });
  if (here_failure) std::rethrow_exception(here_failure);
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace kalp
