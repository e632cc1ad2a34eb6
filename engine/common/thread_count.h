#pragma once
// How many threads the engine runs independent work on: the environment
// variable KALP_THREADS when it holds a positive whole number, otherwise
// the CPUs the process may run on.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kalp {

struct ThreadCount {
  int count = 1;
  // KALP_THREADS's text when it is set but holds no count, which is then
  // the CPUs'.
  std::optional<std::string> refused_setting;
};
// For the run: the CPUs are read once, at the first call, so that every
// loop and the warning about KALP_THREADS agree; KALP_THREADS is read at
// each call, so that a change holds from the next loop on.
ThreadCount engine_threads_for_run();
inline int engine_thread_count() { return engine_threads_for_run().count; }
// The same with the CPUs read again now.
ThreadCount engine_threads();

// The CPUs the process may run on: those of its affinity mask (taskset),
// fewer where its control group's CPU quota grants less time (a container's
// limit, rounded up); at least 1.
int available_cpus();

// The CPU time a control group grants, in CPUs (1.5 for 150 ms in every
// 100 ms), the lowest limit of the process's group and those above it;
// nullopt without a limit. `self_cgroup` is the text of /proc/self/cgroup,
// `root` where the hierarchies are mounted (/sys/fs/cgroup): cgroup v2's
// "cpu.max", or v1's "cpu.cfs_quota_us" and "cpu.cfs_period_us" in the
// hierarchy whose folder name lists the cpu controller.
std::optional<double> cgroup_cpu_limit(const std::filesystem::path& root, std::string_view self_cgroup);

}  // namespace kalp
