/*
 * Checks Layout::read, which cuts a line into columns by a notation and returns FixedFields, with
 * one field per data descriptor read through its text, integer or real accessor. Numeric fields
 * drop their blanks, read a blank field as zero and accept several exponent spellings. A line
 * shorter than the layout reads as if padded with blanks. A field that cannot be read throws
 * FieldError naming its columns and the kind of number expected; asking for a field of another
 * kind is a logic error.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/text/layout.h"
#include "platform/codepage.h"

namespace kalp {
namespace {

TEST(LayoutRead, TakesFieldsByColumns) {
  // Columns 3-5, 6-8 and 11-13 of a data file's method line.
  const FixedFields fields = Layout("2X,A3,I3,2X,A3").read("  SCF  1  MP2");
  // The X descriptors take columns but give no field, so the two A3 and the one I3 make three
  // fields.
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields.text(0), "SCF");
  EXPECT_EQ(fields.integer(1), 1);
  EXPECT_EQ(fields.text(2), "MP2");
}

TEST(LayoutRead, LiteralsSkipAndTabMovesToItsColumn) {
  // The literal "AB" skips two columns and T6 jumps to column 6 for 12. 1X then skips column 8 and
  // I2 takes 34 from columns 9-10. T1 goes back, so A3 reads "ABx" from the start again.
  const FixedFields fields = Layout(R"("AB",T6,I2,1X,I2,T1,A3)").read("ABxxx12 34");
  EXPECT_EQ(fields.integer(0), 12);
  EXPECT_EQ(fields.integer(1), 34);
  EXPECT_EQ(fields.text(2), "ABx");
}

TEST(LayoutRead, NumericFieldsIgnoreBlanksAndReadBlankAsZero) {
  struct Row {
    std::string notation;
    std::string line;
    double expected;
  };
  // The rows cover blanks inside a number, D and lower-case exponent letters, and an exponent
  // given by its sign alone, as in "2.5+02" or "0.100000000000-119". A field of blanks reads as
  // zero.
  const Row rows[] = {
      {"F10.5", "  1.2 5   ", 1.25},
      {"F10.5", "       125", 125.0},  // no implied decimals
      {"F10.5", "", 0.0},
      {"F10.5", "          ", 0.0},
      {"E12.5", " 0.12345E+01", 1.2345},
      {"E12.5", " 1.23450E+00", 1.2345},
      {"G18.12", "0.100000000000-119", 1e-120},
      {"G18.12", "-76.0234567891    ", -76.0234567891},
      {"F8.2", " -.5e-1 ", -0.05},
      {"F8.2", "  1.5D3 ", 1500.0},
      {"F8.2", "  1.5d+3", 1500.0},
      {"F8.2", "   +3   ", 3.0},
      {"F8.2", "   1.   ", 1.0},
      {"F8.2", "  2.5+02", 250.0},
      {"F10.2", " 1 . 5 E 1", 15.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Layout(row.notation).read(row.line).real(0), row.expected)
        << row.notation << " on \"" << row.line << "\"";
  }
  struct IntegerRow {
    std::string line;
    std::int64_t expected;
  };
  // Blanks are removed before the sign and digits are read, so "- 1  " gives -1 and " 1 2 " gives
  // 12.
  const IntegerRow integer_rows[] = {
      {" 1 2 ", 12}, {"   -7", -7}, {"  +7 ", 7}, {"     ", 0}, {"", 0}, {"- 1  ", -1},
  };
  for (const IntegerRow& row : integer_rows) {
    EXPECT_EQ(Layout("I5").read(row.line).integer(0), row.expected) << "\"" << row.line << "\"";
  }
}

TEST(LayoutRead, ShortLineReadsAsIfPaddedWithBlanks) {
  const FixedFields fields = Layout("I3,2X,A5,I3,F6.2").read("  7  AB");
  EXPECT_EQ(fields.integer(0), 7);
  // A5 starts at column 6 with "AB" and takes three padding blanks.
  EXPECT_EQ(fields.text(1), "AB   ");
  // Fields lying wholly past the end of the line read as blank, so they give 0.
  EXPECT_EQ(fields.integer(2), 0);
  EXPECT_EQ(fields.real(3), 0.0);
  EXPECT_EQ(Layout("I3,I3").read("  7 1").integer(1), 1);  // " 1" and a padding blank
}

TEST(LayoutRead, RepeatsAndGroupsGiveOneFieldEach) {
  const FixedFields fields = Layout("4I2,2X,G18.12").read(" 1 2 3 4  0.250000000000    ");
  // 4I2 repeats into four fields and G18.12 adds a fifth; 2X adds none.
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields.integer(3), 4);
  EXPECT_EQ(fields.real(4), 0.25);
  // The group's two passes give two fields, read at columns 1 and 3.
  EXPECT_EQ(Layout("2(I1,1X)").read("3 4").integer(1), 4);
}

// What the integral file writes in G18.12 reads back as the value rounded
// to 12 significant digits, in both the fixed and the exponent form.
TEST(LayoutRead, ReadsBackWhatTheWriterWrote) {
  const Layout layout("4I2,2X,G18.12");
  for (const double value : {0.0, 1.0 / 3.0, -2.0 / 3.0, 1e-3, 0.099999999999999, 12345.678901234, -7.5e-9, 1e-120,
                             4.9e-300, 9.99999999999999e99}) {
    const std::string line = layout.format({1, 2, 1, 2, value}).at(0);
    char rounded_text[32];
    // Eleven digits after the first make twelve significant digits, the rounding G18.12 writes.
    // The read must return exactly the double nearest that decimal.
    const auto end =
        std::to_chars(rounded_text, rounded_text + sizeof rounded_text, value, std::chars_format::scientific, 11).ptr;
    double rounded = 0.0;
    std::from_chars(rounded_text, end, rounded);
    EXPECT_EQ(layout.read(line).real(4), rounded) << line;
  }
}

TEST(LayoutRead, FieldThatCannotBeReadNamesItsColumnsAndWhatWasExpected) {
  struct Row {
    std::string notation;
    std::string line;
    std::string message;
  };
  // A field of width 1 gives "COLUMNA" and a single column. The text shown loses its outer blanks
  // but keeps inner ones, as in "1 -2". A field past the line's end shows only what the line
  // holds, as "abc". A number that parses but does not fit adds "DENTRO DE RANGO".
  const Row rows[] = {
      {"5X,I3", "     x1", "COLUMNAS 6-8: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"x1\""},
      {"I3", "1.5", "COLUMNAS 1-3: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"1.5\""},
      {"I4", "+-5", "COLUMNAS 1-4: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"+-5\""},
      {"I4", "1 -2", "COLUMNAS 1-4: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"1 -2\""},
      {"I4", "  - ", "COLUMNAS 1-4: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"-\""},
      {"2X,I1", "  x", "COLUMNA 3: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"x\""},
      {"2X,A1,F10.5", "  Xabc", "COLUMNAS 4-13: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"abc\""},
      {"F5.2", "1.2.3", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"1.2.3\""},
      {"F5.2", " inf ", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"inf\""},
      {"F5.2", " nan ", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"nan\""},
      {"F5.2", "  .  ", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \".\""},
      {"F5.2", "1E", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"1E\""},
      {"F5.2", "1E+", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"1E+\""},
      {"F5.2", "E5", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"E5\""},
      {"F5.2", "1-", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"1-\""},
      {"F5.2", "0x1p3", "COLUMNAS 1-5: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"0x1p3\""},
      {"F6.2", "1,5", "COLUMNAS 1-6: SE ESPERABA UN NUMERO REAL Y SE ENCONTRO \"1,5\""},
      {"I25", "99999999999999999999",
       "COLUMNAS 1-25: SE ESPERABA UN NUMERO ENTERO DENTRO DE RANGO Y SE ENCONTRO \"99999999999999999999\""},
      {"F10.2", "1.0E999", "COLUMNAS 1-10: SE ESPERABA UN NUMERO REAL DENTRO DE RANGO Y SE ENCONTRO \"1.0E999\""},
  };
  for (const Row& row : rows) {
    try {
      Layout(row.notation).read(row.line);
      // Reached only when the read accepted the field.
      ADD_FAILURE() << row.notation << " read \"" << row.line << "\"";
    } catch (const FieldError& error) {
      // The message is in code page 1252 and is turned into UTF-8 before comparing it with the
      // literals.
      EXPECT_EQ(platform::cp1252_to_utf8(error.what()), row.message);
    }
  }
}

TEST(LayoutRead, AskingForAnotherKindOfFieldIsALogicError) {
  const FixedFields fields = Layout("I2,A2").read(" 1AB");
  EXPECT_THROW(fields.real(0), std::logic_error);
  EXPECT_THROW(fields.integer(1), std::logic_error);
  // Index 2 is past the two fields.
  EXPECT_THROW(fields.text(2), std::out_of_range);
  // A slash cannot be read from a single line, so the layout is refused as an argument.
  EXPECT_THROW(Layout("I2,/,I2").read(" 1"), std::invalid_argument);
}

}  // namespace
}  // namespace kalp
