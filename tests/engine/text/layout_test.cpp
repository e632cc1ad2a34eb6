/*
 * Checks Layout::format, which writes a list of values through a notation of descriptors and
 * returns the lines it makes. Values go in order to data descriptors only; texts, X and T write or
 * position without taking a value. Writing stops at the first data descriptor left without a
 * value. A longer list reverts to the last top-level group on a new line, and a slash ends a line.
 * Bad values and bad notations throw std::invalid_argument, and the tests check the full text of
 * each message.
 */
#include "engine/text/layout.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kalp {
namespace {

using Lines = std::vector<std::string>;

// One case: a notation, the values given to it, and the lines expected.
struct WriteRow {
  std::string notation;
  std::vector<FieldValue> values;
  Lines expected;
};

// Each row parses its notation anew and compares all the lines written; the notation is streamed
// to name a failing row.
void expect_writes(const std::vector<WriteRow>& rows) {
  for (const WriteRow& row : rows) {
    EXPECT_EQ(Layout(row.notation).format(row.values), row.expected) << row.notation;
  }
}

// Multi-line expectations below were checked against gfortran's formatted
// write of the same format and list.

TEST(LayoutWrite, EachDescriptorWritesItsField) {
  // These rows show A5 padding "AB" and A2 cutting "CDEF" to "CD", and a doubled quote inside a
  // text giving one quote. Lower-case descriptors and blanks around descriptors are accepted, and
  // an empty notation gives one empty line.
  expect_writes({
      {R"(4X,"TEXT",I3,F10.5)", {1, 2.5}, {"    TEXT  1   2.50000"}},
      {"I3", {-7}, {" -7"}},
      {"4I2", {1, 2, 3, 4}, {" 1 2 3 4"}},
      {"3(F6.2)", {1.0, -2.5, 0.125}, {"  1.00 -2.50  0.12"}},
      {"E12.5", {1.2345}, {" 0.12345E+01"}},
      {"G12.4", {0.5}, {"  0.5000    "}},
      {"F6.1", {3}, {"   3.0"}},  // an integer is accepted by F, E and G
      {"A5,A2", {"AB", "CDEF"}, {"AB   CD"}},
      {R"(2X,66("*"))", {}, {"  ******************************************************************"}},
      {R"("DI ""HOLA""")", {}, {"DI \"HOLA\""}},
      {R"(4X,"ENERGÍA")",
       {},
       {"    ENERG\xCD"
        "A"}},  // literal texts become code page 1252
      {"2x,i3,f5.1", {7, 1.5}, {"    7  1.5"}},
      {"  I2 , 1X ,A1  ", {1, "Z"}, {" 1 Z"}},
      {"", {}, {""}},
  });
}

TEST(LayoutWrite, ScaleFactorAppliesToFollowingExponentFieldsOnly) {
  // 1P stays in force for every later E and G until 0P. So 0.5 in 1P,E12.5 is written 5.00000E-01
  // and 1e-6 is written 1.00000E-06, while G's fixed form for 1.5 is unchanged.
  expect_writes({
      {R"~(" (",2I2," |",2I2," ) = ",1P,E12.5,"  (",1P,E12.5," )")~",
       {1, 2, 3, 4, 0.5, 1e-6},
       {" ( 1 2 | 3 4 ) =  5.00000E-01  ( 1.00000E-06 )"}},
      {"1PE12.5", {1.2345}, {" 1.23450E+00"}},
      {"1P,E12.5,E12.5", {1.0, 2.0}, {" 1.00000E+00 2.00000E+00"}},
      {"1P,E12.5,0P,E12.5", {1.0, 2.5}, {" 1.00000E+00 0.25000E+01"}},
      // F keeps its value after 1P (gfortran would write " 25.000").
      {"1P,E12.5,F8.3", {1.0, 2.5}, {" 1.00000E+00   2.500"}},
      {"1P,G12.4,G12.4", {1.5, 1.5e5}, {"   1.500      1.5000E+05"}},
  });
}

TEST(LayoutWrite, NumbersThatDoNotFitFillTheirFieldWithAsterisks) {
  // The whole width is filled, and the texts on either side are still written. E9.5 of 1.0 needs
  // ten columns for ".10000E+01".
  expect_writes({
      {R"("[",I3,"]")", {1000}, {"[***]"}},
      {R"("[",F5.1,"]")", {1000.0}, {"[*****]"}},
      {R"("[",E9.5,"]")", {1.0}, {"[*********]"}},
      {R"("[",G10.5,"]")", {-1e-5}, {"[**********]"}},
  });
}

TEST(LayoutWrite, TabMovesForwardAndBackward) {
  // T goes to an absolute column. Moving forward leaves blanks; moving backward overwrites what is
  // there, as "xy" over "CD". In the last row G15.8 starts at column 30 whatever came before it.
  expect_writes({
      {R"(4X,"AB",T10,"C")", {}, {"    AB   C"}},
      {R"("ABCDEF",T3,"xy")", {}, {"ABxyEF"}},
      {R"("ABC",T1,"Z",T6,"Q")", {}, {"ZBC  Q"}},
      {"4X,I3,3X,I3,3X,I3,T30,G15.8,4X,G15.8",
       {1, 2, 3, -0.5, 0.25},
       {"      1     2     3          -0.50000000         0.25000000    "}},
  });
}

// Blanks that belong to a value (A padding, G's four blanks, a text of
// blanks) stay; bare positioning at the end of a line writes nothing.
TEST(LayoutWrite, PositioningAtTheEndOfALineWritesNothing) {
  // In the second-to-last row the group, repeated three times, stops at the 4I2 of its second
  // pass. The 1X and 3X before that point write nothing.
  expect_writes({
      {"I3,4X", {5}, {"  5"}},
      {"I3,T20", {5}, {"  5"}},
      {"4X,I3", {}, {""}},
      {R"(I3,"   ")", {5}, {"  5   "}},
      {"A4,2X", {"A"}, {"A   "}},
      {R"(3(3X,4I2," =",F8.5,1X))",
       {1, 1, 1, 1, 0.5, 1, 1, 1, 2, 0.25, 1, 1, 2, 2, 1.0},
       {"    1 1 1 1 = 0.50000     1 1 1 2 = 0.25000     1 1 2 2 = 1.00000"}},
      {R"(3(3X,4I2," =",F8.5,1X))", {1, 1, 1, 1, 0.5}, {"    1 1 1 1 = 0.50000"}},
  });
}

TEST(LayoutWrite, OutputStopsAtTheFirstDataDescriptorWithoutAValue) {
  // The text " B=" before the first I2 without a value is written, and nothing after it. In the
  // OCC row the 3X of the last pass is dropped, so the line ends at the second 2.
  expect_writes({
      {R"("A=",I2," B=",I2," C=",I2)", {1}, {"A= 1 B="}},
      {R"(I2,/,"X",I2)", {1}, {" 1", "X"}},
      {R"("OCC:",2X,3(I2,3X))", {2, 2}, {"OCC:   2    2"}},
      {R"(/,4X,"RESUMEN:",/)", {}, {"", "    RESUMEN:", ""}},
      // Texts after the last value are written: no data descriptor follows.
      {R"(/,4X,"TIEMPO EMPLEADO EN LA INTEGRACION:",I3," HORAS",I3," MIN.",F5.1," SEG.")",
       {0, 1, 2.5},
       {"", "    TIEMPO EMPLEADO EN LA INTEGRACION:  0 HORAS  1 MIN.  2.5 SEG."}},
  });
}

TEST(LayoutWrite, LongerListsRevertToTheLastTopLevelGroup) {
  // When values remain at the layout's end, a new line starts. With no group, as for I3, the whole
  // layout repeats. In the "X" row seven values fill "X 1 2Y  3  4", then 2(I3) repeats alone, two
  // values per line. With "I2,/" each pass ends with the slash and then the layout's end, so each
  // value is followed by an empty line.
  expect_writes({
      {"I3", {1, 2, 3}, {"  1", "  2", "  3"}},
      {"4X,G11.5,1X,G11.5", {1.0, 2.0, 3.0}, {"     1.0000      2.0000    ", "     3.0000    "}},
      {R"("OCC:",2X,3(I2,3X))", {2, 2, 2, 1, 0}, {"OCC:   2    2    2", " 1    0"}},
      {R"("X",2(I2),"Y",2(I3))", {1, 2, 3, 4, 5, 6, 7}, {"X 1 2Y  3  4", "  5  6", "  7"}},
      {"I1,2(I2)", {1, 2, 3, 4, 5, 6}, {"1 2 3", " 4 5", " 6"}},
      // Reversion takes the outer group, with its repeat count, not the inner one.
      {R"("N",2(I2,2("-",I1)))", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {"N 1-2-3 4-5-6", " 7-8-9"}},
      {"I2,/", {1, 2}, {" 1", "", " 2", ""}},
  });
}

TEST(LayoutWrite, SlashEndsTheLineAndTheLayoutEndsTheLast) {
  // The slash ends one line and the layout's end ends the next, so "/" alone makes two empty
  // lines. A slash also separates descriptors without commas.
  expect_writes({
      {"/", {}, {"", ""}},
      {R"(/,"A")", {}, {"", "A"}},
      {R"("A",/)", {}, {"A", ""}},
      {R"(/,/,"   CONVERGENCIA NO ALCANZADA",/,"   TRAS 9999 ITERACIONES",/,/)",
       {},
       {"", "", "   CONVERGENCIA NO ALCANZADA", "   TRAS 9999 ITERACIONES", "", ""}},
      {R"("A"/"B")", {}, {"A", "B"}},
      {R"(/,4X,"ORBITAL",I2)", {3}, {"", "    ORBITAL 3"}},
  });
}

TEST(LayoutWrite, RefusesValuesOfTheWrongKindAndValuesNoDescriptorTakes) {
  struct Row {
    std::string notation;
    std::vector<FieldValue> values;
    std::string message;
  };
  // An integer is refused by A but accepted by F, E and G, while a real is refused by I. Values
  // that no data descriptor can take, even after reversion to a group of texts, throw as well.
  const Row rows[] = {
      {"I3", {"AB"}, "layout: I field needs an integer value"},
      {"I3", {1.5}, "layout: I field needs an integer value"},
      {"F5.1", {"AB"}, "layout: text \"AB\" given for an F, E or G field"},
      {"A3", {1}, "layout: A field needs a text value"},
      {R"("HOLA")", {1}, "layout: more values than the layout can take"},
      {R"(I3,2("x"))", {1, 2}, "layout: more values than the layout can take"},
  };
  for (const Row& row : rows) {
    try {
      Layout(row.notation).format(row.values);
      ADD_FAILURE() << row.notation << " did not throw";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), row.message) << row.notation;
    }
  }
}

TEST(LayoutNotation, RefusesWhatItCannotParseSayingWhereAndWhy) {
  struct Row {
    std::string notation;
    std::string message;
  };
  // The message quotes the notation and the 1-based character where the fault was found. That
  // position is one past the end when the notation stops short: "I" has no width at character 2.
  // Counts are checked against their lower bound and against size, and only the scale factors 0P
  // and 1P are parsed.
  const Row rows[] = {
      {"I", "layout \"I\": field width expected at character 2"},
      {"I0", "layout \"I0\": field width below 1 at character 3"},
      {"F10", "layout \"F10\": \".\" and decimals expected at character 4"},
      {"E10.0", "layout \"E10.0\": E and G need at least one digit at character 6"},
      {"3(I2", "layout \"3(I2\": \")\" expected at character 5"},
      {"()", "layout \"()\": empty group at character 2"},
      {"I3)", "layout \"I3)\": \")\" without \"(\" at character 3"},
      {"\"AB", "layout \"\"AB\": text without its closing \" at character 4"},
      {"I2,,I3", "layout \"I2,,I3\": descriptor expected at character 4"},
      {"I2,", "layout \"I2,\": descriptor expected after \",\" at character 4"},
      {"I2 I3", "layout \"I2 I3\": \",\" expected at character 4"},
      {"Q5", "layout \"Q5\": unknown descriptor at character 1"},
      {"X", "layout \"X\": blank count expected before X at character 1"},
      {"0X", "layout \"0X\": blank count below 1 at character 3"},
      {"0I3", "layout \"0I3\": repeat count below 1 at character 2"},
      {"2P,E12.5", "layout \"2P,E12.5\": only 0P and 1P are supported at character 3"},
      {"T0", "layout \"T0\": column after T below 1 at character 3"},
      {"99999999999X", "layout \"99999999999X\": count too large at character 1"},
  };
  for (const Row& row : rows) {
    try {
      // The constructor parses the notation, so each error is thrown before any write.
      Layout layout(row.notation);
      ADD_FAILURE() << row.notation << " was accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), row.message);
    }
  }
}

}  // namespace
}  // namespace kalp
