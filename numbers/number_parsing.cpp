/*
 * Checks the data-file grammar by hand, then hands a rewritten text to std::from_chars, which
 * ignores the locale. leading_real finds the longest real prefix and normalises it. parse_real
 * demands that the prefix be the whole text, while parse_leading_real takes any tail. The optional
 * wrappers turn every status but done into nullopt.
 */
#include "numbers/number_parsing.h"

#include <cctype>
#include <charconv>
#include <string>
#include <system_error>

namespace numbers {
namespace {

bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t count_digits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - from;
}

// Any from_chars error, not only result_out_of_range, is reported as out_of_range.
NumberParse status_of(std::errc error) { return error == std::errc{} ? NumberParse::done : NumberParse::out_of_range; }

// The longest leading real of a text, rewritten in from_chars' own syntax,
// and how many characters of the text it takes (0: none). An exponent
// marker or sign without digits after it is not part of the number.
struct LeadingReal {
  std::string normal;
  std::size_t length = 0;
};

LeadingReal leading_real(std::string_view text, Exponents exponents) {
  // A "+" is skipped and only a "-" is carried into normal, because from_chars refuses "+".
  const std::size_t start = !text.empty() && is_sign(text[0]) ? 1 : 0;
  const std::size_t whole = count_digits(text, start);
  std::size_t end = start + whole;
  std::size_t fraction = 0;
  if (end < text.size() && text[end] == '.') {
    fraction = count_digits(text, end + 1);
    end += fraction + 1;
  }
  // A lone sign, a lone "." or "-." has no digits and gives length 0.
  if (whole + fraction == 0) return {};
  LeadingReal real{std::string(text[0] == '-' ? "-" : "").append(text.substr(start, end - start)), end};
  if (end == text.size()) return real;
  std::size_t at = end;
  const char marker = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  const bool marked = marker == 'E' || marker == 'D';
  // A bare sign opens an exponent only with marked_or_bare_sign. Trace for "0.10000-119": the
  // mantissa ends at 7, "-" starts the exponent, three digits follow, and the result is normal
  // "0.10000e-119" with length 11.
  if (!marked && (exponents == Exponents::marked || !is_sign(marker))) return real;
  if (marked) ++at;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && is_sign(text[at])) ++at;
  const std::size_t exponent = count_digits(text, at);
  // "2e" or "1.5E+" keep only the mantissa, and the length stays at its end.
  if (exponent == 0) return real;
  // The marker becomes "e" and a "+" is dropped: "1.5d+02" becomes "1.5e02".
  real.normal.append(negative ? "e-" : "e").append(text.substr(at, exponent));
  real.length = at + exponent;
  return real;
}

NumberParse convert(const LeadingReal& real, double& value) {
  return status_of(std::from_chars(real.normal.data(), real.normal.data() + real.normal.size(), value).ec);
}

}  // namespace

NumberParse parse_integer(std::string_view text, std::int64_t& value) {
  value = 0;
  const std::size_t start = !text.empty() && is_sign(text[0]) ? 1 : 0;
  const std::size_t digits = count_digits(text, start);
  // The text must be a sign and digits only, so "", "+" and "12a" are malformed. Past this check
  // the text is not empty.
  if (digits == 0 || start + digits != text.size()) return NumberParse::malformed;
  // from_chars takes a "-" but no "+".
  const char* first = text.data() + (text[0] == '+' ? 1 : 0);
  return status_of(std::from_chars(first, text.data() + text.size(), value).ec);
}

NumberParse parse_real(std::string_view text, double& value, Exponents exponents) {
  value = 0.0;
  const LeadingReal real = leading_real(text, exponents);
  if (real.length == 0 || real.length != text.size()) return NumberParse::malformed;
  return convert(real, value);
}

std::optional<std::int64_t> parse_free_integer(std::string_view text) {
  std::int64_t value = 0;
  if (parse_integer(text, value) != NumberParse::done) return std::nullopt;
  return value;
}

std::optional<double> parse_free_real(std::string_view text, Exponents exponents) {
  double value = 0.0;
  if (parse_real(text, value, exponents) != NumberParse::done) return std::nullopt;
  return value;
}

std::optional<double> parse_leading_real(std::string_view text) {
  const LeadingReal real = leading_real(text, Exponents::marked);
  double value = 0.0;
  // The exponent must be marked here, so "1-2" stops at 1.
  if (real.length == 0 || convert(real, value) != NumberParse::done) return std::nullopt;
  return value;
}

}  // namespace numbers
