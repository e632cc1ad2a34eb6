/*
 * Checks the number readers against tables of accepted and refused text. parse_free_real must take
 * a whole string as a real, and parse_leading_real only the number it starts with. The exponent
 * may be marked by E or D, or by a bare sign unless Exponents::marked is asked for.
 * parse_free_integer and parse_free_integer_in take only an optional sign and digits, within the
 * range of their type.
 */
#include "numbers/number_parsing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace numbers {
namespace {

// Expected values are the compiler's own reading of the same decimal
// literal; both readings round correctly, so they must agree exactly.
TEST(NumberParsing, ReadsRealsInEveryAcceptedForm) {
  struct Row {
    const char* text;
    double value;
  };
  // "0.10000-119" has no exponent letter: the sign alone starts the exponent, so it reads as
  // 0.1e-119. "2d2" shows that a lower-case d marks an exponent as E does.
  const Row rows[] = {
      {"1", 1.0},
      {"1.", 1.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"+2.25", 2.25},
      {"-2.5E-3", -2.5e-3},
      {"1.5e+02", 150.0},
      {"1.5D-03", 1.5e-3},
      {"2d2", 200.0},
      {"-0.0", -0.0},
      {"007", 7.0},
      {"1E0", 1.0},
      {"0.1", 0.1},
      {"-2.8616799", -2.8616799},
      {"0.12345678901234567", 0.12345678901234567},
      {"1.7976931348623157E308", 1.7976931348623157e308},
      {"0.10000-119", 0.1e-119},
      {"-0.5+100", -0.5e100},  // three-digit exponents as Ew.d writes them
  };
  for (const Row& row : rows) {
    const std::optional<double> value = parse_free_real(row.text);
    // ASSERT ends the test at the first refusal, so the next two lines never dereference an empty
    // optional.
    ASSERT_TRUE(value.has_value()) << row.text;
    EXPECT_EQ(*value, row.value) << row.text;
    // EXPECT_EQ holds -0.0 equal to 0.0, so only this check tells the "-0.0" row from a plain
    // zero.
    EXPECT_EQ(std::signbit(*value), std::signbit(row.value)) << row.text;
  }
}

// Surrounding spaces, nan and inf, hexadecimal, an exponent such as "1e999" that overflows a
// double, and a fractional or Q-marked exponent are all refused whole.
TEST(NumberParsing, RefusesGarbageAsReal) {
  for (const char* text :
       {"",    "abc", "1.2.3", "1E",  "1E+", "E5",   "D5",       ".",    "-",     "+",    "+-1",   "-+1",  "--1",
        "1,5", "1 ",  " 1",    "nan", "inf", "-inf", "infinity", "0x10", "1e999", "1.0Q", "1E2.5", "12abc"})
    EXPECT_FALSE(parse_free_real(text).has_value()) << '"' << text << '"';
}

// Where a person types, a sign inside a number is no exponent.
TEST(NumberParsing, MarkedExponentsOnlyRefuseABareSign) {
  // With marked exponents a sign after the digits is trailing garbage, so "1-2" is refused rather
  // than read as 1e-2.
  for (const char* text : {"1-2", "0.10000-119", "-0.5+100", "1.5-"})
    EXPECT_FALSE(parse_free_real(text, Exponents::marked).has_value()) << text;
  EXPECT_EQ(parse_free_real("1.5E-2", Exponents::marked), 1.5e-2);
  EXPECT_EQ(parse_free_real("-2d2", Exponents::marked), -200.0);
}

// Reading stops at the first character that cannot extend the number. An exponent that is cut
// short is dropped: "2E+" gives 2 and "4E2.5" gives 400. A bare sign is never taken as an exponent
// here, so "1-2" gives 1.
TEST(NumberParsing, LeadingRealIsTheLongestNumberTheTextStartsWith) {
  struct Row {
    const char* text;
    double value;
  };
  const Row rows[] = {
      {"12", 12.0},     {"3.", 3.0},      {".5", 0.5},  {"-1.25", -1.25}, {"+7x", 7.0},     {"1.5E-2", 1.5e-2},
      {"2.5e1x", 25.0}, {"1.5d2", 150.0}, {"1-2", 1.0}, {"2e", 2.0},      {"2E+", 2.0},     {"1.2.3", 1.2},
      {"1,5", 1.0},     {"4E2.5", 400.0}, {"7 8", 7.0}, {"-.5-", -0.5},   {"1E2E3", 100.0},
  };
  for (const Row& row : rows) {
    const std::optional<double> value = parse_leading_real(row.text);
    ASSERT_TRUE(value.has_value()) << row.text;
    EXPECT_EQ(*value, row.value) << row.text;
  }
  // Text that does not start with a digit, or with a sign or point followed by one, is refused.
  // "1e999x" is refused too, because its leading number overflows.
  for (const char* text : {"", "-", ".", "-.", "+", " 1", "x1", "e5", "inf", "nan", "1e999x"})
    EXPECT_FALSE(parse_leading_real(text).has_value()) << '"' << text << '"';
}

TEST(NumberParsing, ReadsIntegersWithOptionalSign) {
  struct Row {
    const char* text;
    std::int64_t value;
  };
  // INT64_MIN must parse, although its magnitude is one more than INT64_MAX.
  const Row rows[] = {{"0", 0},
                      {"12", 12},
                      {"+7", 7},
                      {"-15", -15},
                      {"-0", 0},
                      {"0042", 42},
                      {"9223372036854775807", INT64_MAX},
                      {"-9223372036854775808", INT64_MIN}};
  for (const Row& row : rows) {
    const std::optional<std::int64_t> value = parse_free_integer(row.text);
    ASSERT_TRUE(value.has_value()) << row.text;
    EXPECT_EQ(*value, row.value) << row.text;
  }
}

TEST(NumberParsing, RefusesAnythingButDigitsAsInteger) {
  // The last two rows are one past each end of the int64 range.
  for (const char* text : {"", "3.0", "3.", "1E2", "12a", "abc", "+", "-", "++1", "+-1", "--1", " 1", "1 ", "0x1F",
                           "9223372036854775808", "-9223372036854775809"})
    EXPECT_FALSE(parse_free_integer(text).has_value()) << '"' << text << '"';
}

// parse_free_integer_in refuses any value outside the given type, so for int16 "32768" fails while
// "-32768" passes.
TEST(NumberParsing, IntegersWithinTheirType) {
  EXPECT_EQ(parse_free_integer_in<std::int16_t>("32767"), std::int16_t{32767});
  EXPECT_EQ(parse_free_integer_in<std::int16_t>("-32768"), std::int16_t{-32768});
  EXPECT_EQ(parse_free_integer_in<std::int16_t>("+12"), std::int16_t{12});
  for (const char* text : {"32768", "-32769", "40000", "1.5", ""})
    EXPECT_FALSE(parse_free_integer_in<std::int16_t>(text).has_value()) << '"' << text << '"';
}

}  // namespace
}  // namespace numbers
