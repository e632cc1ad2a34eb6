/*
 * Tests the summary written for a single-integral run. single_integral_case builds a two-function
 * case whose value, error, point count and seed are all known. summary_of writes its summary into
 * a sink. analytic and numerical assemble the expected lines from shared pieces. The parameterised
 * suite covers each integral letter with each point distribution. The named tests cover the
 * polygonal and cut-off blocks, fields that overflow, and a case with no nuclei.
 */
#include "engine/report/single_integral_summary.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "tests/engine/report/echo_cases.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::RecordingSink;

CaseStorage single_integral_case(const char* method, char letter) {
  // Two functions and two nuclei, whose charges are set below.
  CaseStorage storage = echo_cases::sized_case(2, 2);
  // value() assumes that every name used in these tests is a known method.
  storage.integrals.method = integral_method_named(method).value();
  storage.input.single_integral_flag = 'S';
  storage.input.single_integral_letter = letter;
  storage.input.single_integral_indices = {1, 3, 4, 2};  // all different: any two swapped show
  storage.integrals.single_integral_value = 0.6593182;
  storage.integrals.single_integral_error = 0.00123;
  storage.input.nucleus(1).charge = 1.0;
  storage.input.nucleus(2).charge = 8.0;
  // The point count and seed print only for the methods whose expected lines include them.
  storage.integrals.point_count = 50000;
  storage.input.sequence_seed = 7;
  return storage;
}

std::vector<std::string> summary_of(const CaseStorage& storage) {
  RecordingSink summary;
  write_single_integral_summary(storage, summary);
  return summary.lines;
}

// A blank line, the caption, and one line per nucleus with its charge to two decimals.
const std::vector<std::string> charges{"", "    CARGA DE LOS NUCLEOS:", "         1.00", "         8.00"};

// Concatenates the parts in the order given.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// G18.10 of 0.6593182 is fixed in 14 columns and four blanks; G14.6 of
// 0.00123 takes the exponent form.
const std::string one_electron_value = "     < 1| 3>    VALOR=  0.6593182000    ";
const std::string one_electron_value_and_error = one_electron_value + "    ERROR=  0.123000E-02";
// A two-electron letter shows all four indices. A one-electron letter shows only the first two, as
// < 1| 3>.
const std::string two_electron_value = "     ( 1 3| 4 2)    VALOR=  0.6593182000    ";
const std::string two_electron_value_and_error = two_electron_value + "    ERROR=  0.123000E-02";

struct SummaryCase {
  const char* method;
  char letter;
  std::vector<std::string> lines;
};

void PrintTo(const SummaryCase& c, std::ostream* os) { *os << c.method << " " << c.letter; }

class SingleIntegralSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(SingleIntegralSummary, WritesMethodChargesLetterAndValue) {
  EXPECT_EQ(summary_of(single_integral_case(GetParam().method, GetParam().letter)), GetParam().lines);
}

// Analytic layout: method, charges, then letter and value, with no point lines and no error.
std::vector<std::string> analytic(const char* method, char letter, const std::string& value_line) {
  return joined({{"", std::string("     DISTRIBUCION DE LOS PUNTOS: ") + method},
                 charges,
                 {"", std::string("     TIPO DE INTEGRAL:  ") + letter, value_line}});
}

const std::vector<std::string> seeded_points{"     NUMERO DE PUNTOS:     50000", "     INICIALIZADOR:    7"};
const std::vector<std::string> fixed_points{"     NUMERO DE PUNTOS:     50000"};

// Numerical layout: the point lines sit between the method and the charges.
std::vector<std::string> numerical(const char* method, const std::vector<std::string>& points, char letter,
                                   const std::string& value_line) {
  return joined({{"", std::string("     DISTRIBUCION DE LOS PUNTOS: ") + method},
                 points,
                 charges,
                 {"", std::string("     TIPO DE INTEGRAL:  ") + letter, value_line}});
}

// ANL and GSS print no points and no error. RND and HAS print the count and the seed. HAL and HAM
// print the count only. Both 'j' and 'J' show the two-electron indices.
INSTANTIATE_TEST_SUITE_P(
    LettersAndMethods, SingleIntegralSummary,
    ::testing::Values(SummaryCase{"ANL", 'S', analytic("ANL", 'S', one_electron_value)},
                      SummaryCase{"ANL", 'T', analytic("ANL", 'T', one_electron_value)},
                      SummaryCase{"ANL", 'V', analytic("ANL", 'V', one_electron_value)},
                      SummaryCase{"ANL", 'H', analytic("ANL", 'H', one_electron_value)},
                      SummaryCase{"ANL", 'X', analytic("ANL", 'X', one_electron_value)},
                      SummaryCase{"ANL", 'Y', analytic("ANL", 'Y', one_electron_value)},
                      SummaryCase{"ANL", 'Z', analytic("ANL", 'Z', one_electron_value)},
                      SummaryCase{"ANL", 'J', analytic("ANL", 'J', two_electron_value)},
                      SummaryCase{"GSS", 'S', analytic("GSS", 'S', one_electron_value)},
                      SummaryCase{"GSS", 'j', analytic("GSS", 'j', two_electron_value)},
                      SummaryCase{"RND", 'S', numerical("RND", seeded_points, 'S', one_electron_value_and_error)},
                      SummaryCase{"RND", 'T', numerical("RND", seeded_points, 'T', one_electron_value_and_error)},
                      SummaryCase{"RND", 'V', numerical("RND", seeded_points, 'V', one_electron_value_and_error)},
                      SummaryCase{"RND", 'H', numerical("RND", seeded_points, 'H', one_electron_value_and_error)},
                      SummaryCase{"RND", 'X', numerical("RND", seeded_points, 'X', one_electron_value_and_error)},
                      SummaryCase{"RND", 'Y', numerical("RND", seeded_points, 'Y', one_electron_value_and_error)},
                      SummaryCase{"RND", 'Z', numerical("RND", seeded_points, 'Z', one_electron_value_and_error)},
                      SummaryCase{"RND", 'J', numerical("RND", seeded_points, 'J', two_electron_value_and_error)},
                      SummaryCase{"HAS", 'j', numerical("HAS", seeded_points, 'j', two_electron_value_and_error)},
                      SummaryCase{"HAL", 'T', numerical("HAL", fixed_points, 'T', one_electron_value_and_error)},
                      SummaryCase{"HAM", 'J', numerical("HAM", fixed_points, 'J', two_electron_value_and_error)}),
    [](const auto& info) {
      // A lowercase letter gets "Lower" before its capital, so GSS 'j' is named GSSLowerJ and
      // cannot collide with an uppercase 'J' of the same method.
      return std::string(info.param.method) + (std::islower(info.param.letter) ? "Lower" : "") +
             static_cast<char>(std::toupper(info.param.letter));
    });

TEST(SingleIntegralSummarySettings, PolygonalsAndCutOffFollowThePoints) {
  CaseStorage storage = single_integral_case("HAS", 'S');
  storage.input.radial_kind = 'g';
  storage.input.polygon_count = '2';
  // Four segments print as 5 vertices. The polygonal block follows the points and comes before the
  // cut-off block.
  storage.input.polygon_segments = 4;
  storage.input.polygon_start = 0.5;
  storage.input.polygon_end = 8.0;
  // With this cut-off kind, each function prints its own radius and width, one line per function.
  storage.input.cutoff_kind = 2;
  storage.input.function(1).cutoff_radius = 6.0;
  storage.input.function(1).cutoff_width = 0.5;
  storage.input.function(2).cutoff_radius = 10.0;
  storage.input.function(2).cutoff_width = 1.0;
  EXPECT_EQ(summary_of(storage),
            joined({{"", "     DISTRIBUCION DE LOS PUNTOS: HAS"},
                    seeded_points,
                    {"", "     NUMERO DE POLIGONALES Y N\xBA DE VERTICES:   2    5", "",
                     "     INICIO Y FIN DE LA POLIGONAL:    0.50000   8.00000", "",
                     "     RADIO DE CORTE R0 Y ANCHURA DEL CORTE:", "     6.00000   0.50000", "    10.00000   1.00000"},
                    charges,
                    {"", "     TIPO DE INTEGRAL:  S", one_electron_value_and_error}}));
}

// Neither the radial kind nor the cut-off kind adds anything to the ANL summary.
TEST(SingleIntegralSummarySettings, AnalyticMethodLeavesOutPolygonalsAndCutOff) {
  CaseStorage storage = single_integral_case("ANL", 'S');
  storage.input.radial_kind = 'G';
  storage.input.cutoff_kind = 1;
  EXPECT_EQ(summary_of(storage), analytic("ANL", 'S', one_electron_value));
}

TEST(SingleIntegralSummarySettings, GaussianMethodKeepsCutOffWithoutPoints) {
  CaseStorage storage = single_integral_case("GSS", 'S');
  // GSS prints the cut-off block even without point lines. Widths that are never set print as
  // 0.00000.
  storage.input.cutoff_kind = 1;
  storage.input.function(1).cutoff_radius = 6.0;
  storage.input.function(2).cutoff_radius = 7.0;
  EXPECT_EQ(summary_of(storage),
            joined({{"", "     DISTRIBUCION DE LOS PUNTOS: GSS", "",
                     "     RADIO DE CORTE R0 Y ANCHURA DEL CORTE:", "     6.00000   0.00000", "     7.00000   0.00000"},
                    charges,
                    {"", "     TIPO DE INTEGRAL:  S", one_electron_value}}));
}

TEST(SingleIntegralSummaryValues, OutOfRangeFieldsShowAsterisks) {
  CaseStorage storage = single_integral_case("RND", 'S');
  // Index 100 overflows its two-column field. The last two indices are ignored for the
  // one-electron letter S.
  storage.input.single_integral_indices = {100, 1, 0, 0};
  storage.integrals.single_integral_value = -1.234567890123e-5;
  storage.integrals.single_integral_error = std::numeric_limits<double>::infinity();
  // Ten digits overflow the nine-column count field, and an infinite error fills its 14 columns
  // with asterisks.
  storage.integrals.point_count = 1234567890;
  const std::vector<std::string> lines = summary_of(storage);
  EXPECT_EQ(lines[2], "     NUMERO DE PUNTOS: *********");
  // The small value takes the exponent form.
  EXPECT_EQ(lines.back(), "     <**| 1>    VALOR= -0.1234567890E-04    ERROR=**************");
}

TEST(SingleIntegralSummaryValues, NoNucleiLeavesTheCaptionAlone) {
  CaseStorage storage = single_integral_case("ANL", 'V');
  // With no nuclei, the caption stands alone, followed directly by the blank line before the
  // letter.
  storage.input.nuclei.clear();
  EXPECT_EQ(summary_of(storage),
            (std::vector<std::string>{"", "     DISTRIBUCION DE LOS PUNTOS: ANL", "", "    CARGA DE LOS NUCLEOS:", "",
                                      "     TIPO DE INTEGRAL:  V", one_electron_value}));
}

}  // namespace
}  // namespace kalp
