#include "engine/core/text/free_form_numbers.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace kalp {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// std::from_chars takes "-" but not "+".
std::string_view without_plus(std::string_view text) {
  return !text.empty() && text.front() == '+' ? text.substr(1) : text;
}

// The real that the whole text spells in from_chars' own syntax.
std::optional<double> whole_real(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::int64_t> parse_free_integer(std::string_view text) {
  const std::string_view digits = without_plus(text);
  if (digits.size() < text.size() && (digits.empty() || !is_digit(digits.front()))) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<double> parse_free_real(std::string_view text) {
  const std::string_view unsigned_or_minus = without_plus(text);
  const bool has_plus = unsigned_or_minus.size() < text.size();
  const std::size_t first = !has_plus && !text.empty() && text.front() == '-' ? 1 : 0;
  // Only digits or a point may begin the mantissa: this keeps out "inf",
  // "nan" and a second sign, which from_chars would take.
  if (first >= unsigned_or_minus.size() || !(is_digit(unsigned_or_minus[first]) || unsigned_or_minus[first] == '.'))
    return std::nullopt;
  const auto is_fortran_exponent = [](char c) { return c == 'D' || c == 'd'; };
  if (std::none_of(unsigned_or_minus.begin(), unsigned_or_minus.end(), is_fortran_exponent))
    return whole_real(unsigned_or_minus);
  std::string number(unsigned_or_minus);
  std::replace_if(number.begin(), number.end(), is_fortran_exponent, 'E');
  return whole_real(number);
}

}  // namespace kalp
