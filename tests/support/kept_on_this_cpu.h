#pragma once
// The calling thread, and the processes it starts, kept on the processor it
// runs on while this lives: a test woken by an event of a child it shares
// the processor with runs before the child goes much further, and a run
// there sees one CPU.
#include <sched.h>

namespace test_support {

class KeptOnThisCpu {
 public:
  KeptOnThisCpu() {
    ::sched_getaffinity(0, sizeof previous_, &previous_);
    cpu_set_t this_one;
    CPU_ZERO(&this_one);
    CPU_SET(::sched_getcpu(), &this_one);
    ::sched_setaffinity(0, sizeof this_one, &this_one);
  }
  ~KeptOnThisCpu() { ::sched_setaffinity(0, sizeof previous_, &previous_); }
  KeptOnThisCpu(const KeptOnThisCpu&) = delete;
  KeptOnThisCpu& operator=(const KeptOnThisCpu&) = delete;

 private:
  cpu_set_t previous_{};
};

}  // namespace test_support
