#include "engine/common/thread_count.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>
#include <vector>

namespace kalp {
namespace {

std::optional<long long> whole_number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The file's first line; empty when it cannot be read.
std::string first_line(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// A quota over a period, in microseconds each; none where either is
// missing or the quota is "max" (v2) or negative (v1).
std::optional<double> quota_in_cpus(std::string_view quota, std::string_view period) {
  const std::optional<long long> q = whole_number(quota), p = whole_number(period);
  if (!q || !p || *q <= 0 || *p <= 0) return std::nullopt;
  return static_cast<double>(*q) / static_cast<double>(*p);
}

// cgroup v2: "<quota> <period>" or "max <period>".
std::optional<double> cpu_max_limit(const std::filesystem::path& folder) {
  const std::string line = first_line(folder / "cpu.max");
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  return quota_in_cpus(std::string_view(line).substr(0, blank), std::string_view(line).substr(blank + 1));
}

std::optional<double> cfs_limit(const std::filesystem::path& folder) {
  return quota_in_cpus(first_line(folder / "cpu.cfs_quota_us"), first_line(folder / "cpu.cfs_period_us"));
}

std::optional<double> lower(std::optional<double> a, std::optional<double> b) {
  if (!a) return b;
  if (!b) return a;
  return std::min(*a, *b);
}

// The lowest limit from `group` up to `top`, the hierarchy's root; a group
// the process cannot see (another namespace's path) counts from the
// nearest folder above that exists.
template <class Limit>
std::optional<double> lowest_limit(const std::filesystem::path& top, const std::filesystem::path& group, Limit limit) {
  std::optional<double> lowest;
  for (std::filesystem::path folder = (top / group.relative_path()).lexically_normal();;
       folder = folder.parent_path()) {
    lowest = lower(lowest, limit(folder));
    if (folder == top || !folder.has_relative_path() || folder == folder.parent_path()) return lowest;
  }
}

// Whether a v1 hierarchy's folder, "cpu" or "cpu,cpuacct", or the controller
// list of a /proc/self/cgroup line, names the cpu controller.
bool lists_cpu(std::string_view names) {
  for (std::size_t start = 0; start <= names.size();) {
    const std::size_t comma = std::min(names.find(',', start), names.size());
    if (names.substr(start, comma - start) == "cpu") return true;
    start = comma + 1;
  }
  return false;
}

// KALP_THREADS's count, else the CPUs the process may run on.
ThreadCount threads_with(int machine_cpus) {
  const char* text = std::getenv("KALP_THREADS");
  if (text) {
    const std::optional<long long> count = whole_number(text);
    if (count && *count > 0 && *count <= std::numeric_limits<int>::max())
      return {static_cast<int>(*count), std::nullopt};
  }
  ThreadCount machine{machine_cpus, std::nullopt};
  if (text) machine.refused_setting = text;
  return machine;
}

}  // namespace

std::optional<double> cgroup_cpu_limit(const std::filesystem::path& root, std::string_view self_cgroup) {
  std::optional<double> limit;
  std::istringstream lines{std::string(self_cgroup)};
  for (std::string line; std::getline(lines, line);) {
    // "<id>:<controllers>:<path>"
    const std::size_t first = line.find(':'), second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
    const std::filesystem::path group = line.substr(second + 1);
    if (line.compare(0, first, "0") == 0 && controllers.empty()) {
      limit = lower(limit, lowest_limit(root, group, cpu_max_limit));
      // Both layouts where the unified hierarchy sits beside the v1 ones.
      limit = lower(limit, lowest_limit(root / "unified", group, cpu_max_limit));
    } else if (lists_cpu(controllers)) {
      std::error_code unreadable;
      for (const auto& hierarchy : std::filesystem::directory_iterator(root, unreadable))
        if (lists_cpu(hierarchy.path().filename().string()))
          limit = lower(limit, lowest_limit(hierarchy.path(), group, cfs_limit));
    }
  }
  return limit;
}

int available_cpus() {
  cpu_set_t allowed;
  int cpus = ::sched_getaffinity(0, sizeof allowed, &allowed) == 0
                 ? CPU_COUNT(&allowed)
                 : static_cast<int>(std::thread::hardware_concurrency());
  std::ifstream self("/proc/self/cgroup");
  const std::string self_cgroup{std::istreambuf_iterator<char>(self), std::istreambuf_iterator<char>()};
  if (const std::optional<double> limit = cgroup_cpu_limit("/sys/fs/cgroup", self_cgroup))
    cpus = std::min(cpus, static_cast<int>(std::ceil(*limit)));
  return std::max(cpus, 1);
}

ThreadCount engine_threads_for_run() {
  static const int machine_cpus = available_cpus();
  return threads_with(machine_cpus);
}

ThreadCount engine_threads() { return threads_with(available_cpus()); }

}  // namespace kalp
