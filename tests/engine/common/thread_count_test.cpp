// The default thread count: the CPUs of the process's affinity mask, fewer
// where its control group's quota grants less time.
#include "engine/common/thread_count.h"

#include <sched.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "tests/support/kept_on_cpus.h"
#include "tests/support/temporary_folder.h"

namespace kalp {
namespace {

using test_support::first_allowed_cpus;
using test_support::KeptOnCpus;
using test_support::write_bytes;

TEST(ThreadCount, FollowsTheAffinityMask) {
  cpu_set_t allowed;
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  const int all = CPU_COUNT(&allowed);
  for (const int count : {1, 2, 3}) {
    if (count > all) break;
    const KeptOnCpus kept(first_allowed_cpus(count));
    // A quota of the machine's own can only lower it.
    EXPECT_LE(available_cpus(), count);
    EXPECT_GE(available_cpus(), 1);
    ::unsetenv("KALP_THREADS");
    EXPECT_EQ(engine_threads().count, available_cpus());
    ::setenv("KALP_THREADS", "7", 1);
    EXPECT_EQ(engine_threads().count, 7) << "the setting overrides the mask";
    EXPECT_FALSE(engine_threads().refused_setting);
    ::unsetenv("KALP_THREADS");
  }
}

// Control-group trees as the system lays them out, written into a scratch
// folder: the limit is the lowest of the process's group and those above.
TEST(ThreadCount, ReadsTheControlGroupQuota) {
  struct Row {
    const char* label;
    std::map<std::string, std::string> files;  // below the mount root
    const char* self_cgroup;                   // /proc/self/cgroup
    std::optional<double> limit;
  };
  const Row rows[] = {
      {"v2 without a limit", {{"kalp/cpu.max", "max 100000\n"}}, "0::/kalp\n", std::nullopt},
      {"v2 one and a half CPUs", {{"kalp/cpu.max", "150000 100000\n"}}, "0::/kalp\n", 1.5},
      {"v2 a lower limit above", {{"a/cpu.max", "200000 100000\n"}, {"a/b/cpu.max", "max 100000\n"}}, "0::/a/b\n", 2.0},
      {"v2 the lower of two", {{"a/cpu.max", "400000 100000\n"}, {"a/b/cpu.max", "50000 100000\n"}}, "0::/a/b\n", 0.5},
      {"v2 a group of another namespace", {{"cpu.max", "300000 100000\n"}}, "0::/not/here\n", 3.0},
      {"v2 beside v1", {{"unified/kalp/cpu.max", "250000 50000\n"}}, "1:cpu:/\n0::/kalp\n", 5.0},
      {"v2 unreadable", {{"kalp/cpu.max", "mucho\n"}}, "0::/kalp\n", std::nullopt},
      {"v1 cpu,cpuacct",
       {{"cpu,cpuacct/kalp/cpu.cfs_quota_us", "300000\n"}, {"cpu,cpuacct/kalp/cpu.cfs_period_us", "100000\n"}},
       "4:memory:/otro\n3:cpu,cpuacct:/kalp\n",
       3.0},
      {"v1 cpu alone",
       {{"cpu/kalp/cpu.cfs_quota_us", "-1\n"},
        {"cpu/kalp/cpu.cfs_period_us", "100000\n"},
        {"cpu/cpu.cfs_quota_us", "100000\n"},
        {"cpu/cpu.cfs_period_us", "100000\n"}},
       "2:cpuacct:/\n1:cpu:/kalp\n",
       1.0},
      {"v1 cpuset is not cpu",
       {{"cpuset/kalp/cpu.cfs_quota_us", "100000\n"}, {"cpuset/kalp/cpu.cfs_period_us", "100000\n"}},
       "3:cpuset:/kalp\n",
       std::nullopt},
      {"no groups", {}, "", std::nullopt},
  };
  for (const Row& row : rows) {
    const test_support::TemporaryFolder root;
    for (const auto& [name, text] : row.files) {
      std::filesystem::create_directories((root / name).parent_path());
      write_bytes(root / name, text);
    }
    EXPECT_EQ(cgroup_cpu_limit(root.path(), row.self_cgroup), row.limit) << row.label;
  }
}

}  // namespace
}  // namespace kalp
