#pragma once
// Numbers of free-form input, from files and the console alike. Never
// locale-dependent, and garbage is refused rather than read as 0.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalp {

// An integer: optional sign ("+" too) and decimal digits, nothing else
// ("3.0" and "1E2" are not integers); nullopt also when it overflows 64 bits.
std::optional<std::int64_t> parse_free_integer(std::string_view text);

// A real: optional sign, digits with an optional point ("1", "1.", ".5"),
// optional exponent with "E" or Fortran's "D", either case ("-2.5E-3",
// "1.5e+02", "1.5D-03"). No "inf", "nan" or hexadecimal; nullopt also when
// the value is beyond the range of a double.
std::optional<double> parse_free_real(std::string_view text);

}  // namespace kalp
