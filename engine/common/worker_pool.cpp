#include "engine/common/worker_pool.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace kalp {
namespace {

// Enough for the deepest integrand; a guard page below it.
constexpr std::size_t helper_stack_bytes = std::size_t{512} << 10;

// What a loop's helpers share with it. A helper that wakes after the loop
// has closed leaves without touching the work.
struct LoopState {
  std::mutex mutex;
  const std::function<void()>* helper = nullptr;
  bool closed = false;
  std::exception_ptr failure;
};

void* help(void* argument) {
  auto& state = *static_cast<LoopState*>(argument);
  {
    const std::lock_guard lock(state.mutex);
    if (state.closed) return nullptr;
  }
  try {
    (*state.helper)();
  } catch (...) {
    const std::lock_guard lock(state.mutex);
    if (!state.failure) state.failure = std::current_exception();
  }
  return nullptr;
}

// A helper thread on a stack the pool maps itself and unmaps once the
// thread is joined: the C library keeps the stacks it makes after their
// threads end, and a loop's threads would then hold address space that
// later work, run serially, needs.
class HelperThread {
 public:
  // False where the system gives no stack or thread: no failure, the
  // loop's other threads take the work.
  bool start(LoopState& state) {
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* stack = ::mmap(nullptr, helper_stack_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) return false;
    stack_ = stack;
    ::mprotect(stack_, page, PROT_NONE);
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return false;
    const bool started = ::pthread_attr_setstack(&attributes, stack_, helper_stack_bytes) == 0 &&
                         ::pthread_create(&thread_, &attributes, help, &state) == 0;
    ::pthread_attr_destroy(&attributes);
    started_ = started;
    return started;
  }
  HelperThread() = default;
  HelperThread(HelperThread&& other) noexcept
      : thread_(other.thread_), stack_(std::exchange(other.stack_, nullptr)), started_(std::exchange(other.started_, false)) {}
  HelperThread& operator=(HelperThread&&) = delete;
  ~HelperThread() {
    if (started_) ::pthread_join(thread_, nullptr);
    if (stack_) ::munmap(stack_, helper_stack_bytes);
  }

 private:
  pthread_t thread_{};
  void* stack_ = nullptr;
  bool started_ = false;
};

}  // namespace

void WorkerPool::run(std::size_t helpers, const std::function<void()>& helper, const std::function<void()>& here) {
  std::unique_lock busy(busy_, std::try_to_lock);
  helpers = std::min(helpers, static_cast<std::size_t>(std::max(threads_ - 1, 0)));
  if (!busy || helpers == 0) {
    here();
    return;
  }
  LoopState state;
  state.helper = &helper;
  std::exception_ptr here_failure;
  {
    std::vector<HelperThread> threads;
    try {
      threads.reserve(helpers);
      for (std::size_t h = 0; h < helpers; ++h)
        if (!threads.emplace_back().start(state)) break;
    } catch (const std::bad_alloc&) {
    }
    try {
      here();
    } catch (...) {
      here_failure = std::current_exception();
    }
    const std::lock_guard lock(state.mutex);
    state.closed = true;
  }  // joins the helpers and gives their stacks back
  if (here_failure) std::rethrow_exception(here_failure);
  if (state.failure) std::rethrow_exception(state.failure);
}

}  // namespace kalp
