#include "engine/run/run_files.h"

#include <gtest/gtest.h>

#include "tests/support/engine_process.h"

namespace kalp {
namespace {

using test_support::read_bytes;
using test_support::write_bytes;

TEST(RunFiles, WidthClassesOfTheRunResultFile) {
  struct Row { std::size_t significant, width; };
  for (const Row row : {Row{0, 10}, Row{10, 10}, Row{11, 20}, Row{20, 20}, Row{21, 30}, Row{31, 40}, Row{41, 50},
                        Row{51, 60}, Row{60, 60}, Row{61, 72}, Row{72, 72}, Row{73, 80}, Row{80, 80}}) {
    EXPECT_EQ(width_class(row.significant), row.width) << row.significant;
  }
}

TEST(RunFiles, AppendCopiesEachLineInItsWidthClass) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "append";
  std::filesystem::create_directories(folder);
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

TEST(RunFiles, CaseFilesAreNumberedWithoutLimit) {
  EXPECT_EQ(case_file_name(1), "1.RES");
  EXPECT_EQ(case_file_name(29), "29.RES");
  EXPECT_EQ(case_file_name(30), "30.RES");
  EXPECT_EQ(case_file_name(131), "131.RES");
}

}  // namespace
}  // namespace kalp
