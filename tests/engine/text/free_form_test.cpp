/*
 * Checks the free-form writers. free_form_line puts one blank before each text, integer or real,
 * and free_form_real writes a double with the fewest digits that read back as the same value. A
 * table fixes where the fixed form gives way to the exponent form, and how zero, NaN and infinity
 * come out. A seeded run over random bit patterns then checks the round trip and that no digit
 * could be dropped.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/text/layout.h"

namespace kalp {
namespace {

// Texts keep their own blanks, so a value of one blank gives two blanks; an empty list still gives
// the leading blank.
TEST(FreeFormLine, PutsEachValueBehindOneBlank) {
  EXPECT_EQ(free_form_line({" "}), "  ");
  EXPECT_EQ(free_form_line({"  "}), "   ");
  EXPECT_EQ(free_form_line({"HOLA", 3, 2.5}), " HOLA 3 2.5");
  EXPECT_EQ(free_form_line({-7, -1e-20}), " -7 -1.0E-20");
  EXPECT_EQ(free_form_line({"  X "}), "   X ");
  EXPECT_EQ(free_form_line({}), " ");
}

TEST(FreeFormReal, WritesTheShortestDigitsInARecognisableRealForm) {
  struct Row {
    double value;
    std::string expected;
  };
  // The fixed form holds from 0.001 up to values below 1e15. Outside that range the exponent has a
  // sign and at least two digits. Either form keeps a point with a digit after it, and negative
  // zero loses its sign.
  const Row rows[] = {
      {1.0, "1.0"},
      {-2.8616799, "-2.8616799"},
      {0.5, "0.5"},
      {0.1, "0.1"},
      {100.0, "100.0"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-3, "0.001"},
      {-0.00123, "-0.00123"},
      {9.99e-4, "9.99E-04"},
      {1.5e-5, "1.5E-05"},
      {-2e20, "-2.0E+20"},
      {999999999999999.0, "999999999999999.0"},
      {123456789012.5, "123456789012.5"},
      {1e15, "1.0E+15"},
      {1e300, "1.0E+300"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::numeric_limits<double>::denorm_min(), "5.0E-324"},
      {0.0, "0.0"},
      {-0.0, "0.0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(free_form_real(row.value), row.expected) << row.expected;
  }
}

// Counts the digits from the first nonzero to the last nonzero of the mantissa, skipping the
// point: "-0.00123" gives 3 and "100.0" gives 1. The caller skips zero, so a nonzero digit is
// always there.
int significant_digits(const std::string& text) {
  const std::string mantissa = text.substr(0, text.find('E'));
  const std::size_t first = mantissa.find_first_of("123456789");
  const std::size_t last = mantissa.find_last_of("123456789");
  int count = 0;
  for (std::size_t k = first; k <= last; ++k) count += mantissa[k] != '.';
  return count;
}

// Random bit patterns cover every exponent; each text must read back as
// the same double and no text with one digit fewer may do so.
TEST(FreeFormReal, ReadsBackAsTheSameDoubleWithNoDigitToSpare) {
  // A fixed seed makes every run check the same values.
  std::mt19937_64 generator(20240611);
  int checked = 0;
  while (checked < 200000) {
    const double value = std::bit_cast<double>(generator());
    // Skipped patterns are not counted, so exactly 200000 finite, nonzero values are checked.
    if (!std::isfinite(value) || value == 0.0) continue;
    ++checked;
    const std::string text = free_form_real(value);
    ASSERT_NE(text.find('.'), std::string::npos) << text;
    double read_back = 0.0;
    // from_chars must consume the whole text, including the E form.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), read_back);
    ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(read_back), std::bit_cast<std::uint64_t>(value)) << text;
    const int digits = significant_digits(text);
    ASSERT_LE(digits, 17) << text;
    if (digits > 1) {
      // A scientific precision of digits - 2 leaves one significant digit fewer than the text,
      // counting the digit before the point. For "0.30000000000000004" that is 16 digits, which
      // read back as 0.3 and not as the value.
      char shorter[40];
      const auto end =
          std::to_chars(shorter, shorter + sizeof shorter, value, std::chars_format::scientific, digits - 2).ptr;
      double shorter_value = 0.0;
      std::from_chars(shorter, end, shorter_value);
      ASSERT_NE(shorter_value, value) << text << " could be " << std::string(shorter, end);
    }
  }
}

}  // namespace
}  // namespace kalp
