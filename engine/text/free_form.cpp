// Free-form writes: values behind blanks, reals in the fewest digits that
// read back as the same double.
#include <charconv>
#include <cmath>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/text/layout.h"

namespace kalp {
namespace {

// 24 characters hold any 64-bit integer, sign included.
std::string integer_text(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string free_form_real(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // Negative zero compares equal to zero, so it also gives "0.0".
  if (value == 0.0) return "0.0";
  const double magnitude = std::fabs(value);
  // Shortest round-trip digits, d.ddde+XX: never more than 17 of them.
  char buffer[32];
  // The magnitude is formatted without its sign; the sign is added in front afterwards.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // A leading '+' is skipped because from_chars does not accept it.
  const std::string_view exponent_text = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

  std::string shown = value < 0 ? "-" : "";
  // Example: 0.00125 formats as "1.25e-03", giving digits "125" and exponent -3, so the result is
  // "0." plus "00" plus "125", which is "0.00125".
  if (magnitude >= 1e-3 && magnitude < 1e15) {
    if (exponent < 0) {
      shown += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
      // Example: 1500 gives digits "15" and whole 4, padded to "1500" with an empty fraction, so
      // the result is "1500.0".
      const auto whole = static_cast<std::size_t>(exponent) + 1;
      if (digits.size() < whole) digits.resize(whole, '0');
      const std::string fraction = digits.substr(whole);
      shown += digits.substr(0, whole) + "." + (fraction.empty() ? "0" : fraction);
    }
    return shown;
  }
  // Outside the fixed range: 1e20 gives "1.0E+20" and 1e-5 gives "1.0E-05", with the exponent
  // padded to at least two digits.
  const std::string fraction = digits.substr(1);
  const std::string exponent_digits = integer_text(std::abs(exponent));
  shown += digits.substr(0, 1) + "." + (fraction.empty() ? "0" : fraction) + "E" + (exponent < 0 ? "-" : "+") +
           (exponent_digits.size() < 2 ? "0" : "") + exponent_digits;
  return shown;
}

std::string free_form_line(std::span<const FieldValue> values) {
  // The line always begins with a blank: a write of no values gives " ".
  if (values.empty()) return " ";
  std::string line;
  for (const FieldValue& value : values) {
    line += ' ';
    // Integers and reals are edited; any other alternative is appended as text unchanged.
    std::visit(
        [&line](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int64_t>)
            line += integer_text(v);
          else if constexpr (std::is_same_v<T, double>)
            line += free_form_real(v);
          else
            line += v;
        },
        value.value());
  }
  return line;
}

}  // namespace kalp
