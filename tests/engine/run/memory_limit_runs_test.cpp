// Whole runs of the kalp binary in a small address space, with every method:
// memory that runs out on any thread ends the run with the memory message,
// and threads that the system cannot start leave their work to the thread
// that would have waited for them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/sanitizers.h"

namespace kalp {
namespace {

using test_support::count_of;
using test_support::EngineRun;
using test_support::helium_case;
using test_support::numeric_case_lines;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::write_bytes;

const std::vector<std::string> methods = {"HAS", "HAL", "HAM", "RND", "ANL", "GSS"};

// Helium in two diffuse functions: 2000 points leave HAS and RND integrals
// too noisy for them (a negative electron repulsion), 20000 do not.
constexpr long small_case_points = 20000;

// Room for the engine and a small case, not for a thread's stack beside them.
constexpr rlim_t no_room_for_threads = rlim_t{20} << 20;
// Room for a small case and a few threads, not for a large case.
constexpr rlim_t small_address_space = rlim_t{64} << 20;

// Every thread the machine's cores ask for, whatever the environment says.
class AllThreadsAsked : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("KALP_THREADS", "8", 1); }
  void TearDown() override { ::unsetenv("KALP_THREADS"); }
};

using MemoryLimitRuns = AllThreadsAsked;

TEST_F(MemoryLimitRuns, ThreadsThatCannotStartLeaveTheSameResults) {
  if (test_support::address_sanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs more than the limit";
  for (const std::string& method : methods) {
    const std::string data = numeric_case_lines(helium_case(method, 2, small_case_points));
    ScratchFolder free, limited;
    write_bytes(free.data("he.dat"), data);
    write_bytes(limited.data("he.dat"), data);
    const EngineRun unlimited = free.run({"he"});
    ASSERT_EQ(unlimited.status, 0) << method << "\n" << unlimited.console;
    const EngineRun run = limited.run_with_memory_limit({"he"}, no_room_for_threads);
    EXPECT_EQ(run.status, 0) << method << "\n" << run.console;
    EXPECT_EQ(read_bytes(limited.result("num.int")), read_bytes(free.result("num.int"))) << method;
    const auto energy = [](const std::string& console) { return console.substr(console.find("ENERGIA HARTREE-FOCK")); };
    EXPECT_EQ(energy(run.console), energy(unlimited.console)) << method;
  }
}

// The second case's point tables (numerical methods) or two-electron list
// (analytic and Gaussian) do not fit: the run stops there with the memory
// message, and the first case stays whole in the run result file.
TEST_F(MemoryLimitRuns, MemoryThatRunsOutOnAnyThreadEndsTheRunWithItsMessage) {
  if (test_support::address_sanitizer) GTEST_SKIP() << "the sanitizer's shadow memory needs more than the limit";
  for (const std::string& method : methods) {
    const bool sampled = method != "ANL" && method != "GSS";
    ScratchFolder folder;
    write_bytes(folder.data("dos.dat"), numeric_case_lines(helium_case(method, 2, small_case_points)) +
                                            numeric_case_lines(helium_case(method, sampled ? 2 : 100, 600000)));
    const EngineRun run = folder.run_with_memory_limit({"dos"}, small_address_space);
    EXPECT_EQ(run.status, 2) << method << "\n" << run.console;
    EXPECT_NE(run.console.find("\n  CASO 2: NO HAY MEMORIA SUFICIENTE"), std::string::npos) << method << "\n"
                                                                                            << run.console;
    const std::string all_cases = read_bytes(folder.result("dos.RES"));
    EXPECT_EQ(count_of(all_cases, "CASO:"), 1u) << method;
    EXPECT_EQ(count_of(all_cases, "\r\n"), count_of(read_bytes(folder.result("1.RES")), "\r\n")) << method;
    EXPECT_NE(all_cases.find("TIEMPO EMPLEADO EN EL CALCULO SCF:"), std::string::npos) << method;
  }
}

}  // namespace
}  // namespace kalp
