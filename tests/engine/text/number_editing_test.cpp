/*
 * Checks the single-field editors Layout writes with: edit_integer for I, edit_fixed for F,
 * edit_exponent for E with a scale factor of 0 or 1, edit_general for G and edit_text for A. Each
 * returns exactly the given width, with numbers right-aligned. When the value does not fit or is
 * not finite, the whole width is filled with asterisks. Rounding is to nearest on the exact binary
 * value, with ties going to the even digit.
 */
#include "engine/text/number_editing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace kalp {
namespace {

// Expected fields are those a Fortran compiler (gfortran) writes for the same
// descriptor and value, except where marked: NaN and infinity fill the field
// with asterisks, and a value whose shown digits are all zero has no sign.

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(IntegerEditing, RightAlignsAndFillsWithAsterisksWhenTooWide) {
  struct Row {
    std::int64_t value;
    int width;
    std::string expected;
  };
  // -10 needs three columns, one more than I2 gives. The smallest int64 fits in twenty columns
  // with its sign.
  const Row rows[] = {
      {5, 3, "  5"},    {-12, 3, "-12"}, {0, 1, "0"},
      {1000, 3, "***"}, {-10, 2, "**"},  {std::numeric_limits<std::int64_t>::min(), 20, "-9223372036854775808"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(edit_integer(row.value, row.width), row.expected) << row.value << " in I" << row.width;
  }
}

struct RealRow {
  double value;
  int width;
  int decimals;
  std::string expected;
};

TEST(FixedEditing, RoundsToNearestAndShowsZeroBeforePointOnlyWithRoom) {
  // The leading 0 is written only when the width has a column for it: 0.5 is ".500" in F4.3 but
  // "0.500" in F5.3. A decimal count of zero still writes the point, and 0.375 ties up to the even
  // 8. The rows for 0.1 with twenty decimals and for 1e30 write every digit of the stored binary
  // value.
  const RealRow rows[] = {
      {3.14159265, 10, 5, "   3.14159"},
      {0.5, 4, 3, ".500"},
      {0.5, 5, 3, "0.500"},
      {-0.5, 5, 3, "-.500"},
      {-0.5, 6, 3, "-0.500"},
      {59.96, 5, 1, " 60.0"},
      {-76.0234567891, 14, 7, "   -76.0234568"},
      {3.0, 5, 0, "   3."},
      {2.675, 4, 2, "2.67"},    // the double lies below 2.675
      {0.125, 6, 2, "  0.12"},  // an exact tie goes to the even digit
      {0.375, 6, 2, "  0.38"},
      {0.1 + 0.2, 20, 17, " 0.30000000000000004"},
      {0.1, 25, 20, "   0.10000000000000000555"},
      {1e30, 40, 1, "       1000000000000000019884624838656.0"},
      {-0.0, 6, 3, " 0.000"},     // gfortran: "-0.000"
      {-0.0001, 6, 3, " 0.000"},  // gfortran: "-0.000"
  };
  for (const RealRow& row : rows) {
    EXPECT_EQ(edit_fixed(row.value, row.width, row.decimals), row.expected)
        << row.value << " in F" << row.width << "." << row.decimals;
  }
}

TEST(FixedEditing, FillsWithAsterisksWhatDoesNotFit) {
  // -9.96 rounds to -10.0, which needs five columns for F3.1; -0.5 needs "-.500", five columns for
  // F4.3.
  const RealRow rows[] = {
      {1000.0, 5, 1, "*****"},  {-9.96, 3, 1, "***"},                                   // rounds to -10.0
      {-0.5, 4, 3, "****"},     {1e300, 10, 2, "**********"}, {nan, 8, 5, "********"},  // gfortran: "     NaN"
      {inf, 8, 5, "********"},                                                          // gfortran: "Infinity"
      {-inf, 8, 5, "********"},
  };
  for (const RealRow& row : rows) {
    EXPECT_EQ(edit_fixed(row.value, row.width, row.decimals), row.expected)
        << row.value << " in F" << row.width << "." << row.decimals;
  }
}

TEST(ExponentEditing, WritesLeadingZeroWhenThereIsRoomAndSignedExponent) {
  // The exponent form is 0.ddddd followed by E, a sign and two digits. When the width falls short,
  // the leading 0 is dropped first: at 11 columns for a negative value and 10 for a positive one.
  // Rounding 9.999996 to five digits gives 1.00000, so the exponent rises by one.
  const RealRow rows[] = {
      {1.2345, 12, 5, " 0.12345E+01"},   {1.2345, 11, 5, "0.12345E+01"},
      {-1.2345, 11, 5, "-.12345E+01"},   {1.2345, 10, 5, ".12345E+01"},
      {9.999996, 12, 5, " 0.10000E+02"},  // rounding carries into the exponent
      {-1e-8, 12, 5, "-0.10000E-07"},    {1e-8, 12, 5, " 0.10000E-07"},
      {0.0, 12, 5, " 0.00000E+00"},      {-0.0, 12, 5, " 0.00000E+00"},  // gfortran: "-0.00000E+00"
      {1e-120, 12, 5, " 0.10000-119"},  // three exponent digits leave no room for the E
      {1e100, 12, 5, " 0.10000+101"},    {4.9406564584124654e-324, 12, 5, " 0.49407-323"},
  };
  for (const RealRow& row : rows) {
    EXPECT_EQ(edit_exponent(row.value, row.width, row.decimals, 0), row.expected)
        << row.value << " in E" << row.width << "." << row.decimals;
  }
}

TEST(ExponentEditing, ScaleFactorOnePutsOneDigitBeforeThePoint) {
  // With 1P one nonzero digit goes before the point and the exponent drops by one, keeping d
  // digits after the point, so 1.2345 becomes 1.23450E+00. -1.0 needs twelve columns, one more
  // than its width, and there is no leading 0 to drop.
  const RealRow rows[] = {
      {1.2345, 12, 5, " 1.23450E+00"},   {-1.2345, 12, 5, "-1.23450E+00"},  {1e-8, 12, 5, " 1.00000E-08"},
      {123456.7, 12, 5, " 1.23457E+05"}, {9.999996, 12, 5, " 1.00000E+01"}, {0.0, 12, 5, " 0.00000E+00"},
      {1e-120, 12, 5, " 1.00000-120"},   {-1.0, 11, 5, "***********"},
  };
  for (const RealRow& row : rows) {
    EXPECT_EQ(edit_exponent(row.value, row.width, row.decimals, 1), row.expected)
        << row.value << " in 1P,E" << row.width << "." << row.decimals;
  }
}

TEST(ExponentEditing, FillsWithAsteriskWhenNoRoomOrNotANumber) {
  // 1.2345 needs ten columns even without its leading 0, and -1.2345 needs eleven.
  EXPECT_EQ(edit_exponent(1.2345, 9, 5, 0), "*********");
  EXPECT_EQ(edit_exponent(-1.2345, 10, 5, 0), "**********");
  EXPECT_EQ(edit_exponent(nan, 12, 5, 0), "************");
  EXPECT_EQ(edit_exponent(-inf, 12, 5, 1), "************");  // gfortran: "   -Infinity"
}

TEST(GeneralEditing, SwitchesBetweenFixedAndExponentOnTheRoundedValue) {
  // The choice is made on the value rounded to d significant digits. From 0.1 up to below 10^d the
  // value is written fixed in w-4 columns with d-k decimals, where k digits precede the point,
  // followed by four blanks; otherwise it is written as E(w).d. For example, 9999.4 in G12.4
  // rounds to 9999 with k=4, giving "9999." with no decimals, while 9999.6 rounds to 10^4 and
  // takes the exponent form.
  const RealRow rows[] = {
      {0.0, 12, 4, "   0.000    "},
      {-0.0, 12, 4, "   0.000    "},         // gfortran: "  -0.000    "
      {0.099999999, 12, 4, "  0.1000    "},  // rounds up to 0.1000: fixed
      {0.09999, 12, 4, "  0.9999E-01"},      // below 0.1: exponent
      {0.1, 12, 4, "  0.1000    "},
      {1.0, 12, 4, "   1.000    "},
      {9999.4, 12, 4, "   9999.    "},
      {9999.6, 12, 4, "  0.1000E+05"},  // rounds up to 10^4: exponent
      {-1.23456789, 15, 8, " -1.2345679    "},
      {-76.123456789, 15, 8, " -76.123457    "},
      {12345678.4, 15, 8, "  12345678.    "},
      {123456789.0, 15, 8, " 0.12345679E+09"},
      {1e-5, 15, 8, " 0.10000000E-04"},
      {-76.0234567891234, 18, 12, "-76.0234567891    "},
      {1e-120, 18, 12, "0.100000000000-119"},
      {99.7, 9, 2, " 0.10E+03"},
      {-99.4, 9, 2, " -99.    "},
      {0.5, 6, 1, ".5    "},
      {1234567.0, 10, 5, ".12346E+07"},  // exponent form without its leading 0
      {0.5e-3, 10, 5, ".50000E-03"},
  };
  for (const RealRow& row : rows) {
    EXPECT_EQ(edit_general(row.value, row.width, row.decimals, 0), row.expected)
        << row.value << " in G" << row.width << "." << row.decimals;
  }
}

TEST(GeneralEditing, ScaleFactorChangesOnlyTheExponentForm) {
  // 1P leaves 1.5 in the fixed form unchanged. 1.5e5 and 0.05 fall outside 0.1 to 10^4, so they
  // are written in the exponent form with one digit before the point.
  EXPECT_EQ(edit_general(1.5, 12, 4, 1), "   1.500    ");
  EXPECT_EQ(edit_general(1.5e5, 12, 4, 1), "  1.5000E+05");
  EXPECT_EQ(edit_general(0.05, 12, 4, 1), "  5.0000E-02");
}

TEST(GeneralEditing, FillsTheWholeFieldWithAsterisks) {
  EXPECT_EQ(edit_general(0.5, 5, 1, 0), "*****");  // ".5" needs 2 of the 1 fixed columns
  // -1e-5 takes the exponent form, and "-.10000E-04" needs eleven columns.
  EXPECT_EQ(edit_general(-1e-5, 9, 5, 0), "*********");
  EXPECT_EQ(edit_general(nan, 12, 4, 0), "************");  // gfortran: "         NaN"
  EXPECT_EQ(edit_general(inf, 12, 4, 0), "************");
}

TEST(TextEditing, CutsOnTheRightOrPadsWithBlanks) {
  // A cuts a longer text on the right and pads a shorter one with blanks on the right.
  EXPECT_EQ(edit_text("AB", 5), "AB   ");
  EXPECT_EQ(edit_text("ABCDEF", 3), "ABC");
  EXPECT_EQ(edit_text("ABC", 3), "ABC");
  EXPECT_EQ(edit_text("", 2), "  ");
}

}  // namespace
}  // namespace kalp
