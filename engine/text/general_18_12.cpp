// G18.12 without the general editor's string work: the integral file's
// two-electron values, millions per checkpoint, go through here.
#include "engine/text/general_18_12.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/text/number_editing.h"

namespace kalp {
namespace {

constexpr int significant_digits = 12;
constexpr std::uint64_t lowest_digits = 100'000'000'000;   // 10^11
constexpr std::uint64_t digits_limit = 1'000'000'000'000;  // 10^12

// Powers of ten that a long double holds exactly (5^k within its mantissa),
// so that scaling by one of them rounds once.
constexpr int exact_power_limit = std::numeric_limits<long double>::digits >= 64 ? 27 : 22;

constexpr auto exact_powers = [] {
  std::array<long double, exact_power_limit + 1> powers{};
  long double power = 1;
  for (long double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The scaled magnitude lies below 10^12 < 2^40, and one rounding moves it by
// half a unit in its last place at most; four of those keep clear of it.
constexpr long double rounding_margin = std::numeric_limits<long double>::epsilon() * 2199023255552.0L;  // 2^41

constexpr auto digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (int k = 0; k < 100; ++k) {
    pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
    pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

// digits x 10^(exponent - 11), with 10^11 <= digits < 10^12.
struct TwelveDigits {
  std::uint64_t digits;
  int exponent;
};

// The magnitude rounded to 12 significant digits in long double arithmetic,
// or nothing where that cannot be sure of the rounding (a fraction near one
// half, a far exponent): edit_general, exact in every case, decides those.
std::optional<TwelveDigits> round_quickly(double magnitude) {
  if (!(magnitude >= 1e-15 && magnitude < 1e15)) return std::nullopt;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  // floor(log10(magnitude)), or one off (corrected below), from the binary
  // exponent: 78913 / 2^18 is log10(2) to seven digits.
  const int binary_exponent = static_cast<int>(bits >> 52) - 1023;
  int exponent = (binary_exponent * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = significant_digits - 1 - exponent;
    if (scale > exact_power_limit || -scale > exact_power_limit) return std::nullopt;
    const long double scaled = scale >= 0 ? magnitude * exact_powers[static_cast<std::size_t>(scale)]
                                          : magnitude / exact_powers[static_cast<std::size_t>(-scale)];
    if (scaled < static_cast<long double>(lowest_digits)) {
      --exponent;
      continue;
    }
    if (scaled >= static_cast<long double>(digits_limit)) {
      ++exponent;
      continue;
    }
    const auto whole = static_cast<std::uint64_t>(scaled);
    const long double fraction = scaled - static_cast<long double>(whole);
    if (std::fabs(fraction - 0.5L) <= rounding_margin) return std::nullopt;
    TwelveDigits rounded{whole + (fraction > 0.5L ? 1 : 0), exponent};
    if (rounded.digits == digits_limit) rounded = {lowest_digits, exponent + 1};
    return rounded;
  }
  return std::nullopt;
}

void write_twelve_digits(std::uint64_t value, char* out) {
  for (int k = 10; k >= 0; k -= 2) {
    std::memcpy(out + k, digit_pairs.data() + 2 * (value % 100), 2);
    value /= 100;
  }
}

}  // namespace

void edit_general_18_12(double value, char* field) {
  if (value == 0.0) {
    std::memcpy(field, " 0.00000000000    ", general_field_width);
    return;
  }
  const std::optional<TwelveDigits> rounded = round_quickly(std::fabs(value));
  if (!rounded) {
    std::memcpy(field, edit_general(value, 18, 12, 0).data(), general_field_width);
    return;
  }
  char digits[significant_digits];
  write_twelve_digits(rounded->digits, digits);
  const bool negative = value < 0;
  const int exponent = rounded->exponent;
  if (exponent >= -1 && exponent < significant_digits) {
    // Fixed form in 14 columns and 4 blanks; below 1 the sign takes the
    // place of the 0 before the point.
    char* next = field;
    if (exponent == -1) {
      *next++ = negative ? '-' : '0';
    } else {
      *next++ = negative ? '-' : ' ';
      const auto whole = static_cast<std::size_t>(exponent + 1);
      std::memcpy(next, digits, whole);
      next += whole;
    }
    *next++ = '.';
    const auto fraction = static_cast<std::size_t>(significant_digits - 1 - exponent);
    std::memcpy(next, digits + (significant_digits - fraction), fraction);
    std::memcpy(next + fraction, "    ", 4);
    return;
  }
  // 0.dddddddddddd E+xx, with "-." in place of "0." below zero.
  field[0] = negative ? '-' : '0';
  field[1] = '.';
  std::memcpy(field + 2, digits, significant_digits);
  const int shown = exponent + 1;  // two digits within the quick range
  const int magnitude = shown < 0 ? -shown : shown;
  field[14] = 'E';
  field[15] = shown < 0 ? '-' : '+';
  field[16] = static_cast<char>('0' + magnitude / 10);
  field[17] = static_cast<char>('0' + magnitude % 10);
}

}  // namespace kalp
