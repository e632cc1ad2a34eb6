// The final report of the two solvers, line by line as its layouts give it,
// and the nuclear repulsion it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "engine/common/memory.h"
#include "engine/scf/nuclear_repulsion.h"
#include "engine/report/scf_report.h"
#include "tests/engine/scf/scf_cases.h"

namespace kalp {
namespace {

using test_support::run_scf;
using test_support::ScfRun;
using test_support::Solver;

// Separator written between the blocks of the report: two blanks and 66 hyphens.
const std::string rule = "  " + std::string(66, '-');

// The lines from the first one equal to `first` up to, not including, the
// first one after it equal to `end`.
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& first,
                                 const std::string& end) {
  // If `first` is absent, the range is empty. If `end` never follows it, the range runs to the
  // last line. The search for `end` starts after `first`, so both may be the same text, as with
  // the blank line in the MP2 test.
  const auto begin = std::find(lines.begin(), lines.end(), first);
  return {begin, begin == lines.end() ? lines.end() : std::find(begin + 1, lines.end(), end)};
}

// Helium with one 1s function of exponent 1.5 whose nucleus and function
// sit at z = 0.25, so <z> = 0.25; a ghost centre (charge 0) at z = 0.75,
// just outside the 0.5 bohr radius of the function. By hand: the first pass
// from no coefficients diagonalises H = z^2/2 - 2z = -1.875 (energy 2H =
// -3.75); iteration 1 gives e = H + 5z/8 = -0.9375 and E = z^2 - 27z/8 =
// -2.8125, <T> = z^2 = 2.25, <V> = -5.0625.
CaseStorage displaced_helium() {
  CaseStorage storage = test_support::helium_single_function(1.5);
  // Nucleus 2 has charge 0. It adds nothing to the nuclear repulsion or the nuclear dipole, but it
  // still gets a row in the charge table.
  storage.input.nuclei = {{1, 0.0, 0.0, 0.25, 2.0}, {2, 0.0, 0.0, 0.75, 0.0}};
  storage.input.function(1).centre = {0.0, 0.0, 0.25};
  // Sets <z> for the single function. The electronic dipole z is then -2 x 0.25 = -0.5, which
  // cancels the nuclear 2 x 0.25 = 0.5, so the total is zero.
  storage.integrals.dipole_z_matrix(1, 1) = 0.25;
  // With this setting the expected report shows iterations 0 and 1 only, so there are exactly two
  // coefficient columns.
  storage.input.convergence_control = -1;
  return storage;
}

// Compares the whole case file in order: iteration table, HF energies, occupied and virtual
// coefficients, virial ratios, dipole moment and charge table, with each block closed by the rule.
TEST(ClosedShellReport, WritesEveryBlockInTheLayoutsOrder) {
  CaseStorage storage = displaced_helium();
  const ScfRun run = run_scf(storage, Solver::closed_shell);
  const std::vector<std::string> expected{
      "",
      rule,
      "",
      "    ORB.  FUNC. LNUM         C(I,J) ITER.   0   C(I,J) ITER.   1",
      "    ----  ----- ----         ----------------   ----------------",
      "      1     1     0            1.0000000          1.0000000    ",
      "",
      "",
      "    ENERGIA ORBITAL  1 :      -1.8750000        -0.93750000    ",
      "",
      "    ENERGIA ELECTRONICA:      -3.7500000         -2.8125000    ",
      "",
      rule,
      "",
      "    ENERGIA ELECTRONICA (HF) =        -2.8125000",
      "    REPULSION NUCLEAR =                0.0000000",
      "",
      "    ENERGIA TOTAL (HF) =              -2.8125000",
      "",
      rule,
      "",
      "    COEFICIENTES DE LOS ORBITALES OCUPADOS:",
      "",
      "    ORBITAL 1, ENERGIA =      -0.937500 U.A.",
      "     1.00000000",
      "",
      "",
      "    COEFICIENTES DE LOS ORBITALES VIRTUALES:",
      "",
      rule,
      "",
      "    VALORES MEDIOS DE LA ENERG\xCD"
      "A CIN\xC9TICA Y POTENCIAL:",
      "",
      "      <T> =     2.250000           <V> =    -5.062500",
      "",
      "    -<V>/<T> =     2.250000  (Sin repulsi\xF3n internuclear)",
      "",
      "    - U /<T> =     2.250000  (Con repulsi\xF3n internuclear)",
      "",
      rule,
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR ELECTRONICO (u.a.) :",
      "    X->   0.000000       Y->   0.000000       Z-> -0.5000000    ",
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR NUCLEAR (u.a.) :",
      "    X->   0.000000       Y->   0.000000       Z->  0.5000000    ",
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR TOTAL (u.a.) :",
      "    X->   0.000000       Y->   0.000000       Z->   0.000000    ",
      "",
      "     MODULO DEL MOMENTO DIPOLAR:   0.00000 U.A. (=  0.00000 DEBYES)",
      "",
      rule,
      "",
      "    DISTRIBUCION DE LA CARGA ELECTRONICA :",
      "",
      "    ATOMO   P(A)     X(A)    (DX)     Y(A)    (DY)     Z(A)    (DZ)",
      "    -----   ----     ----    ----     ----    ----     ----    ----",
      "      1    2.000    0.0000 (0.0000)  0.0000 (0.0000)  0.2500 (0.0000)",
      "      2    0.000    0.0000 (0.0000)  0.0000 (0.0000)  0.0000 (-.7500)",
      "",
      rule,
  };
  // For the ratios, -<V>/<T> = 5.0625 / 2.25 = 2.25, and U adds a zero nuclear repulsion, so both
  // ratios agree. The ghost's offset of -0.75 is its zero centroid minus its position 0.75.
  EXPECT_EQ(run.case_file.lines, expected);
  const std::vector<std::string> summary{
      "", "    ENERGIA ELECTRONICA (HF) =        -2.8125000", "    REPULSION NUCLEAR =                0.0000000",
      "", "    ENERGIA TOTAL (HF) =              -2.8125000",
  };
  // The summary gets only the energy block, with no rule lines.
  EXPECT_EQ(run.summary.lines, summary);
  // The stored total is compared exactly, not within a tolerance.
  EXPECT_EQ(storage.scf.hf_total_energy, -2.8125);
}

TEST(ClosedShellReport, Mp2LinesFollowTheHartreeFockTotal) {
  // Helium in Clementi and Roetti's basis; the energies are those of the
  // reference program (tools/reference/atomic_scf_reference.py):
  // HF -2.8616799000573, MP2 correlation -0.0134487110285.
  CaseStorage storage =
      test_support::atom_case(2.0,
                              {{0, 1.41714, 0}, {0, 2.37682, 0}, {0, 4.39628, 0}, {0, 6.52699, 0}, {0, 7.94252, 0}},
                              {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
  // The keyword adds the MP2 lines. Both spins put one electron in orbital 1 over five basis
  // entries.
  storage.input.correlation_keyword = "MP2";
  const ScfRun run = run_scf(storage, Solver::closed_shell);
  const std::vector<std::string> summary{
      "",
      "    ENERGIA ELECTRONICA (HF) =        -2.8616799",
      "    REPULSION NUCLEAR =                0.0000000",
      "",
      "    ENERGIA TOTAL (HF) =              -2.8616799",
      "",
      "    ENERGIA DE CORRELACION (MP2) =    -0.0134487",
      "",
      "    ENERGIA ELECTRONICA (MP2) =       -2.8751286",
      "",
      "    ENERGIA TOTAL (MP2) =             -2.8751286",
  };
  // These are the last 11 summary lines. With no nuclear repulsion, the MP2 electronic and total
  // energies are both -2.8616799 - 0.0134487 = -2.8751286.
  EXPECT_EQ(std::vector<std::string>(run.summary.lines.end() - 11, run.summary.lines.end()), summary);
  const std::vector<std::string> in_case_file =
      section(run.case_file.lines, "    ENERGIA DE CORRELACION (MP2) =    -0.0134487", "");
  EXPECT_EQ(in_case_file.size(), 1u);
}

TEST(ClosedShellReport, Mp2WithAZeroDenominatorIsReportedUndefined) {
  // Two degenerate orbitals, one occupied and one empty, and no two-electron
  // interaction: e_1 + e_1 - e_2 - e_2 = 0.
  CaseStorage storage = test_support::bare_case(2, {1, 0}, {1, 0});
  // Both diagonal energies are -1, so occupied 1 and virtual 2 give e1 + e1 - e2 - e2 = 0 exactly.
  storage.integrals.overlap_matrix(1, 1) = storage.integrals.overlap_matrix(2, 2) = 1.0;
  storage.integrals.core_hamiltonian(1, 1) = storage.integrals.core_hamiltonian(2, 2) = -1.0;
  storage.input.correlation_keyword = "MP2";
  const ScfRun run = run_scf(storage, Solver::closed_shell);
  const std::vector<std::string> undefined{
      "",
      "    ENERGIA DE CORRELACION (MP2) NO DEFINIDA:",
      "    DENOMINADOR NULO PARA LOS OCUPADOS    1    1 Y LOS VIRTUALES    2    2",
  };
  // The summary ends with a blank line and the two lines that name occupied pair 1 1 and virtual
  // pair 2 2.
  EXPECT_EQ(std::vector<std::string>(run.summary.lines.end() - 3, run.summary.lines.end()), undefined);
  const std::vector<std::string> in_case_file =
      section(run.case_file.lines, "    ENERGIA DE CORRELACION (MP2) NO DEFINIDA:", rule);
  // In the case file, one blank line follows the two lines before the next rule.
  EXPECT_EQ(in_case_file, (std::vector<std::string>{undefined[1], undefined[2], ""}));
  // The same three lines must also appear one after another on the console.
  EXPECT_EQ(std::search(run.console.lines.begin(), run.console.lines.end(), undefined.begin(), undefined.end()) ==
                run.console.lines.end(),
            false);
  // The test requires the correlation energy to stay at 0.0 when it is undefined.
  EXPECT_EQ(storage.scf.mp2_correlation_energy, 0.0);
}

TEST(ClosedShellReport, NoOccupiedOrbitalListsAllAsVirtualAndLeavesTheRatiosUndefined) {
  CaseStorage storage = test_support::helium_single_function(1.5);
  // With no electron of either spin, the only orbital moves to the virtual list.
  storage.input.occupation_alpha = {0};
  storage.input.occupation_beta = {0};
  const ScfRun run = run_scf(storage, Solver::closed_shell);
  const std::vector<std::string> orbitals{
      "    COEFICIENTES DE LOS ORBITALES OCUPADOS:",
      "",
      "",
      "    COEFICIENTES DE LOS ORBITALES VIRTUALES:",
      "",
      "    ORBITAL 1, ENERGIA =      -1.875000 U.A.",
      "     1.00000000",
      "",
  };
  // The occupied heading is followed by two blanks and no blocks. The lone orbital appears as
  // virtual with energy -1.875, the diagonal of H.
  EXPECT_EQ(section(run.case_file.lines, orbitals.front(), rule), orbitals);
  // With nothing occupied, both ratios print as a 12-column field of asterisks.
  EXPECT_EQ(test_support::line_starting(run.case_file.lines, "    -<V>/<T>"),
            "    -<V>/<T> = ************  (Sin repulsi\xF3n internuclear)");
  EXPECT_EQ(test_support::line_starting(run.case_file.lines, "    - U /<T>"),
            "    - U /<T> = ************  (Con repulsi\xF3n internuclear)");
}

TEST(UnrestrictedReport, OneElectronWritesBetaBlocksWithoutTheirHeading) {
  // No two-electron interaction: the orbitals are the basis functions and
  // their energies the diagonal of H.
  CaseStorage storage = test_support::bare_case(2, {1, 0}, {0, 0});
  storage.integrals.overlap_matrix(1, 1) = storage.integrals.overlap_matrix(2, 2) = 1.0;
  storage.integrals.core_hamiltonian(1, 1) = -0.5;
  storage.integrals.core_hamiltonian(2, 2) = 0.25;
  storage.integrals.kinetic_matrix(1, 1) = 0.5;
  storage.input.convergence_control = -1;
  const ScfRun run = run_scf(storage, Solver::unrestricted);
  // The unrestricted report opens with the energy block rather than an iteration table, and its
  // section headings have a blank before the colon. <V> = E - <T> = -0.5 - 0.5 = -1.0.
  const std::vector<std::string> expected{
      "",
      rule,
      "",
      "    ENERGIA ELECTRONICA (HF) =        -0.5000000",
      "    REPULSION NUCLEAR =                0.0000000",
      "",
      "    ENERGIA TOTAL (HF) =              -0.5000000",
      "",
      rule,
      "",
      "    COEFICIENTES DE LOS ORBITALES OCUPADOS :",
      "",
      "    PARA ESPIN ALFA:",
      "",
      "    ORBITAL 1, ENERGIA =      -0.500000 U.A.",
      "     1.00000000   0.00000000",
      "",
      "    COEFICIENTES DE LOS ORBITALES VIRTUALES :",
      "",
      "    PARA ESPIN ALFA:",
      "",
      "    ORBITAL 2, ENERGIA =       0.250000 U.A.",
      "     0.00000000   1.00000000",
      "",
      "    ORBITAL 1, ENERGIA =      -0.500000 U.A.",
      "     1.00000000   0.00000000",
      "",
      "    ORBITAL 2, ENERGIA =       0.250000 U.A.",
      "     0.00000000   1.00000000",
      "",
      rule,
      "",
      "    VALORES MEDIOS DE LA ENERG\xCD"
      "A CIN\xC9TICA Y POTENCIAL:",
      "",
      "      <T> =     0.500000           <V> =    -1.000000",
  };
  // Only the head is compared. After each alpha list come the beta blocks with no spin heading: no
  // occupied beta orbital, then both beta orbitals as virtual.
  const std::vector<std::string> head(run.case_file.lines.begin(),
                                      run.case_file.lines.begin() + static_cast<std::ptrdiff_t>(expected.size()));
  EXPECT_EQ(head, expected);
}

TEST(UnrestrictedReport, TwoElectronsGiveTheBetaHeadings) {
  // Three electrons over two basis entries: alpha in orbitals 1 and 2, beta in orbital 1.
  CaseStorage storage = test_support::atom_case(3.0, {{0, 2.7, 0}, {1, 0.65, 0}}, {1, 1}, {1, 0});
  const ScfRun run = run_scf(storage, Solver::unrestricted);
  // Occupied alpha 1, 2 and beta 1; virtual beta 2.
  std::vector<std::string> orbital_order;
  // The first 16 characters tell ALFA from BETA and keep the orbital number. The energies, which
  // depend on the solve, are cut off.
  for (const std::string& line : run.case_file.lines)
    if (line.starts_with("    PARA ESPIN") || line.starts_with("    ORBITAL"))
      orbital_order.push_back(line.substr(0, 16));
  // Occupied: alpha 1 and 2, then beta 1. Virtual: the alpha heading with no orbitals, then beta
  // 2.
  const std::vector<std::string> expected{"    PARA ESPIN A", "    ORBITAL 1, E", "    ORBITAL 2, E",
                                          "    PARA ESPIN B", "    ORBITAL 1, E", "    PARA ESPIN A",
                                          "    PARA ESPIN B", "    ORBITAL 2, E"};
  EXPECT_EQ(orbital_order, expected);
}

// The beta heading comes from the second electron on, whichever spin it
// has; each of the two sections (occupied, virtual) has one.
TEST(UnrestrictedReport, BetaHeadingsFromTheSecondElectronOn) {
  const struct {
    const char* name;
    std::vector<int> alpha, beta;
    std::size_t beta_headings;
  } cases[] = {
      {"one electron", {1, 0}, {0, 0}, 0},
      {"two electrons, opposite spins", {1, 0}, {1, 0}, 2},
      {"two electrons, both alpha", {1, 1}, {0, 0}, 2},
      {"three electrons", {1, 1}, {1, 0}, 2},
  };
  // The alpha heading appears once per section in every case. Beta headings appear in both
  // sections or in neither.
  for (const auto& c : cases) {
    CaseStorage storage = test_support::atom_case(2.0, {{0, 1.7, 0}, {1, 0.9, 0}}, c.alpha, c.beta);
    const ScfRun run = run_scf(storage, Solver::unrestricted);
    EXPECT_EQ(test_support::count_lines(run.case_file.lines, "    PARA ESPIN BETA:"), c.beta_headings) << c.name;
    EXPECT_EQ(test_support::count_lines(run.case_file.lines, "    PARA ESPIN ALFA:"), 2u) << c.name;
  }
}

TEST(CoefficientBlock, FivePerLineWithContinuationLinesAndTinyValuesAsZero) {
  SquareMatrix C(7);
  // 5e-9 and -1e-9 print as 0.00000000, with no minus sign for the negative one, while 1e-8 keeps
  // its last digit.
  const double row[] = {0.5, -0.25, 5e-9, 1e-8, -1e-9, -0.125, 1.5};
  // Only row 3 is filled, because the block for orbital 3 reads its coefficients from that row of
  // C.
  for (int i = 1; i <= 7; ++i) C(3, i) = row[i - 1];
  test_support::RecordingSink sink;
  // The energy is rounded to six decimals, -12.345679.
  write_coefficient_block(sink, 3, -12.3456789, C);
  // Five values go on the first line. The sixth and seventh continue on a line that starts in the
  // same column, with the minus sign taking the leading blank.
  const std::vector<std::string> expected{
      "",
      "    ORBITAL 3, ENERGIA =     -12.345679 U.A.",
      "     0.50000000  -0.25000000   0.00000000   0.00000001   0.00000000",
      "    -0.12500000   1.50000000",
  };
  EXPECT_EQ(sink.lines, expected);
}

TEST(CoefficientBlock, OrbitalNumberAbove99StillBeginsWithOrbital) {
  SquareMatrix C(100);
  test_support::RecordingSink sink;
  write_coefficient_block(sink, 100, 1.0, C);
  // An orbital number over two digits fills its field with asterisks, still directly after
  // ORBITAL.
  EXPECT_EQ(sink.lines[1], "    ORBITAL**, ENERGIA =       1.000000 U.A.");
}

TEST(NuclearRepulsion, SumsPairsAndTheExternalField) {
  struct Row {
    const char* what;
    std::vector<NucleusRecord> nuclei;
    std::array<double, 3> field;
    double expected;
  };
  // Three nuclei: 2 x 1 / 5 for the points 5 apart, 2 x 3 / 1 = 6 for the points 1 apart, and 1 x
  // 3 / sqrt(26). External field: the pair term is 2 x 1 / 2.5 = 0.8, plus Z times the field
  // dotted with the position, 2 x 0.1 x 1.5 = 0.3 and 1 x 1e-20 x (-2) = -2e-20. A zero charge on
  // a shared point adds 0 without a stop.
  const Row rows[] = {
      {"no nuclei", {}, {}, 0.0},
      {"two protons 2 bohr apart", {{1, 0, 0, 0, 1}, {2, 0, 0, 2, 1}}, {}, 0.5},
      {"three nuclei", {{1, 0, 0, 0, 2}, {2, 3, 4, 0, 1}, {3, 0, 0, -1, 3}}, {}, 2.0 / 5 + 6.0 + 3.0 / std::sqrt(26.0)},
      {"ghost centre on a nucleus", {{1, 1, 1, 1, 8}, {2, 1, 1, 1, 0}}, {}, 0.0},
      {"external field", {{1, 1.5, 0, 0, 2}, {2, 0, -2, 0, 1}}, {0.1, 1e-20, 0}, 2.0 / 2.5 + 0.3 - 2e-20},
  };
  for (const Row& row : rows) {
    CaseStorage storage;
    storage.input.nuclei = row.nuclei;
    storage.input.external_potential = row.field;
    // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so the order of
    // summation does not matter.
    EXPECT_DOUBLE_EQ(nuclear_repulsion(storage.input), row.expected) << row.what;
  }
}

TEST(NuclearRepulsion, TwoChargedNucleiAtOnePositionAreAFatalStop) {
  CaseStorage storage;
  // Nuclei 2 and 3 share (0, 0, 1) and both carry charge. Nucleus 1 stands apart, so the message
  // must name 2 and 3.
  storage.input.nuclei = {{1, 0, 0, 0, 1}, {2, 0, 0, 1, 1}, {3, 0, 0, 1, 2}};
  try {
    nuclear_repulsion(storage.input);
    FAIL() << "no stop";
  } catch (const FatalStop& stop) {
    // The message names both nuclei in input order and begins with a blank.
    EXPECT_STREQ(stop.what(), " LOS NUCLEOS 2 Y 3 OCUPAN LA MISMA POSICION: LA REPULSION NUCLEAR ES INFINITA");
  }
}

}  // namespace
}  // namespace kalp

namespace kalp {
namespace {

// An MP2 that runs out of memory ends the run, but the Hartree-Fock energies
// it started from are written already: both files hold, line for line,
// everything a full run writes before its MP2 lines.
TEST(FinalReport, Mp2ThatRunsOutOfMemoryLeavesTheHartreeFockEnergiesWritten) {
  struct Row {
    Solver solver;
    CaseStorage storage;
  };
  const std::vector<test_support::BasisEntry> basis{{0, 2.48, 0}, {0, 4.70, 0}, {1, 0.65, 0}, {1, 1.30, 0}};
  // Closed shell with two electrons of each spin; unrestricted with two alpha electrons and one
  // beta.
  const Row rows[] = {{Solver::closed_shell, test_support::atom_case(4.0, basis, {1, 1, 0, 0}, {1, 1, 0, 0})},
                      {Solver::unrestricted, test_support::atom_case(3.0, basis, {1, 1, 0, 0}, {1, 0, 0, 0})}};
  // Passed as the MP2 step, this throws a FatalStop with the no-memory message for the MP2
  // integrals as soon as it is called.
  const Mp2Form out_of_memory = [](const CaseInput&, const IntegralSet&, ScfState&) -> Mp2Result {
    throw FatalStop(no_memory_message("LAS INTEGRALES MP2"));
  };
  for (const Row& row : rows) {
    CaseStorage complete = row.storage;
    complete.input.correlation_keyword = "MP2";
    // `failing` is copied after the keyword is set, so both runs start from the same input.
    CaseStorage failing = complete;
    const ScfRun full = run_scf(complete, row.solver);

    ScfRun stopped;
    test_support::PreparedAnswers no_answers({});
    Console console{stopped.console, [&no_answers] { return no_answers(); }};
    try {
      if (row.solver == Solver::closed_shell)
        run_closed_shell_scf(failing, stopped.case_file, stopped.summary, console, out_of_memory);
      else
        run_unrestricted_scf(failing, stopped.case_file, stopped.summary, console, out_of_memory);
      // ADD_FAILURE does not return, so the loop goes on and the file comparisons below still run
      // for this row.
      ADD_FAILURE() << "no fatal stop";
    } catch (const FatalStop& stop) {
      // The message joins the no-memory text with the subject passed to no_memory_message.
      EXPECT_EQ(std::string(stop.what()), "NO HAY MEMORIA SUFICIENTE PARA LAS INTEGRALES MP2");
    }

    const auto mp2_line = [](const std::vector<std::string>& lines) {
      return std::find_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.starts_with("    ENERGIA DE CORRELACION (MP2)"); });
    };
    // The blank line that leads each MP2 line belongs to it.
    const auto written_before_mp2 = [&](const std::vector<std::string>& lines) {
      // Stops one line before the MP2 line, so that line's leading blank is dropped as well.
      return std::vector<std::string>(lines.begin(), mp2_line(lines) - 1);
    };
    ASSERT_NE(mp2_line(full.summary.lines), full.summary.lines.end());
    // Each file of the stopped run holds everything the full run wrote before its MP2 lines, and
    // nothing more.
    EXPECT_EQ(stopped.summary.lines, written_before_mp2(full.summary.lines));
    EXPECT_EQ(stopped.case_file.lines, written_before_mp2(full.case_file.lines));
    // A non-empty result shows that the HF total was written before the stop.
    EXPECT_NE(test_support::line_starting(stopped.summary.lines, "    ENERGIA TOTAL (HF) ="), "");
  }
}

}  // namespace
}  // namespace kalp
