// The engine's folders are the stages of a case, in the order it travels
// them. A stage may include its own headers and those of earlier stages;
// only the driver in run/ (and the main program) sees every stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> stages = {"common",      "text",   "case", "integral_file", "integrals", "scf",
                                         "correlation", "report", "run"};

std::ptrdiff_t stage_rank(const std::string& folder) {
  const auto at = std::find(stages.begin(), stages.end(), folder);
  return at == stages.end() ? -1 : at - stages.begin();
}

TEST(StageOrder, NoStageIncludesALaterOne) {
  const std::filesystem::path engine = std::filesystem::path(PROJECT_SOURCE_DIR) / "engine";
  const std::regex include(R"re(^\s*#\s*include\s*"engine/([a-z_]+)/)re");
  std::size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(engine)) {
    if (!entry.is_regular_file()) continue;
    const std::filesystem::path relative = entry.path().lexically_relative(engine);
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end()) continue;  // main.cpp
    const std::string stage = relative.begin()->string();
    ASSERT_GE(stage_rank(stage), 0) << "engine/" << stage << " is not a stage of the list";
    ++files;
    std::ifstream file(entry.path());
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string included = match[1].str();
      EXPECT_GE(stage_rank(included), 0) << relative.string() << ":" << number << " includes unknown engine/"
                                         << included;
      EXPECT_LE(stage_rank(included), stage_rank(stage))
          << relative.string() << ":" << number << " includes the later stage " << included;
    }
  }
  EXPECT_GT(files, 50u);
}

}  // namespace
