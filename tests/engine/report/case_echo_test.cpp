/*
 * Tests the writer that echoes a case's input and integral matrices into the case file and the
 * summary. Each test builds a storage with echo_cases, numbers its centres, runs
 * write_case_echo_and_matrices into two recording sinks, and compares the recorded lines. Whole
 * outputs are compared with golden files. Particular parts are compared as slices cut out between
 * caption lines, so a test looks only at the lines it is about.
 */
#include "engine/report/case_echo.h"

#include <gtest/gtest.h>

#include "engine/case/centre_numbering.h"

#include <functional>

#include "tests/engine/report/echo_cases.h"
#include "tests/support/golden_lines.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::read_golden_lines;
using test_support::RecordingSink;

struct EchoOutput {
  std::vector<std::string> case_file;
  std::vector<std::string> summary;
};

// The centres numbered as the case reader leaves them.
EchoOutput echo(CaseStorage storage) {
  // Numbering the by-value copy here puts every test's storage in the state the case reader leaves
  // it in, with no step needed from the caller.
  number_centres(storage.input.basis_functions);
  RecordingSink case_file;
  RecordingSink summary;
  write_case_echo_and_matrices(storage, case_file, summary);
  return {case_file.lines, summary.lines};
}

// Line by line, so that a failure names the first line that differs.
void expect_same_lines(const std::vector<std::string>& written, const std::vector<std::string>& expected) {
  // ASSERT_EQ returns from this helper at the first mismatch. The size check is therefore reached
  // only when every shared line agrees, and it then catches lines missing or added at the end.
  for (std::size_t k = 0; k < std::min(written.size(), expected.size()); ++k)
    ASSERT_EQ(written[k], expected[k]) << "line " << k + 1;
  EXPECT_EQ(written.size(), expected.size());
}

struct GoldenCase {
  const char* name;  // golden files <name>.res (case file) and <name>.min (summary)
  std::function<CaseStorage()> build;
};

// Lets gtest show a parameter by its name, not its raw bytes, in failure messages.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class CaseEchoGolden : public ::testing::TestWithParam<GoldenCase> {};

// Each file is checked in its own traced scope, so a failure says whether the case file (.res) or
// the summary (.min) differs.
TEST_P(CaseEchoGolden, WritesTheCaseFileAndSummaryLines) {
  const EchoOutput output = echo(GetParam().build());
  {
    SCOPED_TRACE("case file");
    expect_same_lines(output.case_file, read_golden_lines(std::string(GetParam().name) + ".res"));
  }
  {
    SCOPED_TRACE("summary");
    expect_same_lines(output.summary, read_golden_lines(std::string(GetParam().name) + ".min"));
  }
}

// The suffix drops the first five characters, "echo_", so echo_atom is reported as atom.
INSTANTIATE_TEST_SUITE_P(Cases, CaseEchoGolden,
                         ::testing::Values(GoldenCase{"echo_atom", echo_cases::atom_case},
                                           GoldenCase{"echo_molecule", echo_cases::molecule_case},
                                           GoldenCase{"echo_sampled", echo_cases::sampled_case},
                                           GoldenCase{"echo_generic", echo_cases::generic_case},
                                           GoldenCase{"echo_one_electron", echo_cases::one_electron_case}),
                         [](const auto& info) { return std::string(info.param.name).substr(5); });

// Returns the lines from the first one equal to first up to, but not including, the next one equal
// to after_last. If first is absent the result is empty, and if after_last is absent the slice
// runs to the end.
std::vector<std::string> lines_between(const std::vector<std::string>& lines, const std::string& first,
                                       const std::string& after_last) {
  const auto begin = std::find(lines.begin(), lines.end(), first);
  const auto end = std::find(begin, lines.end(), after_last);
  return {begin, end};
}

// (0,0,1) first appears on function 1 and becomes centre 1, and (0,2,0) becomes centre 2.
// Functions 2 and 4 repeat (0,0,1) and add no line. The slice stops at the first blank line after
// the rule.
TEST(CaseEcho, ListsEachCentreOnceInNumberingOrder) {
  CaseStorage storage = echo_cases::sized_case(4, 0);
  storage.input.radial_kind = 'E';
  storage.input.function(1).centre = {0.0, 0.0, 1.0};
  storage.input.function(2).centre = {0.0, 0.0, 1.0};
  storage.input.function(3).centre = {0.0, 2.0, 0.0};
  storage.input.function(4).centre = {0.0, 0.0, 1.0};
  const EchoOutput output = echo(storage);
  EXPECT_EQ(lines_between(output.case_file, "    ------    -----------------------------", ""),
            (std::vector<std::string>{"    ------    -----------------------------",
                                      "      1       0.00000    0.00000    1.00000",
                                      "      2       0.00000    2.00000    0.00000"}));
}

// Each spin line holds ten occupations, and orbitals 11 and 12 go on a line of their own. Alpha is
// 1 at orbitals 1, 11 and 12 and beta only at orbital 1, which gives " 1    1" and " 0    0".
TEST(CaseEcho, OccupationsBeyondTenContinueFromColumnOne) {
  CaseStorage storage = echo_cases::sized_case(12, 0);
  std::vector<int> alpha(12, 0), beta(12, 0);
  alpha[0] = alpha[10] = alpha[11] = 1;
  beta[0] = 1;
  echo_cases::occupy(storage, alpha, beta);
  const EchoOutput output = echo(storage);
  EXPECT_EQ(lines_between(output.case_file, "    NUMEROS DE OCUPACION:", "  " + std::string(66, '-')),
            (std::vector<std::string>{"    NUMEROS DE OCUPACION:", "",
                                      "    ESPIN ALFA:   1    0    0    0    0    0    0    0    0    0", " 1    1",
                                      "    ESPIN BETA:   1    0    0    0    0    0    0    0    0    0", " 0    0",
                                      ""}));
}

// Pads "EXP(-R)" to 100 characters through echo_cases::expression and returns the function table,
// taken as the lines from the 66-dash rule to the centres caption.
std::vector<std::string> function_table(char radial_kind) {
  CaseStorage storage = echo_cases::sized_case(1, 0);
  storage.input.radial_kind = radial_kind;
  storage.input.function(1).expression = echo_cases::expression("EXP(-R)");
  const EchoOutput output = echo(storage);
  return lines_between(output.case_file, "  " + std::string(66, '-'), "    POSICIÓN DE LOS CENTROS:");
}

TEST(CaseEcho, LowerCaseRadialKindsActAsCapitals) {
  EXPECT_EQ(function_table('e'), function_table('E'));
  EXPECT_EQ(function_table('g'), function_table('G'));
  // Checking that the 'g' table differs from the 'E' one shows that the two equalities above are
  // not between identical or empty slices.
  EXPECT_NE(function_table('g'), function_table('E'));
}

TEST(CaseEcho, UnknownRadialKindLeavesOutOnlyTheFunctionTable) {
  CaseStorage storage = echo_cases::sized_case(1, 0);
  storage.integrals.method = kalp::IntegralMethod::analytic;
  storage.input.radial_kind = 'X';
  // With kind 'X' the dashed rule is followed directly by the centres caption, while the lines
  // before it keep their places.
  const EchoOutput output = echo(storage);
  const std::vector<std::string> expected_start{"", "    PROCEDIMIENTO:  ANL",
                                                "", "    NUMERO DE FUNCIONES DE BASE:    1",
                                                "", "  " + std::string(66, '-'),
                                                "", "    POSICI\xD3N DE LOS CENTROS:"};
  // Guards the iterator arithmetic on the next line against an output shorter than eight lines.
  ASSERT_GE(output.case_file.size(), expected_start.size());
  EXPECT_EQ(std::vector<std::string>(output.case_file.begin(), output.case_file.begin() + 8), expected_start);
}

TEST(CaseEcho, WithoutNucleiWritesTheHeadingsAlone) {
  CaseStorage storage = echo_cases::sized_case(1, 0);
  storage.integrals.method = kalp::IntegralMethod::analytic;
  // sized_case(1, 0) has no nuclei, so the nucleus caption is the only line before the next blank,
  // and the summary ends at its own nucleus caption.
  const EchoOutput output = echo(storage);
  EXPECT_EQ(lines_between(output.case_file, "    CARGA Y POSICION DE LOS NUCLEOS:", ""),
            (std::vector<std::string>{"    CARGA Y POSICION DE LOS NUCLEOS:"}));
  const auto heading =
      std::find(output.case_file.begin(), output.case_file.end(), "    -------      -----------------------------");
  // Keeps the two dereferences below from running past the end if the heading is missing.
  ASSERT_NE(heading, output.case_file.end());
  EXPECT_EQ(*(heading + 1), "");  // the rule of the occupation numbers follows at once
  EXPECT_EQ(*(heading + 2), "  " + std::string(66, '-'));
  EXPECT_EQ(output.summary, (std::vector<std::string>{"", "    PROCEDIMIENTO:  ANL", "", "    CARGA DE LOS NUCLEOS:"}));
}

// Sampling lines by method, as both files show them after the procedure line.
struct MethodLines {
  const char* method;
  std::vector<std::string> summary;
};

void PrintTo(const MethodLines& c, std::ostream* os) { *os << c.method; }

class CaseEchoMethod : public ::testing::TestWithParam<MethodLines> {};

// The settings make every field show: 6 Gaussians, a nine-digit point count and a negative seed.
// The summary must be exactly the method's lines followed by the blank line and nucleus caption of
// a case without nuclei, and the case file must begin with those same lines.
TEST_P(CaseEchoMethod, WritesTheSamplingSettingsOfItsMethod) {
  CaseStorage storage = echo_cases::sized_case(1, 0);
  storage.integrals.method = integral_method_named(GetParam().method).value();
  storage.integrals.gaussians_per_function = 6;
  storage.integrals.point_count = 123456789;
  storage.input.sequence_seed = -5;
  const EchoOutput output = echo(storage);
  std::vector<std::string> expected = GetParam().summary;
  expected.insert(expected.end(), {"", "    CARGA DE LOS NUCLEOS:"});
  EXPECT_EQ(output.summary, expected);
  EXPECT_EQ(std::vector<std::string>(output.case_file.begin(), output.case_file.begin() + GetParam().summary.size()),
            GetParam().summary);
}

// ANL shows no settings and GSS shows its Gaussian count. RND and HAS show the point count and the
// seed, while HAL and HAM show the point count only.
INSTANTIATE_TEST_SUITE_P(
    Methods, CaseEchoMethod,
    ::testing::Values(
        MethodLines{"ANL", {"", "    PROCEDIMIENTO:  ANL"}}, MethodLines{"GSS", {"", "    PROCEDIMIENTO:  GSS   6"}},
        MethodLines{"RND", {"", "    PROCEDIMIENTO:  RND", "    NUMERO DE PUNTOS:  123456789    INICIALIZADOR:    -5"}},
        MethodLines{"HAS", {"", "    PROCEDIMIENTO:  HAS", "    NUMERO DE PUNTOS:  123456789    INICIALIZADOR:    -5"}},
        MethodLines{"HAL", {"", "    PROCEDIMIENTO:  HAL", "    NUMERO DE PUNTOS:  123456789"}},
        MethodLines{"HAM", {"", "    PROCEDIMIENTO:  HAM", "    NUMERO DE PUNTOS:  123456789"}}),
    [](const auto& info) { return std::string(info.param.method); });

TEST(CaseEcho, FieldsTooNarrowShowAsterisks) {
  CaseStorage storage = echo_cases::sized_case(1, 0);
  storage.integrals.method = kalp::IntegralMethod::gaussian;
  storage.integrals.gaussians_per_function = 100;
  // 100 Gaussians fill the two-column field with "**", and 1000 functions fill the three-column
  // function count with "***".
  storage.input.basis_functions.resize(1000);  // beyond I3; with no electrons only the size line reads it
  const EchoOutput output = echo(storage);
  EXPECT_EQ(output.case_file[1], "    PROCEDIMIENTO:  GSS  **");
  EXPECT_EQ(output.case_file[3], "    NUMERO DE FUNCIONES DE BASE:  ***");
}

}  // namespace
}  // namespace kalp
