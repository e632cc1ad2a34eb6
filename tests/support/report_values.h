#pragma once
// What tests read from reports: the numbers after a caption, and the text
// that stays the same from run to run.
#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<double> values_after(const std::string& report, const std::string& caption) {
  std::vector<double> values;
  const std::regex pattern(std::regex_replace(caption, std::regex(R"([()*+?.\\])"), R"(\$&)") + R"(\s*(-?[0-9.]+))");
  for (auto match = std::sregex_iterator(report.begin(), report.end(), pattern); match != std::sregex_iterator();
       ++match)
    values.push_back(std::stod((*match)[1].str()));
  return values;
}

// X, Y and Z of the total dipole moment in a case file (G format, so with
// an exponent where it is small); empty without one.
inline std::vector<double> total_dipole(const std::string& case_file) {
  const std::size_t at = case_file.find("MOMENTO DIPOLAR TOTAL");
  if (at == std::string::npos) return {};
  const std::size_t line = case_file.find('\n', at) + 1;
  const std::string values = case_file.substr(line, case_file.find('\n', line) - line);
  static const std::regex component(R"([XYZ]->\s*(-?[0-9.]+(E[-+][0-9]+)?))");
  std::vector<double> dipole;
  for (auto match = std::sregex_iterator(values.begin(), values.end(), component); match != std::sregex_iterator();
       ++match)
    dipole.push_back(std::stod((*match)[1].str()));
  return dipole;
}

// The report with the numbers of its timing lines masked, each field with
// the blanks before it turned into as many "#": what varies from run to run
// is hidden, while the captions, the columns and the widths of the fields
// are still compared. The lines are found by a scan, not a regular
// expression: reports run to megabytes.
inline std::string timings_masked(const std::string& report) {
  static const std::regex number_field(" *[0-9][0-9.]*");
  std::string masked;
  masked.reserve(report.size());
  for (std::size_t start = 0; start < report.size();) {
    const std::size_t end = std::min(report.find_first_of("\r\n", start), report.size());
    std::string text = report.substr(start, end - start);
    if (text.find("TIEMPO EMPLEADO") != std::string::npos) {
      for (auto field = std::sregex_iterator(text.begin(), text.end(), number_field); field != std::sregex_iterator();
           ++field)
        text.replace(static_cast<std::size_t>(field->position()), static_cast<std::size_t>(field->length()),
                     static_cast<std::size_t>(field->length()), '#');
    }
    masked += text;
    if (end < report.size()) masked += report[end];
    start = end + 1;
  }
  return masked;
}

}  // namespace test_support
