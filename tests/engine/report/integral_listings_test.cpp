/*
 * Tests for the integral listings. A storage is built with echo_cases::sized_case and filled with
 * values that can be recognised. It is written into a RecordingSink, and the recorded lines are
 * compared with the expected text. Three writers are covered. The two-electron listing prints
 * three entries to a line. The full symmetric matrix prints five values to a line.
 * write_integral_listings prints the whole sequence of listings: its coordinate-matrix sections
 * depend on the external potential, and its two-electron section depends on the electron count.
 */
#include "engine/report/integral_listings.h"

#include <gtest/gtest.h>

#include "tests/engine/report/echo_cases.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::RecordingSink;

// Serial p holds p / 1000, so each printed value names the serial it came from.
CaseStorage case_with_serial_values(int basis_count) {
  // The storage is sized for basis_count functions, and its two-electron integrals are then
  // overwritten so that each value follows serial order.
  CaseStorage storage = echo_cases::sized_case(basis_count, 0);
  // Serials run from 1 through two_electron_length inclusive. For 4 functions that is 10 pairs and
  // 10 x 11 / 2 = 55 serials, so the last value printed is 0.05500.
  for (PackedIndex p = 1; p <= storage.input.two_electron_length(); ++p)
    storage.integrals.two_electron(p) = static_cast<double>(p) / 1000.0;
  return storage;
}

// One parameter row: the function count, the caption expected on the second line, how many entry
// lines follow the caption block, and the first and last of those lines.
struct ListingCase {
  int basis_count;
  const char* caption;
  std::size_t line_count;  // after the caption's three lines
  std::string first_line;
  std::string last_line;
};

// Gives gtest a short readable name for a parameter row in failure messages.
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.basis_count << " functions"; }

class TwoElectronListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(TwoElectronListing, ListsThreeEntriesToALine) {
  const ListingCase& c = GetParam();
  RecordingSink sink;
  write_two_electron_listing(sink, case_with_serial_values(c.basis_count));
  // This is a hard assertion, so the indexing below never reads past the recorded lines.
  ASSERT_EQ(sink.lines.size(), 3 + c.line_count);
  // The caption block is always a blank line, the caption and another blank line.
  EXPECT_EQ(std::vector<std::string>(sink.lines.begin(), sink.lines.begin() + 3),
            (std::vector<std::string>{"", c.caption, ""}));
  EXPECT_EQ(sink.lines[3], c.first_line);
  EXPECT_EQ(sink.lines.back(), c.last_line);
}

// Up to five functions, every integral is listed under one caption. From six on, the caption
// changes and only (ii|kk) with k no greater than i appear, which gives n(n+1)/2 entries for n
// functions.
INSTANTIATE_TEST_SUITE_P(
    Bases, TwoElectronListing,
    ::testing::Values(
        // One integral: a line of one group.
        ListingCase{1, "    INTEGRALES BIELECTRONICAS", 1, "    1 1 1 1 = 0.00100", "    1 1 1 1 = 0.00100"},
        // 55 integrals: 18 full lines and one of a single group.
        ListingCase{4, "    INTEGRALES BIELECTRONICAS", 19,
                    "    1 1 1 1 = 0.00100     1 1 1 2 = 0.00200     1 2 1 2 = 0.00300", "    4 4 4 4 = 0.05500"},
        // 120 integrals on 40 lines, ending with (35|55), (45|55), (55|55).
        ListingCase{5, "    INTEGRALES BIELECTRONICAS", 40,
                    "    1 1 1 1 = 0.00100     1 1 1 2 = 0.00200     1 2 1 2 = 0.00300",
                    "    3 5 5 5 = 0.11800     4 5 5 5 = 0.11900     5 5 5 5 = 0.12000"},
        // (ii|kk) only: 21 entries on 7 lines, printed i i k k; (22|11) is serial 4,
        // (66|44) serial 220.
        ListingCase{6, "    EJEMPLOS DE INTEGRALES BIELECTRONICAS", 7,
                    "    1 1 1 1 = 0.00100     2 2 1 1 = 0.00400     2 2 2 2 = 0.00600",
                    "    6 6 4 4 = 0.22000     6 6 5 5 = 0.22500     6 6 6 6 = 0.23100"},
        // 28 entries: 9 full lines and (77|77), serial 406, alone.
        ListingCase{7, "    EJEMPLOS DE INTEGRALES BIELECTRONICAS", 10,
                    "    1 1 1 1 = 0.00100     2 2 1 1 = 0.00400     2 2 2 2 = 0.00600", "    7 7 7 7 = 0.40600"}),
    [](const auto& info) { return "Functions" + std::to_string(info.param.basis_count); });

// Each index field is two columns wide, so 100 overflows into asterisks. When all four indices are
// 100, the whole index field is asterisks.
TEST(TwoElectronListingLarge, IndicesBeyondTwoDigitsShowAsterisks) {
  // 100 functions hold 12.75 million integrals; only the 5050 (ii|kk) are listed.
  CaseStorage storage = echo_cases::sized_case(100, 0);
  std::fill(storage.integrals.two_electron_integrals.begin(), storage.integrals.two_electron_integrals.end(), 0.5);
  // Every other integral is 0.5, so the one negative value shows exactly where (100 100|99 99)
  // lands in the listing.
  storage.integrals.two_electron(two_electron_index(100, 100, 99, 99)) = -0.25;
  RecordingSink sink;
  write_two_electron_listing(sink, storage);
  ASSERT_EQ(sink.lines.size(), 3u + 1684u);  // 5050 = 3 x 1683 + 1
  // The last full line holds k = 97, 98 and 99 for i = 100. The negative value takes the blank
  // after the equals sign, giving =-0.25000.
  EXPECT_EQ(sink.lines[sink.lines.size() - 2], "   ****9797 = 0.50000    ****9898 = 0.50000    ****9999 =-0.25000");
  EXPECT_EQ(sink.lines.back(), "   ******** = 0.50000");
}

TEST(FullMatrix, RowsOfMoreThanFiveValuesContinueWithTheSameIndent) {
  PackedSymmetricMatrix matrix(7);
  for (int i = 1; i <= 7; ++i)
    for (int j = 1; j <= i; ++j) matrix(i, j) = 10.0 * i + j;
  RecordingSink sink;
  write_full_matrix(sink, matrix);
  // Seven columns at five values to a line give two printed lines per row, 14 in all.
  ASSERT_EQ(sink.lines.size(), 14u);
  EXPECT_EQ(sink.lines[0], "     11.000      21.000      31.000      41.000      51.000    ");
  EXPECT_EQ(sink.lines[1], "     61.000      71.000    ");
  // Row 7 repeats column 7 of the lower triangle: M(7, j) = M(j, 7).
  EXPECT_EQ(sink.lines[12], "     71.000      72.000      73.000      74.000      75.000    ");
  EXPECT_EQ(sink.lines[13], "     76.000      77.000    ");
}

// The count of significant digits decides the form. 123456 needs an exponent. -0.099999 falls
// below 0.1 and so also takes the exponent form, with its leading zero dropped to make room for
// the sign.
TEST(FullMatrix, GeneralFormSwitchesToExponentsOutsideTheFixedRange) {
  PackedSymmetricMatrix matrix(2);
  matrix(1, 1) = 123456.0;
  matrix(2, 1) = -0.099999;
  matrix(2, 2) = 0.099999999;  // rounds up to 0.1 and so stays fixed
  RecordingSink sink;
  write_full_matrix(sink, matrix);
  EXPECT_EQ(sink.lines, (std::vector<std::string>{"    0.12346E+06 -.99999E-01", "    -.99999E-01 0.10000    "}));
}

// Keeps the section caption lines in their printed order, so a test can check which sections
// appear without comparing their numbers.
std::vector<std::string> captions_of(const std::vector<std::string>& lines) {
  std::vector<std::string> captions;
  for (const std::string& line : lines)
    if (line.starts_with("    MATRIZ") || line.starts_with("    CTES") || line.find("INTEGRALES") != std::string::npos)
      captions.push_back(line);
  return captions;
}

struct PotentialCase {
  const char* name;
  std::array<double, 3> potential;
  std::vector<std::string> dipole_captions;
};

void PrintTo(const PotentialCase& c, std::ostream* os) { *os << c.name; }

class IntegralListingsDipoles : public ::testing::TestWithParam<PotentialCase> {};

// With one function, a coordinate matrix is listed only for each component of the external
// potential that passes the threshold, between the overlap and kinetic matrices. No two-electron
// caption is expected for this storage.
TEST_P(IntegralListingsDipoles, ShowTheMatrixOfEachNonZeroCoefficient) {
  CaseStorage storage = echo_cases::sized_case(1, 0);
  storage.input.external_potential = GetParam().potential;
  RecordingSink sink;
  write_integral_listings(storage, sink);
  std::vector<std::string> expected{"    MATRIZ DE SOLAPAMIENTO:"};
  expected.insert(expected.end(), GetParam().dipole_captions.begin(), GetParam().dipole_captions.end());
  expected.insert(expected.end(),
                  {"    MATRIZ DE ENERGIAS CINETICAS:", "    MATRIZ DE ENERGIAS POTENCIALES:",
                   "    MATRIZ DE ENERGIAS MONOELECTRONICAS:", "    CTES DE NORMALIZACION ESTIMADAS (TOTALES)"});
  EXPECT_EQ(captions_of(sink.lines), expected);
}

// A magnitude of 1e-15 counts as zero, while 2e-15 is listed even when negative, so the threshold
// lies between the two.
INSTANTIATE_TEST_SUITE_P(
    Potentials, IntegralListingsDipoles,
    ::testing::Values(PotentialCase{"None", {0.0, 0.0, 0.0}, {}},
                      PotentialCase{"AtTheThreshold", {1e-15, -1e-15, 1e-15}, {}},
                      PotentialCase{"JustAboveTheThreshold", {-2e-15, 0.0, 0.0}, {"    MATRIZ DE LA COORDENADA X:"}},
                      PotentialCase{"AllThree",
                                    {0.1, -0.2, 0.3},
                                    {"    MATRIZ DE LA COORDENADA X:", "    MATRIZ DE LA COORDENADA Y:",
                                     "    MATRIZ DE LA COORDENADA Z:"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The two-electron caption must appear for 2 electrons but not for 0 or 1.
TEST(IntegralListings, TwoElectronSectionNeedsMoreThanOneElectron) {
  for (const int electrons : {0, 1, 2}) {
    CaseStorage storage = echo_cases::sized_case(1, 0);
    storage.input.electron_count = electrons;
    RecordingSink sink;
    write_integral_listings(storage, sink);
    const bool listed =
        std::find(sink.lines.begin(), sink.lines.end(), "    INTEGRALES BIELECTRONICAS") != sink.lines.end();
    EXPECT_EQ(listed, electrons > 1) << electrons << " electrons";
  }
}

}  // namespace
}  // namespace kalp
