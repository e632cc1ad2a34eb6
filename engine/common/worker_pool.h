#pragma once
// The engine's threads: one pool for the run, whose helpers every parallel
// loop shares. They are started by the first loop that wants them and kept,
// waiting, until the pool ends or end_threads() lets them go, on stacks the
// pool maps itself and gives back then (the C library keeps the stacks it
// makes after their threads end, and later work, run serially, needs that
// address space). A helper the system cannot start leaves its share to the
// threads that run, the calling thread among them; every loop gives the
// same results on any number of threads.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace kalp {

class WorkerPool {
 public:
  // threads - 1 helpers beside the thread that runs a loop (fewer where the
  // system starts fewer).
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // here() on this thread and helper() on at most `helpers` helpers;
  // returns once here() and every helper() begun have ended; a helper that
  // wakes after here() has ended leaves the loop alone. helper() must end
  // when the work is shared out. The first failure of a helper() is
  // rethrown here after one of here(). While another run goes on (from
  // another thread, or from inside a helper), here() runs alone.
  void run(std::size_t helpers, const std::function<void()>& helper, const std::function<void()>& here);
  // task(t) for t = 0 .. count - 1 on this thread and the helpers, each
  // taking the next t not yet taken, after first() where one is given: work
  // of this thread's own, done while the helpers start on the tasks. The
  // first failure of a task stops the rest from starting. Every thread has
  // left when a failure is rethrown here, that of first() (the earlier
  // work) before that of a task.
  void for_each(std::size_t count, const std::function<void(std::size_t)>& task,
                const std::function<void()>& first = {});
  // The count of threads the loops run on; not during a run.
  void set_threads(int threads);
  // Joins the helpers and gives their stacks back; the next run starts
  // them again. Not during a run.
  void end_threads();

 private:
  class HelperThread;

  void start_helpers(std::size_t count);
  void serve();

  int threads_;
  std::mutex busy_;  // held by the run in progress
  std::mutex mutex_;
  std::condition_variable wake_, left_;
  const std::function<void()>* loop_ = nullptr;  // the open loop's helper(), under mutex_
  std::uint64_t loop_number_ = 0;
  std::size_t places_ = 0;  // helpers the open loop still takes
  std::size_t inside_ = 0;  // helpers in the open loop's helper()
  bool ending_ = false;
  std::exception_ptr failure_;
  std::vector<HelperThread> helpers_;
};

// The run's pool, on engine_thread_count() threads, read again at each
// call so that a changed KALP_THREADS holds from the next loop on.
WorkerPool& engine_pool();

namespace pool_detail {

// One in_parallel_in_order loop: each thread's buffers, the results ready
// to be consumed in order, the first failure. Each wait has a condition of
// its own, so that a stretch taken in or handed on wakes one thread, not
// all.
template <class MakeBuffer, class Produce, class Consume>
class InOrderLoop {
 public:
  InOrderLoop(std::size_t count, MakeBuffer& make_buffer, Produce& produce, Consume& consume)
      : count_(count), ready_(count, nullptr), make_buffer_(make_buffer), produce_(produce), consume_(consume) {}

  void run(WorkerPool* pool) {
    const std::function<void()> helper = [this] { help(); };
    const std::function<void()> here = [this] { consume_in_order(); };
    if (pool && count_ > 1)
      pool->run(count_ - 1, helper, here);
    else
      here();
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  using Buffer = std::invoke_result_t<MakeBuffer&>;
  struct Participant;
  struct Held {
    Buffer buffer;
    Participant* owner;
  };
  struct Participant {
    std::list<Held> buffers;        // whose addresses do not move
    std::vector<Held*> free;        // under the mutex
    std::condition_variable freed;  // a helper waits here for a buffer
  };

  void fail(std::exception_ptr what) {
    const std::lock_guard lock(mutex_);
    if (!failure_) failure_ = what;
    next_ = count_;
    awaited_ready_.notify_one();
    for (Participant& participant : participants_) participant.freed.notify_one();
  }

  // The buffers are made on the calling thread, outside the lock.
  Participant& join(std::size_t buffer_count) {
    std::list<Participant> made(1);
    Participant& participant = made.front();
    participant.free.reserve(buffer_count);
    for (std::size_t b = 0; b < buffer_count; ++b) {
      participant.buffers.push_back(Held{make_buffer_(), &participant});
      participant.free.push_back(&participant.buffers.back());
    }
    const std::lock_guard lock(mutex_);
    participants_.splice(participants_.end(), made);
    return participant;
  }

  // The next t into a free buffer of the participant's; the lock is held
  // before and after.
  void produce_next(std::unique_lock<std::mutex>& lock, Participant& participant) {
    Held* held = participant.free.back();
    participant.free.pop_back();
    const std::size_t t = next_++;
    lock.unlock();
    produce_(t, held->buffer);
    lock.lock();
    ready_[t] = held;
    if (t == awaited_) awaited_ready_.notify_one();
  }

  // A helper: two buffers, or none and no share when they cannot be had.
  void help() {
    Participant* participant = nullptr;
    try {
      participant = &join(2);
    } catch (const std::bad_alloc&) {
      return;
    }
    try {
      std::unique_lock lock(mutex_);
      for (;;) {
        participant->freed.wait(lock, [&] { return next_ >= count_ || !participant->free.empty(); });
        if (next_ >= count_) return;
        produce_next(lock, *participant);
      }
    } catch (...) {
      fail(std::current_exception());
    }
  }

  // The calling thread: consumes in order, producing while it waits.
  void consume_in_order() {
    try {
      Participant& own = join(1);
      std::unique_lock lock(mutex_);
      for (std::size_t c = 0; c < count_ && !failure_;) {
        if (Held* held = ready_[c]) {
          lock.unlock();
          consume_(c, held->buffer);
          lock.lock();
          held->owner->free.push_back(held);  // within the capacity reserved
          held->owner->freed.notify_one();
          ++c;
        } else if (next_ < count_ && !own.free.empty()) {
          produce_next(lock, own);
        } else {
          awaited_ = c;
          awaited_ready_.wait(lock);
        }
      }
    } catch (...) {
      fail(std::current_exception());
    }
  }

  const std::size_t count_;
  std::mutex mutex_;
  std::condition_variable awaited_ready_;  // this thread waits here for t = awaited_
  std::list<Participant> participants_;    // under the mutex; they outlive the helpers
  std::size_t next_ = 0;                   // the first t not yet taken, under the mutex
  std::size_t awaited_ = 0;                // under the mutex
  std::vector<Held*> ready_;               // under the mutex
  std::exception_ptr failure_;
  MakeBuffer& make_buffer_;
  Produce& produce_;
  Consume& consume_;
};

}  // namespace pool_detail

// produce(t, buffer) for t = 0 .. count - 1 on this thread and the pool's
// helpers (this thread alone without a pool), and consume(t, buffer) on
// this thread in the order of t, each once its produce(t, buffer) has
// ended. Each thread makes its own buffers with make_buffer() when it
// starts (this one one, a helper two) and takes the next t only with one
// of them free, so that the memory the loop holds is bounded by its
// threads, not by count; a helper that cannot make its buffers leaves its
// share to the others. While the next t is not ready, this thread produces
// the next t not yet taken, or waits for it. The first failure stops what
// has not started and is rethrown here once every thread has left.
template <class MakeBuffer, class Produce, class Consume>
void in_parallel_in_order(WorkerPool* pool, std::size_t count, MakeBuffer&& make_buffer, Produce&& produce,
                          Consume&& consume) {
  pool_detail::InOrderLoop<std::remove_reference_t<MakeBuffer>, std::remove_reference_t<Produce>,
                           std::remove_reference_t<Consume>>
      loop(count, make_buffer, produce, consume);
  loop.run(pool);
}

}  // namespace kalp
