#pragma once
// What the tests read from reports: the numbers that follow a caption, in
// order of appearance, and the text without its timings.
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

// A report without the lines that differ between runs: the times they took.
inline std::string without_timings(const std::string& report) {
  static const std::regex timing_line("[^\r\n]*TIEMPO EMPLEADO[^\r\n]*");
  return std::regex_replace(report, timing_line, "");
}

}  // namespace test_support
