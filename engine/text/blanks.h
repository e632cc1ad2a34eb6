#pragma once
// Blanks around texts: fields, headings and typed answers are compared and
// shown without them.
#include <span>
#include <string>
#include <string_view>

namespace kalp {

inline constexpr std::string_view blank_characters = " \t\r\n";

inline std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(blank_characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blank_characters) - first + 1);
}

inline std::string_view trimmed_right(std::string_view text) {
  return text.substr(0, text.find_last_not_of(blank_characters) + 1);
}

// Values shown one blank apart.
inline std::string blank_joined(std::span<const std::string> values) {
  std::string shown;
  for (const std::string& value : values) shown += (shown.empty() ? "" : " ") + value;
  return shown;
}

}  // namespace kalp
