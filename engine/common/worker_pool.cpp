#include "engine/common/worker_pool.h"

#include <algorithm>

#include "engine/common/in_parallel.h"

namespace kalp {

void WorkerPool::run(std::size_t helpers, const std::function<void()>& helper, const std::function<void()>& here) {
  std::unique_lock busy(busy_, std::try_to_lock);
  helpers = std::min(helpers, static_cast<std::size_t>(std::max(threads_ - 1, 0)));
  if (!busy || helpers == 0) {
    here();
    return;
  }
  std::mutex mutex;
  std::exception_ptr helper_failure, here_failure;
  {
    std::vector<std::jthread> started;
    start_threads(started, helpers, [&](std::size_t) { helper(); },
                  [&](std::exception_ptr what) {
                    const std::lock_guard lock(mutex);
                    if (!helper_failure) helper_failure = what;
                  });
    try {
      here();
    } catch (...) {
      here_failure = std::current_exception();
    }
  }
  if (here_failure) std::rethrow_exception(here_failure);
  if (helper_failure) std::rethrow_exception(helper_failure);
}

}  // namespace kalp
