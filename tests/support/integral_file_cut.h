#pragma once
// An integral file as a run stopped in its two-electron phase leaves it.
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

inline std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// The file's bytes with only the first kept of its stored two-electron
// integrals, and its counter saying so.
inline std::string cut_after_two_electron_integral(const std::string& file, long kept) {
  std::vector<std::string> lines = crlf_lines(file);
  const long stored = std::stol(lines.at(1).substr(3, 12));
  char counter[16];
  std::snprintf(counter, sizeof counter, "%12ld", kept);
  lines[1].replace(3, 12, counter);
  const auto first = std::find(lines.begin(), lines.end(), "  INTEGRALES BIELECTRONICAS") + 1;
  if (first > lines.end() || lines.end() - first < stored) throw std::runtime_error("no two-electron integrals");
  lines.erase(first + kept, first + stored);
  std::string cut;
  for (const std::string& line : lines) cut += line + "\r\n";
  return cut;
}

}  // namespace test_support
