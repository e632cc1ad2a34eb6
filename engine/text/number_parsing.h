#pragma once
// The one grammar of numbers the engine reads, in fixed columns (after their
// blanks are dropped) and in free form, from files and the console alike.
// Never locale-dependent, and garbage is refused rather than read as 0.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalp {

enum class NumberParse { done, malformed, out_of_range };

// An integer: optional sign ("+" too) and decimal digits, nothing else
// ("3.0" and "1E2" are not integers).
NumberParse parse_integer(std::string_view text, std::int64_t& value);

// A real: optional sign, digits with an optional point ("1", "1.", ".5"),
// optional exponent written "E" or Fortran's "D" in either case, or as a
// bare sign as Ew.d writes a three-digit exponent ("-2.5E-3", "1.5d+02",
// "0.10000-119"). No "inf", "nan", hexadecimal or blanks.
NumberParse parse_real(std::string_view text, double& value);

// The same, for callers that need only whether the text is a number.
std::optional<std::int64_t> parse_free_integer(std::string_view text);
std::optional<double> parse_free_real(std::string_view text);

}  // namespace kalp
