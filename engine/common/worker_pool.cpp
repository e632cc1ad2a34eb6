#include "engine/common/worker_pool.h"

#include <algorithm>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

namespace kalp {
namespace {

// What a loop's helpers share with it. A helper that wakes after the loop
// has closed leaves without touching the loop, so that the loop never
// waits for a thread that took no part (on a busy machine one may wake
// long after the work is done).
struct LoopState {
  std::mutex mutex;
  std::condition_variable left;
  const std::function<void()>* helper = nullptr;
  bool closed = false;
  int inside = 0;
  std::exception_ptr failure;
};

void help(const std::shared_ptr<LoopState>& state) {
  {
    const std::lock_guard lock(state->mutex);
    if (state->closed) return;
    ++state->inside;
  }
  std::exception_ptr failure;
  try {
    (*state->helper)();
  } catch (...) {
    failure = std::current_exception();
  }
  const std::lock_guard lock(state->mutex);
  if (failure && !state->failure) state->failure = failure;
  if (--state->inside == 0) state->left.notify_all();
}

}  // namespace

void WorkerPool::run(std::size_t helpers, const std::function<void()>& helper, const std::function<void()>& here) {
  std::unique_lock busy(busy_, std::try_to_lock);
  helpers = std::min(helpers, static_cast<std::size_t>(std::max(threads_ - 1, 0)));
  if (!busy || helpers == 0) {
    here();
    return;
  }
  const auto state = std::make_shared<LoopState>();
  state->helper = &helper;
  // A thread the system cannot start is no failure: the others and this
  // one share its work.
  try {
    for (std::size_t h = 0; h < helpers; ++h) std::thread([state] { help(state); }).detach();
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  std::exception_ptr here_failure;
  try {
    here();
  } catch (...) {
    here_failure = std::current_exception();
  }
  std::unique_lock lock(state->mutex);
  state->closed = true;
  state->left.wait(lock, [&] { return state->inside == 0; });
  if (here_failure) std::rethrow_exception(here_failure);
  if (state->failure) std::rethrow_exception(state->failure);
}

}  // namespace kalp
