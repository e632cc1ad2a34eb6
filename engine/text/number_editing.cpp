// Number editing with std::to_chars, so that rounding is correct to the
// last digit and no locale can change the decimal point.
#include "engine/text/number_editing.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>

namespace kalp {
namespace {

std::string asterisks(int width) { return std::string(static_cast<std::size_t>(width), '*'); }

// A magnitude rounded to `significant` digits: d0.d1d2... x 10^exponent.
struct RoundedDigits {
  std::string digits;
  int exponent = 0;
};

RoundedDigits round_to_significant(double magnitude, int significant) {
  std::string buffer(static_cast<std::size_t>(significant) + 16, '\0');
  char* const first = buffer.data();
  const auto result =
      std::to_chars(first, first + buffer.size(), magnitude, std::chars_format::scientific, significant - 1);
  const std::string_view text(first, static_cast<std::size_t>(result.ptr - first));  // "d.ddde+XX"
  const std::size_t e = text.find('e');
  RoundedDigits rounded;
  for (const char c : text.substr(0, e)) {
    if (c != '.') rounded.digits += c;
  }
  std::string_view exponent = text.substr(e + 1);
  if (exponent.front() == '+') exponent.remove_prefix(1);
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), rounded.exponent);
  return rounded;
}

bool has_nonzero_digit(std::string_view text) { return text.find_first_of("123456789") != std::string_view::npos; }

// Sign and body right-aligned in the field; the 0 of a leading "0." goes
// when the field has no room for it.
std::optional<std::string> place(bool negative, std::string body, int width) {
  const auto length = [&] { return static_cast<int>(body.size()) + (negative ? 1 : 0); };
  if (length() > width && body.size() > 2 && body.starts_with("0.")) body.erase(0, 1);
  if (length() > width) return std::nullopt;
  return std::string(static_cast<std::size_t>(width - length()), ' ') + (negative ? "-" : "") + body;
}

std::optional<std::string> fixed_field(double value, int width, int decimals) {
  if (!std::isfinite(value) || width < 1) return std::nullopt;
  // The largest double has 309 integer digits.
  std::string body(static_cast<std::size_t>(decimals) + 320, '\0');
  char* const first = body.data();
  const auto result = std::to_chars(first, first + body.size(), std::fabs(value), std::chars_format::fixed, decimals);
  body.resize(static_cast<std::size_t>(result.ptr - first));
  if (decimals == 0) body += '.';
  return place(std::signbit(value) && has_nonzero_digit(body), body, width);
}

std::optional<std::string> exponent_field(double value, int width, int decimals, int scale) {
  if (!std::isfinite(value)) return std::nullopt;
  const int significant = decimals + scale;
  RoundedDigits rounded{std::string(static_cast<std::size_t>(significant), '0'), 0};
  int exponent = 0;
  if (value != 0.0) {
    rounded = round_to_significant(std::fabs(value), significant);
    exponent = rounded.exponent + 1 - scale;
  }
  const std::string magnitude = std::to_string(std::abs(exponent));
  std::string exponent_text = exponent < 0 ? "-" : "+";
  if (magnitude.size() <= 2) {
    exponent_text = "E" + exponent_text + std::string(2 - magnitude.size(), '0') + magnitude;
  } else if (magnitude.size() == 3) {
    exponent_text += magnitude;  // no room for the E
  } else {
    return std::nullopt;
  }
  const std::string mantissa =
      scale == 0 ? "0." + rounded.digits : rounded.digits.substr(0, 1) + "." + rounded.digits.substr(1);
  return place(std::signbit(value) && value != 0.0, mantissa + exponent_text, width);
}

}  // namespace

std::string edit_integer(std::int64_t value, int width) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string digits(buffer, result.ptr);
  if (static_cast<int>(digits.size()) > width) return asterisks(width);
  return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
}

std::string edit_fixed(double value, int width, int decimals) {
  return fixed_field(value, width, decimals).value_or(asterisks(width));
}

std::string edit_exponent(double value, int width, int decimals, int scale) {
  return exponent_field(value, width, decimals, scale).value_or(asterisks(width));
}

std::string edit_general(double value, int width, int decimals, int scale) {
  if (!std::isfinite(value)) return asterisks(width);
  // Fixed or exponent form is decided on the value as it will be shown:
  // 0.099999999 at 4 digits is 0.1000, 9999.6 is 0.1000E+05.
  std::optional<int> fixed_decimals;
  if (value == 0.0) {
    fixed_decimals = decimals - 1;
  } else {
    const int exponent = round_to_significant(std::fabs(value), decimals).exponent;
    if (exponent >= -1 && exponent < decimals) fixed_decimals = decimals - 1 - exponent;
  }
  if (!fixed_decimals) return edit_exponent(value, width, decimals, scale);
  // The scale factor does not apply to the fixed form.
  const std::optional<std::string> fixed = fixed_field(value, width - 4, *fixed_decimals);
  return fixed ? *fixed + "    " : asterisks(width);
}

std::string edit_text(std::string_view text, int width) {
  std::string field(text.substr(0, static_cast<std::size_t>(width)));
  field.resize(static_cast<std::size_t>(width), ' ');
  return field;
}

}  // namespace kalp
