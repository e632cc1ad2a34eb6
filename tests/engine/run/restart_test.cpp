// A run killed in its two-electron phase (SIGKILL, nothing flushed or
// closed) leaves an integral file that a "LEE" run resumes, ending with the
// reports of an uninterrupted run, line for line but the timings.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/integral_file_cut.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::crlf_lines;
using test_support::EngineRun;
using test_support::helium_case;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::without_timings;
using test_support::write_bytes;

struct RestartCase {
  const char* name;
  NumericCase computed;
};

// Test names stay the same from run to run (ctest keeps timings by name).
void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

// Stage and counter from the integral file's status line; {0, 0} while the
// file is missing or being replaced.
std::pair<int, long> status_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string heading, status;
  if (!std::getline(in, heading) || !std::getline(in, status)) return {0, 0};
  std::istringstream fields(status);
  int stage = 0;
  long counter = 0;
  fields >> stage >> counter;
  return {stage, counter};
}

// Runs the case and kills it with SIGKILL once its integral file shows the
// two-electron phase under way; the counter it was killed at.
// One thread, so that the integrals are stored one by one.
long run_and_kill_in_the_two_electron_phase(const ScratchFolder& folder) {
  setenv("KALP_THREADS", "1", 1);
  const pid_t child = folder.start({"num"});
  unsetenv("KALP_THREADS");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  std::pair<int, long> status{0, 0};
  while (std::chrono::steady_clock::now() < deadline) {
    status = status_of(folder.result("num.int"));
    if (status.first == 4 && status.second > 0) break;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ::kill(child, SIGKILL);
  folder.wait_for(child);
  return status_of(folder.result("num.int")).second;
}

class Restart : public ::testing::TestWithParam<RestartCase> {};

TEST_P(Restart, ResumesAKilledRunToTheEnergiesOfAnUninterruptedOne) {
  const RestartCase& c = GetParam();
  ScratchFolder uninterrupted;
  write_bytes(uninterrupted.data("num.dat"), test_support::numeric_case_lines(c.computed));
  ASSERT_EQ(uninterrupted.run({"num"}).status, 0);
  const long length = status_of(uninterrupted.result("num.int")).second;

  ScratchFolder killed;
  write_bytes(killed.data("num.dat"), test_support::numeric_case_lines(c.computed));
  const long counter = run_and_kill_in_the_two_electron_phase(killed);
  ASSERT_GT(counter, 0);
  EXPECT_LT(counter, length) << "killed after its phase: the resumption is not put to the test";

  NumericCase resumed = c.computed;
  resumed.method = "LEE";
  write_bytes(killed.data("num.dat"), test_support::numeric_case_lines(resumed));
  const EngineRun run = killed.run({"num"});
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(status_of(killed.result("num.int")).second, length) << "the file is complete again";
  for (const char* report : {"num.MIN", "num.RES"})
    EXPECT_EQ(without_timings(read_bytes(killed.result(report))), without_timings(read_bytes(uninterrupted.result(report))))
        << report;
}

// Each case spends well over a second in its two-electron phase on one
// thread, since checkpoints are at least a second apart.
INSTANTIATE_TEST_SUITE_P(Methods, Restart,
                         ::testing::Values(RestartCase{"analytic", helium_case("ANL", 30, 0)},
                                           RestartCase{"gaussian", helium_case("GSS", 34, 0)},
                                           RestartCase{"sampled", helium_case("HAS", 12, 40000)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A disk that fills while the finished two-electron phase is written: the
// run stops with status 1 naming the file, the file on disk is the last
// whole checkpoint, and "LEE" resumes from it to the uninterrupted energies.
TEST(FullDisk, KeepsThePreviousCheckpointWholeAndResumableWhenAWriteFails) {
  const NumericCase computed = helium_case("ANL", 14, 0);
  ScratchFolder uninterrupted;
  write_bytes(uninterrupted.data("num.dat"), test_support::numeric_case_lines(computed));
  ASSERT_EQ(uninterrupted.run({"num"}).status, 0);
  const auto complete_size = std::filesystem::file_size(uninterrupted.result("num.int"));
  const long length = status_of(uninterrupted.result("num.int")).second;
  for (const char* report : {"num.RES", "num.MIN", "1.RES"})
    ASSERT_LT(std::filesystem::file_size(uninterrupted.result(report)), complete_size / 2) << report;

  ScratchFolder full;
  write_bytes(full.data("num.dat"), test_support::numeric_case_lines(computed));
  const EngineRun run = full.run_with_file_size_limit({"num"}, complete_size - 1000);
  EXPECT_EQ(run.status, 1) << run.console;
  EXPECT_NE(run.console.find("ERROR DE ESCRITURA EN EL FICHERO \"RESULT/num.int\": el fichero es demasiado grande"), std::string::npos)
      << run.console;
  const std::pair<int, long> kept = status_of(full.result("num.int"));
  EXPECT_EQ(kept.first, 4);
  EXPECT_LT(kept.second, length);
  EXPECT_EQ(test_support::names_in(full.root() / "RESULT").count("num.int"), 1u);
  for (const std::string& name : test_support::names_in(full.root() / "RESULT"))
    EXPECT_FALSE(name.ends_with(".tmp")) << name << " left behind";

  NumericCase resumed = computed;
  resumed.method = "LEE";
  write_bytes(full.data("num.dat"), test_support::numeric_case_lines(resumed));
  const EngineRun resumption = full.run({"num"});
  ASSERT_EQ(resumption.status, 0) << resumption.console;
  EXPECT_EQ(without_timings(read_bytes(full.result("num.MIN"))), without_timings(read_bytes(uninterrupted.result("num.MIN"))));
}

}  // namespace
}  // namespace kalp
