/*
 * Checks edit_general_18_12, a direct editor of one G18.12 field, against the field Layout writes
 * for the same notation. A table pins the values at the edges of each form. A seeded run then
 * compares a hundred thousand magnitudes, raw bit patterns, and values next to rounding midpoints,
 * where a quick rounding is most likely to part from exact rounding.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/text/general_18_12.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

// The slow twin: Layout itself.
std::string layout_field(double value) {
  // Static, so the notation is parsed once for all the values compared.
  static const Layout general{R"(G18.12)"};
  return general.format({value}).front();
}

std::string quick_field(double value) {
  // Prefilled with '?', so any column the editor leaves unwritten makes the comparison fail.
  std::string field(general_field_width, '?');
  edit_general_18_12(value, field.data());
  return field;
}

// 999999999999.4 rounds to twelve nines and stays in the fixed form. 999999999999.5 rounds to
// 10^12 and takes the exponent form. A three-digit exponent takes the place of the E.
TEST(GeneralField, MatchesLayoutAtTheEdgesOfEachForm) {
  const double infinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* field;
  } cases[] = {
      {0.0, " 0.00000000000    "},
      {-0.0, " 0.00000000000    "},
      {0.1, "0.100000000000    "},
      {-0.1, "-.100000000000    "},
      {0.09999999999995, "0.100000000000    "},   // rounds up into the fixed form
      {0.099999999999949, "0.999999999999E-01"},  // stays below it
      {1.0, " 1.00000000000    "},
      {-2.8616799, "-2.86167990000    "},
      {999999999999.4, " 999999999999.    "},
      {999999999999.5, "0.100000000000E+13"},
      {100000000000.5, " 100000000000.    "},      // an exact tie: to even, as the exact editor does
      {3.814697265625e-06, "0.381469726562E-05"},  // 2^-18, an exact tie below
      {-1.5e-7, "-.150000000000E-06"},
      {1e-15, "0.100000000000E-14"},
      {1e15, "0.100000000000E+16"},
      {1.23456789012345e-101, "0.123456789012-100"},
      {-1e-200, "-.100000000000-199"},
      {5e-324, "0.494065645841-323"},
      {std::numeric_limits<double>::max(), "0.179769313486+309"},
      {std::nan(""), "******************"},
      {-infinity, "******************"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(quick_field(c.value), layout_field(c.value)) << c.value;
    EXPECT_EQ(quick_field(c.value), c.field) << c.value;
  }
}

// Random values over the range integrals take and beyond, and values a hair
// from a rounding midpoint, where the quick rounding must step aside.
TEST(GeneralField, MatchesLayoutForRandomValuesAndNearTies) {
  std::mt19937_64 random(20001);
  std::uniform_real_distribution<double> decade(-20.0, 20.0);
  std::vector<double> values;
  // Magnitudes from 10^-20 to 10^20, each with a random sign.
  for (int k = 0; k < 100'000; ++k) values.push_back((random() & 1 ? -1 : 1) * std::pow(10.0, decade(random)));
  // Raw bit patterns add subnormals, NaNs and infinities to the comparison.
  for (int k = 0; k < 20'000; ++k) values.push_back(std::bit_cast<double>(random()));
  std::uniform_int_distribution<std::int64_t> twelve_digits(100'000'000'000, 999'999'999'999);
  std::uniform_int_distribution<int> exponent(-30, 25);
  for (int k = 0; k < 20'000; ++k) {
    // Twelve digits followed by 5 is the exact midpoint between two twelve-digit roundings. strtod
    // gives the nearest double, and its two neighbours fall just below and just above it.
    const std::string midpoint = std::to_string(twelve_digits(random)) + "5e" + std::to_string(exponent(random));
    const double near = std::strtod(midpoint.c_str(), nullptr);
    for (const double value : {std::nextafter(near, 0.0), near, std::nextafter(near, 1e300)}) values.push_back(value);
  }
  int mismatches = 0;
  for (const double value : values) {
    // Every mismatch is counted, because the counter rises only when the fields differ, but only
    // the first five are reported.
    if (quick_field(value) != layout_field(value) && ++mismatches <= 5)
      ADD_FAILURE() << value << ": " << quick_field(value) << " instead of " << layout_field(value);
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace kalp
