#include "engine/run/run_files.h"

#include <gtest/gtest.h>

#include <csignal>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/kept_on_cpus.h"
#include "tests/support/sanitizers.h"
#include "tests/support/file_changes.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::timings_masked;
using test_support::write_bytes;

TEST(RunFiles, WidthClassesOfTheRunResultFile) {
  struct Row {
    std::size_t significant, width;
  };
  for (const Row row : {Row{0, 10}, Row{10, 10}, Row{11, 20}, Row{20, 20}, Row{21, 30}, Row{31, 40}, Row{41, 50},
                        Row{51, 60}, Row{60, 60}, Row{61, 72}, Row{72, 72}, Row{73, 80}, Row{80, 80}}) {
    EXPECT_EQ(width_class(row.significant), row.width) << row.significant;
  }
}

TEST(RunFiles, AppendCopiesEachLineInItsWidthClass) {
  const test_support::TemporaryFolder folder;
  const std::filesystem::path case_file = folder / "1.RES";
  const std::string long_line = std::string(72, 'x') + "y" + std::string(20, 'z');  // 93 characters
  write_bytes(case_file,
              "\r\n  ABC   \r\n" + std::string(72, 'w') + "\r\n" + long_line + "\r\n" + std::string(25, 'q') + "\n");

  TextFileWriter run_result(folder / "run.RES");
  append_case_results(run_result, case_file);
  append_case_results(run_result, case_file);
  run_result.close();

  const std::string one_copy = std::string(10, ' ') + "\r\n" + "  ABC     \r\n" + std::string(72, 'w') + "\r\n" +
                               long_line.substr(0, 80) + "\r\n" + std::string(25, 'q') + "     \r\n";
  EXPECT_EQ(read_bytes(folder / "run.RES"), one_copy + one_copy);
  EXPECT_TRUE(std::filesystem::exists(case_file)) << "the case file stays";
}

// A disk that fills while the second case reaches the run result file (two
// ordinary cases: it grows fastest) or the summary file (two single
// integrals: their summaries outgrow their case files). The run stops with
// status 1 naming the file, and both files hold the first case alone, as a
// run of that case alone leaves them.
TEST(RunFiles, AFailedWriteLeavesWholeCasesOnly) {
  const std::filesystem::path source = PROJECT_SOURCE_DIR;
  struct Row {
    std::filesystem::path one_case;
    std::string failing_file;
  };
  for (const Row& row : {Row{source / "examples" / "helio.dat", "dos.RES"},
                         Row{source / "tests" / "fixtures" / "helio_una_integral.dat", "dos.MIN"}}) {
    const std::string one_case = read_bytes(row.one_case);
    ScratchFolder alone;
    write_bytes(alone.data("uno.dat"), one_case);
    ASSERT_EQ(alone.run({"uno"}).status, 0);
    const std::string run_result = read_bytes(alone.result("uno.RES"));
    const std::string summary = read_bytes(alone.result("uno.MIN"));
    const std::size_t first_case = row.failing_file.ends_with(".RES") ? run_result.size() : summary.size();
    const std::size_t limit = first_case + first_case / 2;  // the second case crosses it halfway
    for (const std::string& name : test_support::names_in(alone.root() / "RESULT")) {
      if (name == "uno.RES" || name == "uno.MIN") continue;
      ASSERT_LT(std::filesystem::file_size(alone.result(name)), limit) << name;
    }
    ASSERT_LT(2 * (row.failing_file.ends_with(".RES") ? summary.size() : run_result.size()), limit);

    ScratchFolder full;
    write_bytes(full.data("dos.dat"), one_case + one_case);
    const EngineRun run = full.run_with_file_size_limit({"dos"}, limit);
    EXPECT_EQ(run.status, 1) << run.console;
    EXPECT_NE(run.console.find("ERROR DE ESCRITURA EN EL FICHERO \"RESULT/" + row.failing_file +
                               "\": el fichero es demasiado grande"),
              std::string::npos)
        << run.console;
    EXPECT_EQ(timings_masked(read_bytes(full.result("dos.RES"))), timings_masked(run_result)) << row.failing_file;
    EXPECT_EQ(timings_masked(read_bytes(full.result("dos.MIN"))), timings_masked(summary)) << row.failing_file;
  }
}

// A disk that fills while the case file is written, at points inside a
// line: the run stops with status 1 naming the file, which keeps the whole
// lines written before the stop and no part of the line it cut.
TEST(RunFiles, ACaseFileCutByAFullDiskKeepsItsWholeLines) {
  const std::string one_case = read_bytes(std::filesystem::path(PROJECT_SOURCE_DIR) / "examples" / "helio.dat");
  ScratchFolder alone;
  write_bytes(alone.data("uno.dat"), one_case);
  ASSERT_EQ(alone.run({"uno"}).status, 0);
  const std::string complete = read_bytes(alone.result("1.RES"));
  const std::size_t first_timing = complete.find("TIEMPO EMPLEADO");
  ASSERT_NE(first_timing, std::string::npos);
  for (const std::size_t limit : {first_timing / 3, first_timing / 2, first_timing - 1}) {
    ASSERT_NE(complete[limit - 1], '\n') << limit << ": the limit falls between lines";
    for (const std::string& name : test_support::names_in(alone.root() / "RESULT")) {
      // The run result file is written after the case file.
      if (name == "1.RES" || name == "uno.RES") continue;
      ASSERT_LT(std::filesystem::file_size(alone.result(name)), limit) << name << " would fail first";
    }
    ScratchFolder full;
    write_bytes(full.data("uno.dat"), one_case);
    const EngineRun run = full.run_with_file_size_limit({"uno"}, limit);
    EXPECT_EQ(run.status, 1) << run.console;
    EXPECT_NE(run.console.find("ERROR DE ESCRITURA EN EL FICHERO \"RESULT/1.RES\": el fichero es demasiado grande"),
              std::string::npos)
        << run.console;
    const std::string kept = read_bytes(full.result("1.RES"));
    const std::size_t whole_lines = complete.rfind('\n', limit - 1);
    EXPECT_EQ(kept, whole_lines == std::string::npos ? std::string() : complete.substr(0, whole_lines + 1)) << limit;
  }
}

// Hydrogen in eight s, eight of each p, ... eight of each f function: a case
// file of 1.3 MB, written in under a second.
std::string large_hydrogen_case() {
  test_support::NumericCase c;
  c.method = "ANL";
  c.nuclei = {"0 0 0 1"};
  for (int code = 0; code <= 15; ++code) {
    double exponent = 0.3;
    for (int i = 0; i < 8; ++i, exponent *= 1.6) {
      c.functions.push_back({"0  " + std::to_string(exponent) + "  0", "0 0 0", 1, code});
      c.occupations_alpha += c.functions.size() == 1 ? "1 " : "0 ";
      c.occupations_beta += "0 ";
      c.coefficients_alpha += code == 0 && i == 4 ? "1 " : "0 ";
    }
  }
  return test_support::numeric_case_lines(c);
}

// A run killed (SIGKILL) at any moment leaves its run result and summary
// files holding whole cases: those of the run of its first k cases alone,
// for some k. The kill lands at each change the system reports to either
// file (or a file of theirs beside them) in turn, the run and the test kept
// on one processor so that it lands right after: in the copy of a large
// case, and in that of a small one after it, which copies the large one too.
TEST(RunFiles, AKillLeavesWholeCases) {
  const std::string helium = read_bytes(std::filesystem::path(PROJECT_SOURCE_DIR) / "examples" / "helio.dat");
  const std::vector<std::string> cases = {large_hydrogen_case(), helium};
  struct Files {
    std::string run_result, summary;
  };
  const auto files_of = [](const ScratchFolder& folder) {
    return Files{timings_masked(read_bytes(folder.result("corte.RES"))),
                 timings_masked(read_bytes(folder.result("corte.MIN")))};
  };
  std::vector<Files> whole_cases{{"", ""}};  // after 0, 1 and 2 cases
  std::string data;
  std::size_t changes_in_full_run = 0;
  for (const std::string& one_case : cases) {
    data += one_case;
    ScratchFolder folder;
    write_bytes(folder.data("corte.dat"), data);
    test_support::FileChanges changes(folder.root() / "RESULT", "corte.");
    const pid_t run = folder.start({"corte"});
    for (changes_in_full_run = 0; !changes.next(run).empty();) ++changes_in_full_run;
    ASSERT_EQ(folder.wait_for(run).status, 0);
    whole_cases.push_back(files_of(folder));
  }
  const auto whole_cases_held = [&](const Files& left) {
    for (std::size_t k = 0; k < whole_cases.size(); ++k)
      if (left.run_result == whole_cases[k].run_result && left.summary == whole_cases[k].summary) return true;
    // The two files are replaced one after the other.
    for (std::size_t k = 0; k + 1 < whole_cases.size(); ++k)
      if (left.run_result == whole_cases[k + 1].run_result && left.summary == whole_cases[k].summary) return true;
    return false;
  };

  const test_support::KeptOnCpus one_cpu(test_support::this_cpu());
  ASSERT_GT(changes_in_full_run, 6u);
  // Under AddressSanitizer the engine runs several times slower, and what
  // is checked there is its memory: every fourth change will do.
  const std::size_t step = test_support::address_sanitizer ? 4 : 1;
  for (std::size_t kill_at = 1; kill_at <= changes_in_full_run; kill_at += step) {
    ScratchFolder folder;
    write_bytes(folder.data("corte.dat"), data);
    test_support::FileChanges changes(folder.root() / "RESULT", "corte.");
    const pid_t run = folder.start({"corte"});
    std::string last_change;
    for (std::size_t seen = 0; seen < kill_at; ++seen) last_change = changes.next(run);
    ::kill(run, SIGKILL);
    folder.wait_for(run);
    const Files left = files_of(folder);
    EXPECT_TRUE(whole_cases_held(left)) << "killed at change " << kill_at << " (" << last_change
                                        << "): " << left.run_result.size() << " and " << left.summary.size()
                                        << " bytes";
  }
}

TEST(RunFiles, CaseFilesAreNumberedWithoutLimit) {
  EXPECT_EQ(case_file_name(1), "1.RES");
  EXPECT_EQ(case_file_name(29), "29.RES");
  EXPECT_EQ(case_file_name(30), "30.RES");
  EXPECT_EQ(case_file_name(131), "131.RES");
}

}  // namespace
}  // namespace kalp
