#pragma once
// How one value fills one fixed-width field: a function per descriptor.
// Each returns exactly `width` characters; a number that does not fit, NaN
// and infinity give `width` asterisks. Digits that are all zero carry no
// sign (-0.0 and -0.0001 in F6.3 both give " 0.000").
#include <cstdint>
#include <string>
#include <string_view>

namespace kalp {

// Iw: right-aligned digits, "-" before a negative value.
std::string edit_integer(std::int64_t value, int width);

// Fw.d: d decimals rounded to nearest; the 0 before the point of a value
// below 1 only when the field has room for it (F4.3 of 0.5 is ".500").
std::string edit_fixed(double value, int width, int decimals);

// Ew.d: scale 0 gives 0.12345E+01 (the leading 0 only when there is room);
// scale 1 (1P) gives 1.23450E+00, one digit before the point and d after.
// An exponent beyond two digits drops the "E": 0.10000-119.
std::string edit_exponent(double value, int width, int decimals, int scale);

// Gw.d: zero and values that round, at d significant digits, to
// 0.1 <= |x| < 10^d in fixed form in w-4 columns and 4 blanks (zero with
// d-1 decimals); any other value as Ew.d, where the scale applies.
std::string edit_general(double value, int width, int decimals, int scale);

// Aw: the text cut on the right, or padded with blanks on the right.
std::string edit_text(std::string_view text, int width);

}  // namespace kalp
