/*
 * Numbers are checked against the grammar by hand, and only text that passes is converted by
 * std::from_chars, whose error code status_of maps to NumberParse. parse_real also rebuilds the
 * text in from_chars' syntax. The optional-returning functions wrap the out-parameter forms. The
 * out-parameter is set to zero first, so it reads 0 after any failure.
 */
#include "engine/text/number_parsing.h"

#include <cctype>
#include <charconv>
#include <string>
#include <system_error>

namespace kalp {
namespace {

bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t count_digits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - from;
}

// Any error from from_chars is reported as out_of_range, since malformed text has been refused
// before the conversion.
NumberParse status_of(std::errc error) { return error == std::errc{} ? NumberParse::done : NumberParse::out_of_range; }

}  // namespace

NumberParse parse_integer(std::string_view text, std::int64_t& value) {
  value = 0;
  const std::size_t start = !text.empty() && is_sign(text[0]) ? 1 : 0;
  const std::size_t digits = count_digits(text, start);
  // For "+42", start is 1 and there are two digits, and 1 + 2 equals the size, so the text is
  // accepted. "-", "" and "4 2" are malformed. Because at least one digit is present, text[0]
  // below is always in range.
  if (digits == 0 || start + digits != text.size()) return NumberParse::malformed;
  // from_chars takes a "-" but no "+".
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  return status_of(std::from_chars(first, text.data() + text.size(), value).ec);
}

// The text is rewritten in from_chars' own syntax before it is converted.
NumberParse parse_real(std::string_view text, double& value) {
  value = 0.0;
  if (text.empty()) return NumberParse::malformed;
  std::size_t at = is_sign(text[0]) ? 1 : 0;
  std::string normal = text[0] == '-' ? "-" : "";
  const std::size_t whole = count_digits(text, at);
  normal += text.substr(at, whole);
  at += whole;
  std::size_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    fraction = count_digits(text, at + 1);
    normal += text.substr(at, fraction + 1);
    at += fraction + 1;
  }
  // This is checked before the exponent, so ".", "+" or "E5", with no digit in the mantissa, is
  // malformed.
  if (whole + fraction == 0) return NumberParse::malformed;
  if (at < text.size()) {
    const char marker = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
    // A bare sign after the mantissa starts the exponent itself and is not skipped. For
    // "0.10000-119", normal becomes "0.10000" then "0.10000e-119". A letter other than E or D, as
    // in "1x", is malformed.
    if (marker == 'E' || marker == 'D') ++at;
    else if (!is_sign(marker)) return NumberParse::malformed;
    normal += 'e';
    if (at < text.size() && is_sign(text[at])) {
      // Only a "-" is copied: "1.5d+02" becomes "1.5e02".
      if (text[at] == '-') normal += '-';
      ++at;
    }
    const std::size_t exponent = count_digits(text, at);
    // The exponent needs digits and must run to the end of the text: "1E", "1E+" and "1E2x" are
    // malformed.
    if (exponent == 0 || at + exponent != text.size()) return NumberParse::malformed;
    normal += text.substr(at);
  }
  return status_of(std::from_chars(normal.data(), normal.data() + normal.size(), value).ec);
}

// Malformed and out-of-range text both give nullopt, so callers cannot tell them apart.
std::optional<std::int64_t> parse_free_integer(std::string_view text) {
  std::int64_t value = 0;
  if (parse_integer(text, value) != NumberParse::done) return std::nullopt;
  return value;
}

std::optional<double> parse_free_real(std::string_view text) {
  double value = 0.0;
  if (parse_real(text, value) != NumberParse::done) return std::nullopt;
  return value;
}

}  // namespace kalp
