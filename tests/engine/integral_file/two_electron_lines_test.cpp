#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/common/packed_indices.h"
#include "engine/text/layout.h"
#include "engine/text/text_file.h"
#include "engine/integral_file/two_electron_lines.h"

namespace kalp {
namespace {

// The slow twin: Layout itself.
std::string layout_field(double value) {
  static const Layout general{R"(G18.12)"};
  return general.format({value}).front();
}

std::string quick_field(double value) {
  std::string field(general_field_width, '?');
  edit_general_18_12(value, field.data());
  return field;
}

struct RecordingSink : LineSink {
  std::vector<std::string> lines;
  void write_line(std::string_view line) override { lines.emplace_back(line); }
};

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
      {100000000000.5, " 100000000000.    "},     // an exact tie: to even, as the exact editor does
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
  for (int k = 0; k < 100'000; ++k) values.push_back((random() & 1 ? -1 : 1) * std::pow(10.0, decade(random)));
  for (int k = 0; k < 20'000; ++k) values.push_back(std::bit_cast<double>(random()));
  std::uniform_int_distribution<std::int64_t> twelve_digits(100'000'000'000, 999'999'999'999);
  std::uniform_int_distribution<int> exponent(-30, 25);
  for (int k = 0; k < 20'000; ++k) {
    const std::string midpoint = std::to_string(twelve_digits(random)) + "5e" + std::to_string(exponent(random));
    const double near = std::strtod(midpoint.c_str(), nullptr);
    for (const double value : {std::nextafter(near, 0.0), near, std::nextafter(near, 1e300)}) values.push_back(value);
  }
  int mismatches = 0;
  for (const double value : values) {
    if (quick_field(value) != layout_field(value) && ++mismatches <= 5)
      ADD_FAILURE() << value << ": " << quick_field(value) << " instead of " << layout_field(value);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(TwoElectronLines, WriteEverySerialWithItsIndicesSmallerPairFirst) {
  RecordingSink sink;
  TwoElectronLineWriter(2).write(sink, std::vector<double>{0.7746, -1.5e-7, 0.0, 1.25, 0.5, 12.0});
  EXPECT_EQ(sink.lines, (std::vector<std::string>{
                            " 1 1 1 1  0.774600000000    ",
                            " 1 1 1 2  -.150000000000E-06",
                            " 1 2 1 2   0.00000000000    ",
                            " 1 1 2 2   1.25000000000    ",
                            " 1 2 2 2  0.500000000000    ",
                            " 2 2 2 2   12.0000000000    ",
                        }));
}

// 30 functions have 108,345 serials: lines formatted in two blocks.
TEST(TwoElectronLines, WriteTheIndicesOfSplitTwoElectronIndex) {
  constexpr int n = 30;
  std::vector<double> values(static_cast<std::size_t>(two_electron_size(n)));
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = 1.0 / static_cast<double>(k + 3);
  RecordingSink sink;
  TwoElectronLineWriter(n).write(sink, values);
  ASSERT_EQ(sink.lines.size(), values.size());
  const Layout line_layout{R"(4I2,2X,G18.12)"};
  for (PackedIndex p = 1; p <= two_electron_size(n); ++p) {
    const IndexQuartet q = split_two_electron_index(p);
    ASSERT_EQ(sink.lines[static_cast<std::size_t>(p - 1)],
              line_layout.format({q.a, q.b, q.c, q.d, values[static_cast<std::size_t>(p - 1)]}).front())
        << "serial " << p;
  }
}

// 100 functions: index 100 does not fit I2. The first serial that has it is
// that of (1 1|1 100), pair tri_index(100, 1) = 4951.
TEST(TwoElectronLines, ShowAnIndexAbove99AsAsterisks) {
  struct TailSink : LineSink {
    std::int64_t count = 0;
    std::vector<std::string> kept;
    void write_line(std::string_view line) override {
      if (++count >= 12'253'725) kept.emplace_back(line);
    }
  } sink;
  std::vector<double> values(static_cast<std::size_t>(two_electron_size(100)), 0.25);
  TwoElectronLineWriter(100).write(sink, values);
  EXPECT_EQ(sink.count, 12'753'775);
  EXPECT_EQ(sink.kept[0], "99999999  0.250000000000    ");  // (99 99|99 99)
  EXPECT_EQ(sink.kept[1], " 1 1 1**  0.250000000000    ");
  EXPECT_EQ(sink.kept.back(), "********  0.250000000000    ");
}

// The indices are read as I2 and not used: any integers, "**" for an index
// above 99, blanks as zero.
TEST(TwoElectronLines, ReadTheValueWhateverIntegersTheIndexColumnsHold) {
  const struct {
    const char* line;
    double value;
  } cases[] = {
      {" 1 1 1 1  0.774600000000    ", 0.7746},
      {"********  -.150000000000E-06", -1.5e-7},
      {" 9 0-1+1   12.0000000000    ", 12.0},
      {"1 1 1 1    12.0000000000    ", 12.0},
      {"          12.0000000000    ", 12.0},
      {" 1 1 1**  0.250000000000    ", 0.25},
      {" 1 1 1 1  0.123456789012-100", 0.123456789012e-100},
      {" 1 1 1 1  0.123456789012D+01", 1.23456789012},
      {" 1 1 1 1  +.5e1", 5.0},
      {" 1 1 1 1  1 234.5", 1234.5},
      {" 1 1 1 1", 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(read_two_electron_value(c.line), c.value) << c.line;
}

// An index field that I2 cannot read is a malformed line, not a digit more
// of the value ("1e309" put where an index stood once read as 51.56...).
TEST(TwoElectronLines, RefuseAnIndexFieldThatIsNoInteger) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {" 1 2 1e309 5   1.56229754534", "COLUMNAS 7-8: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"e3\""},
      {"ab cd ef   12.0000000000    ", "COLUMNAS 1-2: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"ab\""},
      {" 1 1 1.5  0.774600000000    ", "COLUMNAS 7-8: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \".5\""},
      {" 1 1 - 1  0.774600000000    ", "COLUMNAS 5-6: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"-\""},
      {" 1* 1 1 1  0.774600000000   ", "COLUMNAS 3-4: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"*\""},
      {"0.774600000000", "COLUMNAS 1-2: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"0.\""},
  };
  for (const auto& c : cases) {
    try {
      read_two_electron_value(c.line);
      ADD_FAILURE() << "read \"" << c.line << "\"";
    } catch (const FieldError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.line;
    }
  }
}

TEST(TwoElectronLines, RefuseAValueLayoutRefuses) {
  for (const char* line : {" 1 1 1 1  nan", " 1 1 1 1  inf", " 1 1 1 1  0x1p3", " 1 1 1 1  1e"}) {
    EXPECT_THROW(read_two_electron_value(line), FieldError) << line;
  }
  try {
    read_two_electron_value(" 1 1 1 1  0.12abc");
    FAIL();
  } catch (const FieldError& error) {
    EXPECT_STREQ(error.what(), "COLUMNAS 11-28: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"0.12abc\"");
  }
}

}  // namespace
}  // namespace kalp
