#pragma once
// The numbers that follow a caption in a report, in order of appearance.
#include <regex>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<double> values_after(const std::string& report, const std::string& caption) {
  std::vector<double> values;
  const std::regex pattern(std::regex_replace(caption, std::regex(R"([()*+?.\\])"), R"(\$&)") + R"(\s*(-?[0-9.]+))");
  for (auto match = std::sregex_iterator(report.begin(), report.end(), pattern); match != std::sregex_iterator(); ++match)
    values.push_back(std::stod((*match)[1].str()));
  return values;
}

}  // namespace test_support
