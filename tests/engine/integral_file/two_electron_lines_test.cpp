/*
 * Tests the fixed-column lines that hold one two-electron integral each: four I2 indices in
 * columns 1-8, two blanks, and a G18.12 value in columns 11-28. TwoElectronLineWriter walks the
 * serials of n functions in order and hands one line per serial to a LineSink, which the tests
 * replace with sinks that record, count or keep a tail. TwoElectronLineReader starts at serial 1,
 * or at a given serial, and compares each line's indices with those of the serial it expects
 * before it parses the value. Damage raises FieldError with a message naming the columns, and a
 * read past the last serial raises out_of_range.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/packed_indices.h"
#include "engine/text/layout.h"
#include "engine/text/text_file.h"
#include "engine/integral_file/two_electron_lines.h"

namespace kalp {
namespace {

// Lines are kept in the order the writer emits them, so lines[p - 1] is the line of serial p.
struct RecordingSink : LineSink {
  std::vector<std::string> lines;
  void write_line(std::string_view line) override { lines.emplace_back(line); }
};

// With 2 functions the pairs are (11)=1, (12)=2, (22)=3, and serials run with the second pair
// outer and the first pair inner: (11|11), (11|12), (12|12), (11|22), (12|22), (22|22).
TEST(TwoElectronLines, WriteEverySerialWithItsIndicesSmallerPairFirst) {
  RecordingSink sink;
  // The expected lines show both G forms: 0.7746 fits F form with four trailing blanks, while
  // -1.5e-7 needs E form and loses its leading zero to fit 18 columns.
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

// 30 functions have 108,345 serials: lines formatted in two blocks, and
// read back by a reader that walks the serials as the writer does.
TEST(TwoElectronLines, WriteTheIndicesOfSplitTwoElectronIndexAndReadThemBack) {
  // 30 functions make 30*31/2 = 465 pairs and 465*466/2 pair-of-pair serials.
  constexpr int n = 30;
  std::vector<double> values(static_cast<std::size_t>(two_electron_size(n)));
  // 1/(k + 3) is never zero, so the relative tolerance used below never collapses to zero.
  for (std::size_t k = 0; k < values.size(); ++k) values[k] = 1.0 / static_cast<double>(k + 3);
  RecordingSink sink;
  TwoElectronLineWriter(n).write(sink, values);
  ASSERT_EQ(sink.lines.size(), values.size());
  // A Layout built from the same edit descriptors gives an independent formatting against which
  // each line is checked.
  const Layout line_layout{R"(4I2,2X,G18.12)"};
  // split_two_electron_index turns a serial back into its quartet, so this checks that the line at
  // position p - 1 carries serial p's own indices.
  for (PackedIndex p = 1; p <= two_electron_size(n); ++p) {
    const IndexQuartet q = split_two_electron_index(p);
    ASSERT_EQ(sink.lines[static_cast<std::size_t>(p - 1)],
              line_layout.format({q.a, q.b, q.c, q.d, values[static_cast<std::size_t>(p - 1)]}).front())
        << "serial " << p;
  }
  TwoElectronLineReader reader(n);
  for (std::size_t k = 0; k < values.size(); ++k) {
    // 12 significant digits come back.
    ASSERT_NEAR(reader.read_next(sink.lines[k]), values[k], values[k] * 5e-12) << "serial " << k + 1;
  }
  // After 108,345 reads the reader has no serial left, so even a well-formed line is refused.
  EXPECT_THROW(reader.read_next(sink.lines.back()), std::out_of_range);
}

// 100 functions: index 100 does not fit I2. The first serial that has it is
// that of (1 1|1 100), pair tri_index(100, 1) = 4951.
TEST(TwoElectronLines, ShowAnIndexAbove99AsAsterisks) {
  // TailSink counts every line but keeps only the tail, so the 12.7 million lines are never all
  // stored.
  struct TailSink : LineSink {
    std::int64_t count = 0;
    std::vector<std::string> kept;
    void write_line(std::string_view line) override {
      // 12,253,725 is the serial count of 99 functions (4950 pairs, 4950*4951/2), so the first
      // kept line is (99 99|99 99) and the next is serial 12,253,726.
      if (++count >= 12'253'725) kept.emplace_back(line);
    }
  } sink;
  std::vector<double> values(static_cast<std::size_t>(two_electron_size(100)), 0.25);
  TwoElectronLineWriter(100).write(sink, values);
  // 100 functions give 5050 pairs and 5050*5051/2 = 12,753,775 serials.
  EXPECT_EQ(sink.count, 12'753'775);
  // Each index fills its two columns, so four 99s leave no blank between them.
  EXPECT_EQ(sink.kept[0], "99999999  0.250000000000    ");  // (99 99|99 99)
  EXPECT_EQ(sink.kept[1], " 1 1 1**  0.250000000000    ");
  // The last serial is (100 100|100 100), with all four fields overflowing.
  EXPECT_EQ(sink.kept.back(), "********  0.250000000000    ");
}

// (1 1|1 100), the first serial with an index above 99, and the last of
// 101 functions, whose indices are all above 99.
constexpr PackedIndex first_serial_above_99 = two_electron_index(1, 1, 1, 100);
constexpr PackedIndex last_serial_of_101 = two_electron_index(101, 101, 101, 101);

// A fresh reader for 101 functions, positioned at the given serial, checks a single line in
// isolation; 101 functions are enough to reach both serials defined above.
double read_as_serial(std::string_view line, PackedIndex serial) {
  return TwoElectronLineReader(101, serial).read_next(line);
}

// A line holds the indices of its serial as I2 ("**" above 99), its value in
// columns 11-28, and blanks elsewhere.
TEST(TwoElectronLines, ReadTheValueOfALineHoldingItsSerialsIndices) {
  // The three-digit exponents, such as "-100", take the place of the E letter; these cases reach
  // the smallest subnormal and nearly the largest double.
  const struct {
    const char* line;
    PackedIndex serial;
    double value;
  } cases[] = {
      {" 1 1 1 1  0.774600000000    ", 1, 0.7746},
      {" 1 1 1 2  -.150000000000E-06", 2, -1.5e-7},
      {" 1 2 2 2  0.500000000000", 5, 0.5},       // trailing blanks dropped
      {"1 1 1 1    12.0000000000    ", 1, 12.0},  // I2 reads "1 " as 1
      {"01010101   12.0000000000", 1, 12.0},
      {" 1 1 1**  0.250000000000    ", first_serial_above_99, 0.25},
      {"********  0.250000000000    ", last_serial_of_101, 0.25},
      {" 1 1 1 1  0.123456789012-100", 1, 0.123456789012e-100},
      {" 1 1 1 1  0.494065645841-323", 1, 5e-324},
      {" 1 1 1 1  -.179769313486+309", 1, -1.79769313486e308},
      {" 1 1 1 1  0.774600000000        ", 1, 0.7746},
  };
  // Equality is exact, so the reader must give the very double that the decimal text denotes.
  for (const auto& c : cases) EXPECT_EQ(read_as_serial(c.line, c.serial), c.value) << c.line;
}

// Whatever the writer puts in the value field reads back, as the same field:
// every finite double, subnormal ones and the largest too.
TEST(TwoElectronLines, ReadBackEveryValueTheWriterWrites) {
  // A fixed seed draws the same bit patterns on every run.
  std::mt19937_64 random(20002);
  std::vector<double> values = {0.0, -0.0, 5e-324, -1e-320, 2.2250738585072014e-308, 1.7976931348623157e308, 0.1};
  for (int k = 0; k < 50'000; ++k) {
    // Random 64-bit patterns spread evenly over every exponent, subnormals included; NaNs and
    // infinities are dropped.
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  int refused = 0;
  for (const double value : values) {
    // Columns 1-10 hold the indices of serial 1 and their gap, so the value field starts at offset
    // 10 (column 11).
    std::string line = " 1 1 1 1  " + std::string(general_field_width, ' ');
    edit_general_18_12(value, line.data() + 10);
    try {
      std::string again(general_field_width, ' ');
      // The comparison is made on the re-edited text, so reading back must give a double that
      // edits to the same 18 characters.
      edit_general_18_12(read_as_serial(line, 1), again.data());
      EXPECT_EQ(again, line.substr(10)) << value;
    } catch (const FieldError& error) {
      // Only the first five refusals are reported in detail; the total is checked after the loop.
      if (++refused <= 5) ADD_FAILURE() << line << ": " << error.what();
    }
  }
  EXPECT_EQ(refused, 0);
}

// Passes only if FieldError is thrown with exactly this message; a read that succeeds counts as a
// failure.
void expect_refused(std::string_view line, PackedIndex serial, const std::string& message) {
  try {
    read_as_serial(line, serial);
    ADD_FAILURE() << "read \"" << line << "\" as serial " << serial;
  } catch (const FieldError& error) {
    EXPECT_EQ(error.what(), message) << line;
  }
}

// Lines damaged by a hand edit, each of which was once read as some other
// integral: the run then ended at another energy.
TEST(TwoElectronLines, RefuseADamagedLine) {
  // A read as serial 2 expects " 1 1 1 2", and the message quotes columns 1-8 as found, cut short
  // for a short line, so a blank line quotes "".
  const std::string second_indices =
      "COLUMNAS 1-8: SE ESPERABA \" 1 1 1 2\" (LOS INDICES DE LA INTEGRAL 2) Y SE ENCONTRO ";
  const std::string blank_value = "COLUMNAS 11-28: SE ESPERABA UN NUMERO REAL Y ESTAN EN BLANCO";
  const std::string short_value =
      "COLUMNAS 11-28: SE ESPERABA UN NUMERO REAL DE 12 CIFRAS QUE LLENE EL CAMPO Y SE ENCONTRO ";
  // The reader accepts only what the writer produces: after the index check the value must fill
  // its field as a 12-digit G18.12 edit, and columns 9-10 and those after 28 must be blank.
  const struct {
    const char* label;
    std::string line;
    PackedIndex serial;
    std::string message;
  } cases[] = {
      {"a blank line", "", 2, second_indices + "\"\""},
      {"a line of blanks", "                            ", 2, second_indices + "\"        \""},
      {"the next line in its place", " 1 2 1 2   0.00000000000    ", 2, second_indices + "\" 1 2 1 2\""},
      {"the line before again", " 1 1 1 1  0.774600000000    ", 2, second_indices + "\" 1 1 1 1\""},
      {"other integers", " 9 0-1+1   12.0000000000    ", 2, second_indices + "\" 9 0-1+1\""},
      {"asterisks for an index below 100", " 1 1 1**  0.250000000000    ", 2, second_indices + "\" 1 1 1**\""},
      {"an index above 99 as a digit", " 1 1 1 1  0.250000000000    ", first_serial_above_99,
       "COLUMNAS 1-8: SE ESPERABA \" 1 1 1**\" (LOS INDICES DE LA INTEGRAL " + std::to_string(first_serial_above_99) +
           ") Y SE ENCONTRO \" 1 1 1 1\""},
      {"a blank value field", " 1 1 1 2                    ", 2, blank_value},
      {"cut after its indices", " 1 1 1 2", 2, blank_value},
      {"cut after its gap", " 1 1 1 2  ", 2, blank_value},
      {"the value moved right", " 1 1 1 2   -.150000000000E-06", 2,
       "COLUMNA 29: SE ESPERABAN BLANCOS Y SE ENCONTRO \"6\""},
      {"the value moved left", " 1 1 1 2 -.150000000000E-06", 2,
       "COLUMNA 10: SE ESPERABAN BLANCOS Y SE ENCONTRO \"-\""},
      {"text after the value", " 1 1 1 2  -.150000000000E-06  7 x", 2,
       "COLUMNAS 31-33: SE ESPERABAN BLANCOS Y SE ENCONTRO \"7 x\""},
      // Numbers the writer never writes there: each reads as a value, and
      // a value cut inside its field as another one.
      {"the value cut", " 1 1 1 2   1.3", 2, short_value + "\"1.3\""},
      {"the value cut at its end", " 1 1 1 2  0.774600000", 2, short_value + "\"0.774600000\""},
      {"the value moved right within its blanks", " 1 1 1 2   0.774600000000   ", 2,
       short_value + "\"0.774600000000\""},
      {"a short form", " 1 1 1 2  12.0", 2, short_value + "\"12.0\""},
      {"a plus sign", " 1 1 1 2  +.5e1", 2, short_value + "\"+.5e1\""},
      {"a blank inside", " 1 1 1 2  1 234.5", 2, short_value + "\"1 234.5\""},
      {"a D exponent", " 1 1 1 2  0.123456789012D+01", 2, short_value + "\"0.123456789012D+01\""},
      {"more digits than written", " 1 1 1 2  0.1234567890123456", 2, short_value + "\"0.1234567890123456\""},
      {"a zero with a sign", " 1 1 1 2  -0.00000000000    ", 2, short_value + "\"-0.00000000000\""},
  };
  for (const auto& c : cases) {
    // SCOPED_TRACE tags each failure with the label of its case.
    SCOPED_TRACE(c.label);
    expect_refused(c.line, c.serial, c.message);
  }
}

// An index field that I2 cannot read is named by its columns ("1e309" put
// where an index stood once read as 51.56...).
TEST(TwoElectronLines, RefuseAnIndexFieldThatIsNoInteger) {
  // Quoted fields have their blanks trimmed: in " 1*" columns 3-4 hold "* " and are quoted "*",
  // and in "1e309" columns 7-8 hold "e3".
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
  // An unreadable index field is named as such rather than reported as the wrong indices, so the
  // integer check on each field comes before the comparison with serial 1.
  for (const auto& c : cases) expect_refused(c.line, 1, c.message);
}

TEST(TwoElectronLines, RefuseAValueLayoutRefuses) {
  // Not-a-number, infinity, hexadecimal and exponent-without-digits texts must all raise
  // FieldError; only the message for the last case below is fixed exactly.
  for (const char* line : {" 1 1 1 1  nan", " 1 1 1 1  inf", " 1 1 1 1  0x1p3", " 1 1 1 1  1e"}) {
    EXPECT_THROW(read_as_serial(line, 1), FieldError) << line;
  }
  expect_refused(" 1 1 1 1  0.12abc", 1, "COLUMNAS 11-28: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"0.12abc\"");
}

}  // namespace
}  // namespace kalp
