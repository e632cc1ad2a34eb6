#pragma once
// The calling thread, and the processes it starts, kept on the CPUs given
// while this lives; the mask it had before comes back afterwards.
#include <sched.h>

namespace test_support {

// The CPU the calling thread runs on now: a test woken by an event of a
// child it shares the processor with runs before the child goes much
// further, and a run there sees one CPU.
inline cpu_set_t this_cpu() {
  cpu_set_t this_one;
  CPU_ZERO(&this_one);
  CPU_SET(::sched_getcpu(), &this_one);
  return this_one;
}

// The first `count` CPUs the calling thread may use.
inline cpu_set_t first_allowed_cpus(int count) {
  cpu_set_t allowed;
  ::sched_getaffinity(0, sizeof allowed, &allowed);
  cpu_set_t first;
  CPU_ZERO(&first);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < count; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &first), ++taken;
  return first;
}

class KeptOnCpus {
 public:
  explicit KeptOnCpus(const cpu_set_t& cpus) {
    ::sched_getaffinity(0, sizeof previous_, &previous_);
    ::sched_setaffinity(0, sizeof cpus, &cpus);
  }
  ~KeptOnCpus() { ::sched_setaffinity(0, sizeof previous_, &previous_); }
  KeptOnCpus(const KeptOnCpus&) = delete;
  KeptOnCpus& operator=(const KeptOnCpus&) = delete;

 private:
  cpu_set_t previous_{};
};

}  // namespace test_support
