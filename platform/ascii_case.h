#pragma once
// ASCII case folding, as Windows matches file names and the programs match
// their own files' names: only A-Z and a-z are one letter in either case;
// every other byte, those of UTF-8 and code page 1252 among them, stands for
// itself. The same whatever the locale.
#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ascii_lower(c);
  return lower;
}

inline bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

inline bool ends_with_ignoring_ascii_case(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() && equal_ignoring_ascii_case(text.substr(text.size() - ending.size()), ending);
}

}  // namespace platform
