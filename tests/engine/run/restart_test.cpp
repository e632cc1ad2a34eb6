// A run killed in its two-electron phase (SIGKILL, nothing flushed or
// closed) leaves an integral file that a "LEE" run resumes, ending with the
// integral file and the reports of an uninterrupted run, line for line but
// the timings.
#include <poll.h>
#include <sched.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/integral_file_cut.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::clementi_roetti_helium;
using test_support::crlf_lines;
using test_support::EngineRun;
using test_support::helium_case;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::timings_masked;
using test_support::values_after;
using test_support::write_bytes;

struct RestartCase {
  const char* name;
  NumericCase computed;
  double published_energy;              // of the basis
  double tolerance;                     // of the method on it
  bool sampled = false;                 // estimates the error of its integrals
  const char* integral_line = nullptr;  // what marks a computed integral's console line, if any
};

// Test names stay the same from run to run (ctest keeps timings by name).
void PrintTo(const RestartCase& c, std::ostream* out) { *out << c.name; }

struct FileStatus {
  int stage = 0;
  long counter = 0;
};

// Stage and counter from the integral file's status line; {0, 0} while the
// file is missing.
FileStatus status_of(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string heading, status;
  if (!std::getline(in, heading) || !std::getline(in, status)) return {};
  std::istringstream fields(status);
  FileStatus read;
  fields >> read.stage >> read.counter;
  return read;
}

// The files of a folder as they are replaced (by a rename) or written, as
// the system reports them (inotify).
class FolderChanges {
 public:
  explicit FolderChanges(const std::filesystem::path& folder) : descriptor_(::inotify_init1(IN_CLOEXEC)) {
    if (descriptor_ < 0 || ::inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
      throw std::system_error(errno, std::generic_category(), "inotify " + folder.string());
  }
  ~FolderChanges() { ::close(descriptor_); }
  FolderChanges(const FolderChanges&) = delete;
  FolderChanges& operator=(const FolderChanges&) = delete;

  // Waits for the next changes; false when none came within the time.
  bool wait(std::chrono::milliseconds within) const {
    pollfd watched{descriptor_, POLLIN, 0};
    if (::poll(&watched, 1, static_cast<int>(within.count())) <= 0) return false;
    alignas(inotify_event) char events[4096];
    return ::read(descriptor_, events, sizeof events) > 0;
  }

 private:
  int descriptor_;
};

// The calling thread kept on the processor it runs on, and other processes
// put there, while this lives: the test, woken by the engine's checkpoint,
// then stops or kills it before it runs much further.
class SharedProcessor {
 public:
  SharedProcessor() {
    ::sched_getaffinity(0, sizeof previous_, &previous_);
    CPU_ZERO(&this_one_);
    CPU_SET(::sched_getcpu(), &this_one_);
    ::sched_setaffinity(0, sizeof this_one_, &this_one_);
  }
  ~SharedProcessor() { ::sched_setaffinity(0, sizeof previous_, &previous_); }
  SharedProcessor(const SharedProcessor&) = delete;
  SharedProcessor& operator=(const SharedProcessor&) = delete;

  void share_with(pid_t process) const { ::sched_setaffinity(process, sizeof this_one_, &this_one_); }

 private:
  cpu_set_t previous_{}, this_one_{};
};

// The processor time all threads of the process have had, in nanoseconds.
long long processor_time(pid_t process) {
  long long total = 0;
  std::error_code missing;
  for (const auto& thread :
       std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", missing)) {
    long long nanoseconds = 0;
    std::ifstream(thread.path() / "schedstat") >> nanoseconds;
    total += nanoseconds;
  }
  return total;
}

bool has_ended(pid_t child) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == child;
}

// Runs the case on one thread, so that the integrals are stored one by one,
// and kills it with SIGKILL once its integral file holds some of its
// two-electron integrals but not all: the file's own checkpoints give the
// moment, whatever the machine's speed. In that phase the engine rewrites
// the file at most once a second, and waits longer after a slow write, so
// it is held stopped for a while once it has left the phase's first write
// (a millisecond of its time after the file appeared); its next stored
// integral then brings the checkpoint it is killed at. A run that still
// ends its phase first is run again, held longer: on a loaded machine a
// slow write puts the next one further off. The status of the file it left.
FileStatus run_and_kill_in_the_two_electron_phase(const ScratchFolder& folder, const std::filesystem::path& complete) {
  const long length = status_of(complete).counter;
  const std::filesystem::path file = folder.result("num.int");
  const SharedProcessor processor;
  FileStatus status;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const FolderChanges changes(folder.root() / "RESULT");
    setenv("KALP_THREADS", "1", 1);
    const pid_t child = folder.start({"num"});
    unsetenv("KALP_THREADS");
    processor.share_with(child);
    bool held = false;
    long held_at = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);  // a safety net only
    while (!has_ended(child) && std::chrono::steady_clock::now() < deadline) {
      if (!changes.wait(std::chrono::milliseconds(100))) continue;
      status = status_of(file);
      if (status.stage != 4 || status.counter >= length) continue;
      if (held && status.counter > held_at) break;
      if (!held) {
        const long long written = processor_time(child);
        while (processor_time(child) < written + 1000000 && !has_ended(child))
          std::this_thread::sleep_for(std::chrono::microseconds(100));
        ::kill(child, SIGSTOP);
        std::this_thread::sleep_for(std::chrono::milliseconds(1500) * (1 + 3 * attempt));
        ::kill(child, SIGCONT);
        held = true;
        held_at = status.counter;
      }
    }
    ::kill(child, SIGKILL);
    folder.wait_for(child);
    status = status_of(file);
    if (status.stage == 4 && status.counter > 0 && status.counter < length) break;
  }
  return status;
}

// A report as a text with its numbers taken out, and the numbers.
struct NumbersAndText {
  std::string text;
  std::vector<double> numbers;
};

NumbersAndText numbers_and_text(const std::string& report) {
  static const std::regex number(R"(-?[0-9]+\.?[0-9]*(E[-+]?[0-9]+)?)");
  NumbersAndText split;
  std::size_t last = 0;
  for (auto match = std::sregex_iterator(report.begin(), report.end(), number); match != std::sregex_iterator();
       ++match) {
    split.text += report.substr(last, match->position() - last) + "#";
    split.numbers.push_back(std::stod(match->str()));
    last = match->position() + match->length();
  }
  split.text += report.substr(last);
  return split;
}

// The first line where a resumed run's text departs from the uninterrupted
// run's (a line-by-line diff of a whole integral file takes minutes).
// To printed digits, numbers need only agree to 1e-5 of their size: a resumed
// run reads the stored integrals back to 12 digits, which may move a last
// printed digit.
enum class Numbers { exactly, to_printed_digits };

::testing::AssertionResult same_lines(const std::string& resumed, const std::string& uninterrupted,
                                      Numbers numbers = Numbers::exactly) {
  std::istringstream a(resumed), b(uninterrupted);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(a, line_a)), more_b = static_cast<bool>(std::getline(b, line_b));
    if (!more_a && !more_b) return ::testing::AssertionSuccess();
    bool agree = more_a == more_b && line_a == line_b;
    if (!agree && more_a && more_b && numbers == Numbers::to_printed_digits) {
      const NumbersAndText x = numbers_and_text(line_a), y = numbers_and_text(line_b);
      agree = x.text == y.text;
      for (std::size_t k = 0; agree && k < x.numbers.size(); ++k)
        agree = std::fabs(x.numbers[k] - y.numbers[k]) <= 1e-5 * std::max(1e-3, std::fabs(y.numbers[k]));
    }
    if (!agree)
      return ::testing::AssertionFailure() << "line " << line << ": \"" << (more_a ? line_a : "(none)")
                                           << "\" instead of \"" << (more_b ? line_b : "(none)") << "\"";
  }
}

// The text without its last estimate of the error (mean and maximum), that
// of the two-electron integrals: a resumed run carries the estimates the
// file keeps for the integrals before its counter, to the file's digits,
// and those are compared on their own.
std::string without_the_two_electron_error(const std::string& text) {
  static const std::regex estimate(R"(ERROR (MEDIO|MAXIMO):\s*[0-9.]+)");
  std::string kept = text;
  for (const char* kind : {"MAXIMO", "MEDIO"}) {
    std::ptrdiff_t position = -1, length = 0;
    for (auto match = std::sregex_iterator(kept.begin(), kept.end(), estimate); match != std::sregex_iterator();
         ++match)
      if ((*match)[1] == kind) position = match->position(), length = match->length();
    if (position >= 0) kept.replace(static_cast<std::size_t>(position), static_cast<std::size_t>(length), "ERROR");
  }
  return kept;
}

// The two-electron estimates of a resumed run's text agree with the
// uninterrupted run's to one unit of their last printed digit.
::testing::AssertionResult same_two_electron_error(const std::string& resumed, const std::string& uninterrupted,
                                                   double last_digit) {
  for (const char* caption : {"ERROR MEDIO:", "ERROR MAXIMO:"}) {
    const std::vector<double> a = values_after(resumed, caption), b = values_after(uninterrupted, caption);
    if (a.empty() || b.empty()) return ::testing::AssertionFailure() << "no " << caption;
    if (b.back() <= 0.0) return ::testing::AssertionFailure() << caption << " 0: nothing put to the test";
    if (std::fabs(a.back() - b.back()) > 1.01 * last_digit)
      return ::testing::AssertionFailure() << caption << " " << a.back() << " instead of " << b.back();
  }
  return ::testing::AssertionSuccess();
}

// A console's lines that hold the marker.
std::vector<std::string> lines_with(const std::string& console, const std::string& marker) {
  std::vector<std::string> lines;
  std::istringstream text(console);
  for (std::string line; std::getline(text, line);)
    if (line.find(marker) != std::string::npos) lines.push_back(line);
  return lines;
}

class Restart : public ::testing::TestWithParam<RestartCase> {};

TEST_P(Restart, ResumesAKilledRunToTheEnergiesOfAnUninterruptedOne) {
  const RestartCase& c = GetParam();
  ScratchFolder uninterrupted;
  write_bytes(uninterrupted.data("num.dat"), test_support::numeric_case_lines(c.computed));
  const EngineRun whole = uninterrupted.run({"num"});
  ASSERT_EQ(whole.status, 0);
  const std::string summary = read_bytes(uninterrupted.result("num.MIN"));
  const std::vector<double> energy = values_after(summary, "ENERGIA TOTAL (HF) =");
  ASSERT_EQ(energy.size(), 1u) << summary;
  EXPECT_NEAR(energy[0], c.published_energy, c.tolerance) << "a case that stands for nothing";
  const long length = status_of(uninterrupted.result("num.int")).counter;

  ScratchFolder killed;
  write_bytes(killed.data("num.dat"), test_support::numeric_case_lines(c.computed));
  const FileStatus left = run_and_kill_in_the_two_electron_phase(killed, uninterrupted.result("num.int"));
  ASSERT_EQ(left.stage, 4);
  ASSERT_GT(left.counter, 0);
  ASSERT_LT(left.counter, length) << "killed after its phase: the resumption is not put to the test";

  NumericCase resumed = c.computed;
  resumed.method = "LEE";
  write_bytes(killed.data("num.dat"), test_support::numeric_case_lines(resumed));
  const EngineRun run = killed.run({"num"});
  ASSERT_EQ(run.status, 0) << run.console;
  const auto compared = [&](const std::string& text) {
    return c.sampled ? without_the_two_electron_error(text) : text;
  };
  const std::string where = "killed at " + std::to_string(left.counter) + " of " + std::to_string(length);
  EXPECT_TRUE(
      same_lines(compared(read_bytes(killed.result("num.int"))), compared(read_bytes(uninterrupted.result("num.int")))))
      << where;
  EXPECT_TRUE(
      same_lines(compared(timings_masked(read_bytes(killed.result("num.MIN")))), compared(timings_masked(summary))))
      << where;
  EXPECT_TRUE(same_lines(compared(timings_masked(read_bytes(killed.result("num.RES")))),
                         compared(timings_masked(read_bytes(uninterrupted.result("num.RES")))),
                         Numbers::to_printed_digits))
      << where;
  if (c.sampled) {
    // The file's estimates have six decimals, the report's five.
    EXPECT_TRUE(same_two_electron_error(read_bytes(killed.result("num.int")),
                                        read_bytes(uninterrupted.result("num.int")), 1e-6))
        << where;
    EXPECT_TRUE(same_two_electron_error(read_bytes(killed.result("num.RES")),
                                        read_bytes(uninterrupted.result("num.RES")), 1e-5))
        << where;
  }
  if (c.integral_line) {
    // Only the integrals after the counter are computed, as the
    // uninterrupted run computed them.
    const std::vector<std::string> all = lines_with(whole.console, c.integral_line);
    ASSERT_EQ(static_cast<long>(all.size()), length) << c.integral_line;
    EXPECT_EQ(lines_with(run.console, c.integral_line), std::vector<std::string>(all.begin() + left.counter, all.end()))
        << where;
  }
}

// Helium in Clementi and Roetti's five s functions and, which its ground
// state leaves empty, pz, dz2 and fz3 functions (one of each shell, so that
// no two empty orbitals share an energy and their coefficients are
// defined): the published energy of the s basis, and a two-electron phase
// long enough to be stopped in. Six Gaussians a function miss a
// millihartree; sampling misses a few.
NumericCase helium_with_empty_shells(const std::string& method, int highest_l) {
  NumericCase c = clementi_roetti_helium(method);
  const struct {
    int l, angular_code;
    std::vector<const char*> exponents;
  } shells[] = {{1, 3, {"0.5", "1.0", "2.0", "4.0", "8.0", "16.0", "32.0", "64.0"}},
                {2, 8, {"0.75", "1.5", "3.0", "6.0", "12.0", "24.0"}},
                {3, 15, {"1.0", "2.0", "4.0", "8.0", "16.0"}}};
  for (const auto& shell : shells) {
    if (shell.l > highest_l) break;
    for (const char* exponent : shell.exponents) {
      c.functions.push_back({std::to_string(shell.l) + "  " + exponent + "  0", "0 0 0", 1, shell.angular_code});
      for (std::string* numbers :
           {&c.occupations_alpha, &c.occupations_beta, &c.coefficients_alpha, &c.coefficients_beta})
        *numbers += " 0";
    }
  }
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Methods, Restart,
    ::testing::Values(RestartCase{"analytic", helium_with_empty_shells("ANL", 3),
                                  test_support::clementi_roetti_helium_energy, 0.0},
                      RestartCase{"gaussian", helium_with_empty_shells("GSS", 1),
                                  test_support::clementi_roetti_helium_energy, 1e-3, false, "| J |"},
                      RestartCase{"sampled", clementi_roetti_helium("HAS", 40000),
                                  test_support::clementi_roetti_helium_energy, 1e-2, true, " ) = "}),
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
  const long length = status_of(uninterrupted.result("num.int")).counter;
  for (const char* report : {"num.RES", "num.MIN", "1.RES"})
    ASSERT_LT(std::filesystem::file_size(uninterrupted.result(report)), complete_size / 2) << report;

  ScratchFolder full;
  write_bytes(full.data("num.dat"), test_support::numeric_case_lines(computed));
  const EngineRun run = full.run_with_file_size_limit({"num"}, complete_size - 1000);
  EXPECT_EQ(run.status, 1) << run.console;
  EXPECT_NE(run.console.find("ERROR DE ESCRITURA EN EL FICHERO \"RESULT/num.int\": el fichero es demasiado grande"),
            std::string::npos)
      << run.console;
  const FileStatus kept = status_of(full.result("num.int"));
  EXPECT_EQ(kept.stage, 4);
  EXPECT_LT(kept.counter, length);
  EXPECT_EQ(test_support::names_in(full.root() / "RESULT").count("num.int"), 1u);
  for (const std::string& name : test_support::names_in(full.root() / "RESULT"))
    EXPECT_FALSE(name.ends_with(".tmp")) << name << " left behind";

  NumericCase resumed = computed;
  resumed.method = "LEE";
  write_bytes(full.data("num.dat"), test_support::numeric_case_lines(resumed));
  const EngineRun resumption = full.run({"num"});
  ASSERT_EQ(resumption.status, 0) << resumption.console;
  EXPECT_EQ(timings_masked(read_bytes(full.result("num.MIN"))),
            timings_masked(read_bytes(uninterrupted.result("num.MIN"))));
}

}  // namespace
}  // namespace kalp
