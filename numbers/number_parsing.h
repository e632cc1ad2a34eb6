#pragma once
// The grammar of numbers of the data-file format, which the engine reads (in
// fixed columns after their blanks are dropped, and in free form, from files
// and the console alike) and the generator reads wherever it takes a number
// out of a text: its boxes, the files it opens. Never locale-dependent, and
// garbage is refused rather than read as 0.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace numbers {

enum class NumberParse { done, malformed, out_of_range };

// A real's exponent is written "E" or Fortran's "D" in either case
// ("-2.5E-3", "1.5d+02"). The engine's own files also carry it as a bare
// sign, as Ew.d writes a three-digit exponent ("0.10000-119"); where a person
// types, a "-" inside a number ends it instead ("1-2" is 1 followed by "-2").
enum class Exponents { marked, marked_or_bare_sign };

// An integer: optional sign ("+" too) and decimal digits, nothing else
// ("3.0" and "1E2" are not integers).
NumberParse parse_integer(std::string_view text, std::int64_t& value);

// A real, the whole text: optional sign, digits with an optional point ("1",
// "1.", ".5"), optional exponent. No "inf", "nan", hexadecimal or blanks.
NumberParse parse_real(std::string_view text, double& value, Exponents exponents = Exponents::marked_or_bare_sign);

// The same, for callers that need only whether the text is a number.
std::optional<std::int64_t> parse_free_integer(std::string_view text);
std::optional<double> parse_free_real(std::string_view text, Exponents exponents = Exponents::marked_or_bare_sign);

// An integer that must also fit in T ("40000" is no 16-bit integer).
template <typename T>
std::optional<T> parse_free_integer_in(std::string_view text) {
  const std::optional<std::int64_t> value = parse_free_integer(text);
  if (!value || !std::in_range<T>(*value)) return std::nullopt;
  return static_cast<T>(*value);
}

// The longest leading part of the text that forms a real, exponents marked:
// "2.5e1x" is 25, "1-2" 1, "2e" 2, "1.2.3" 1.2. Nothing when the text does
// not start with one ("", "-", ".", " 1", "x1") or it is out of range.
std::optional<double> parse_leading_real(std::string_view text);

}  // namespace numbers
