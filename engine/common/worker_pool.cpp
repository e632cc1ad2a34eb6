/*
 * Runs parallel loops on helper threads that the pool keeps between loops. run() publishes a
 * loop's helper() under mutex_ with a new loop number and a count of places, wakes the helpers
 * waiting in serve(), and runs here() itself. It then closes the loop and waits until inside_
 * falls to zero. Helpers start lazily, each on a stack it maps itself, and stay until
 * end_threads() sets ending_ and clears helpers_, which joins them. busy_ gives the helpers to one
 * run at a time, and for_each hands out task indices through an atomic counter on top of run().
 */
#include "engine/common/worker_pool.h"

#include "engine/common/thread_count.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace kalp {
namespace {

// What f() throws, if anything.
std::exception_ptr failure_of(const std::function<void()>& f) {
  // Exceptions are captured rather than let out, so they can be rethrown on the calling thread
  // once every helper has left.
  try {
    f();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

}  // namespace

// A thread on a stack of its own mapping, unmapped once the thread is
// joined.
class WorkerPool::HelperThread {
 public:
  HelperThread() = default;
  // The source is left with no stack and not started, so its destructor neither joins nor unmaps
  // what the new object now owns.
  HelperThread(HelperThread&& other) noexcept
      : thread_(other.thread_), stack_(std::exchange(other.stack_, nullptr)),
        started_(std::exchange(other.started_, false)) {}
  HelperThread& operator=(HelperThread&&) = delete;
  // The join comes first because the stack stays in use until the thread has ended.
  ~HelperThread() {
    if (started_) ::pthread_join(thread_, nullptr);
    if (stack_) ::munmap(stack_, stack_bytes);
  }

  // False where the system gives no stack or thread: no failure, the
  // loops' other threads take the work.
  bool start(WorkerPool& pool) {
    stack_ = ::mmap(nullptr, stack_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack_ == MAP_FAILED) {
      // mmap reports failure as MAP_FAILED, not null; resetting keeps the destructor from
      // unmapping it.
      stack_ = nullptr;
      return false;
    }
    ::mprotect(stack_, static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), PROT_NONE);  // a guard page
    pthread_attr_t attributes;
    if (::pthread_attr_init(&attributes) != 0) return false;
    // started_ is true only when pthread_create succeeded, so the destructor joins only a real
    // thread; on failure the stack is still unmapped there.
    started_ = ::pthread_attr_setstack(&attributes, stack_, stack_bytes) == 0 &&
               ::pthread_create(&thread_, &attributes, serve, &pool) == 0;
    ::pthread_attr_destroy(&attributes);
    return started_;
  }

 private:
  // 512 << 10 is 524288 bytes.
  static constexpr std::size_t stack_bytes = std::size_t{512} << 10;  // enough for the deepest integrand

  static void* serve(void* pool) {
    static_cast<WorkerPool*>(pool)->serve();
    return nullptr;
  }

  pthread_t thread_{};
  void* stack_ = nullptr;
  bool started_ = false;
};

WorkerPool::WorkerPool(int threads) : threads_(threads) {}

WorkerPool::~WorkerPool() { end_threads(); }

void WorkerPool::serve() {
  // This helper has already served the loop numbered last, so it waits for a new number instead of
  // entering the same loop twice.
  std::uint64_t last = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    // run() clears loop_ before waiting on left_, so a helper that wakes after here() has ended
    // finds no open loop.
    wake_.wait(lock, [&] { return ending_ || (loop_ && loop_number_ != last && places_ > 0); });
    if (ending_) return;
    last = loop_number_;
    --places_;
    ++inside_;
    // The function belongs to run()'s caller; it stays valid because run() returns only after
    // inside_ is back to zero.
    const std::function<void()>& helper = *loop_;
    lock.unlock();
    const std::exception_ptr failure = failure_of(helper);
    lock.lock();
    if (failure && !failure_) failure_ = failure;
    // The last helper to leave wakes run().
    if (--inside_ == 0) left_.notify_all();
  }
}

void WorkerPool::start_helpers(std::size_t count) {
  try {
    // Failing to reserve or start a thread only stops the growth. places_ may then exceed the live
    // helpers, which is harmless because the loop closes after here().
    helpers_.reserve(count);
    while (helpers_.size() < count)
      if (!helpers_.emplace_back().start(*this)) {
        // The destructor of the failed entry unmaps its stack and, with no thread started, joins
        // nothing.
        helpers_.pop_back();
        return;
      }
  } catch (const std::bad_alloc&) {
  }
}

void WorkerPool::run(std::size_t helpers, const std::function<void()>& helper, const std::function<void()>& here) {
  // If another run holds busy_ (another thread, or a helper running a nested loop), this call does
  // not wait.
  std::unique_lock busy(busy_, std::try_to_lock);
  // threads_ 4 with 10 requested gives 3 helpers; threads_ of 1 or less gives 0.
  helpers = std::min(helpers, static_cast<std::size_t>(std::max(threads_ - 1, 0)));
  if (!busy || helpers == 0) {
    here();
    return;
  }
  start_helpers(helpers);
  {
    const std::lock_guard lock(mutex_);
    loop_ = &helper;
    // A new number lets helpers that served the previous loop join this one.
    ++loop_number_;
    places_ = helpers;
    failure_ = nullptr;
  }
  wake_.notify_all();
  const std::exception_ptr here_failure = failure_of(here);
  std::exception_ptr helper_failure;
  {
    std::unique_lock lock(mutex_);
    // Closing the loop first means no helper enters while this thread waits for those already
    // inside.
    loop_ = nullptr;
    left_.wait(lock, [&] { return inside_ == 0; });
    helper_failure = std::exchange(failure_, nullptr);
  }
  if (here_failure) std::rethrow_exception(here_failure);
  if (helper_failure) std::rethrow_exception(helper_failure);
}

void WorkerPool::for_each(std::size_t count, const std::function<void(std::size_t)>& task,
                          const std::function<void()>& first) {
  std::atomic<std::size_t> next{0};
  std::mutex failed;
  std::exception_ptr task_failure, first_failure;
  const std::function<void()> take = [&] {
    try {
      for (std::size_t t = next++; t < count; t = next++) task(t);
    } catch (...) {
      const std::lock_guard lock(failed);
      if (!task_failure) task_failure = std::current_exception();
      // Moving next to count makes every thread stop taking tasks; tasks already begun still
      // finish.
      next = count;
    }
  };
  // No more helpers than there are tasks beside this thread's.
  const std::size_t helpers = first ? count : std::max<std::size_t>(count, 1) - 1;
  run(helpers, take, [&] {
    // A failure of first() is held, and this thread still takes its share of the tasks.
    if (first) first_failure = failure_of(first);
    take();
  });
  if (first_failure) std::rethrow_exception(first_failure);
  if (task_failure) std::rethrow_exception(task_failure);
}

void WorkerPool::set_threads(int threads) {
  if (threads == threads_) return;
  end_threads();
  threads_ = threads;
}

// Every batch asks for the pool; its threads are engine_thread_count(), the
// count callers size their batches by.
WorkerPool& engine_pool() {
  // engine_thread_count() is read at every call, while the static pool is built once from the
  // first value.
  const int threads = engine_thread_count();
  static WorkerPool pool(threads);
  pool.set_threads(threads);
  return pool;
}

void WorkerPool::end_threads() {
  {
    const std::lock_guard lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  // Destroying each HelperThread joins it and then unmaps its stack.
  helpers_.clear();  // joins them
  const std::lock_guard lock(mutex_);
  // Resetting ending_ lets helpers started by a later run wait normally.
  ending_ = false;
}

}  // namespace kalp
