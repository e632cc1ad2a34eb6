#pragma once
// Integral files as a run stopped in its two-electron phase leaves them, and
// as a hand edit leaves them.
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

inline std::string crlf_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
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
  return crlf_text(lines);
}

// The file's bytes with its two-electron block cut and its status line
// saying stage 3 but keeping its counter: a file that holds fewer
// integrals than its counter tells.
inline std::string stage_three_keeping_the_counter(const std::string& file) {
  std::vector<std::string> lines = crlf_lines(file);
  if (!lines.at(1).starts_with("  4 ")) throw std::runtime_error("not a stage 4 file");
  lines[1].replace(0, 3, "  3");
  const auto heading = std::find(lines.begin(), lines.end(), "  INTEGRALES BIELECTRONICAS");
  if (heading == lines.end()) throw std::runtime_error("no two-electron integrals");
  lines.erase(heading - 1, lines.end());  // from the spacer before the heading
  return crlf_text(lines);
}

}  // namespace test_support
