#include "engine/run/run_files.h"

#include <gtest/gtest.h>

#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::timings_masked;
using test_support::write_bytes;

TEST(RunFiles, WidthClassesOfTheRunResultFile) {
  struct Row { std::size_t significant, width; };
  for (const Row row : {Row{0, 10}, Row{10, 10}, Row{11, 20}, Row{20, 20}, Row{21, 30}, Row{31, 40}, Row{41, 50},
                        Row{51, 60}, Row{60, 60}, Row{61, 72}, Row{72, 72}, Row{73, 80}, Row{80, 80}}) {
    EXPECT_EQ(width_class(row.significant), row.width) << row.significant;
  }
}

TEST(RunFiles, AppendCopiesEachLineInItsWidthClass) {
  const test_support::TemporaryFolder folder;
  const std::filesystem::path case_file = folder / "1.RES";
  const std::string long_line = std::string(72, 'x') + "y" + std::string(20, 'z');  // 93 characters
  write_bytes(case_file, "\r\n  ABC   \r\n" + std::string(72, 'w') + "\r\n" + long_line + "\r\n" + std::string(25, 'q') + "\n");

  RunFiles files;
  files.run_result_file = std::make_unique<TextFileWriter>(folder / "run.RES");
  append_case_results(files, case_file);
  append_case_results(files, case_file);
  files.run_result_file->close();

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
    EXPECT_NE(run.console.find("ERROR DE ESCRITURA EN EL FICHERO \"RESULT/" + row.failing_file + "\": el fichero es demasiado grande"),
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

TEST(RunFiles, CaseFilesAreNumberedWithoutLimit) {
  EXPECT_EQ(case_file_name(1), "1.RES");
  EXPECT_EQ(case_file_name(29), "29.RES");
  EXPECT_EQ(case_file_name(30), "30.RES");
  EXPECT_EQ(case_file_name(131), "131.RES");
}

}  // namespace
}  // namespace kalp
