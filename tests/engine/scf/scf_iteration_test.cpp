// The convergence controls of both solvers: on the console with the user's
// factor, by the energy, by the coefficients, one iteration only, the trace
// of the energies, the iteration limit and the damping of the Fock matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/scf/scf_iteration.h"
#include "tests/engine/scf/scf_cases.h"

namespace kalp {
namespace {

using test_support::count_lines;
using test_support::line_starting;
using test_support::run_scf;
using test_support::ScfRun;
using test_support::Solver;

const std::vector<test_support::BasisEntry> beryllium_s{{0, 3.47, 0}, {0, 6.36, 0}, {1, 0.78, 0}, {1, 1.51, 0}};

CaseStorage beryllium(int control, double level = 1e-10) {
  CaseStorage storage = test_support::atom_case(4.0, beryllium_s, {1, 1, 0, 0}, {1, 1, 0, 0});
  storage.input.convergence_control = control;
  storage.input.convergence_level = level;
  return storage;
}

CaseStorage lithium(int control, double level = 1e-10) {
  CaseStorage storage = test_support::atom_case(3.0, {{0, 2.48, 0}, {0, 4.70, 0}, {1, 0.65, 0}, {1, 1.30, 0}},
                                                {1, 1, 0, 0}, {1, 0, 0, 0});
  storage.input.convergence_control = control;
  storage.input.convergence_level = level;
  return storage;
}

// The energies of the trace lines "    ITER.   k    ENERGIA = e", in order.
std::vector<double> traced_energies(const std::vector<std::string>& lines) {
  std::vector<double> energies;
  for (const std::string& line : lines)
    if (line.starts_with("    ITER.")) energies.push_back(std::stod(line.substr(line.find('=') + 1)));
  return energies;
}

// The iteration numbers of the final table's header.
std::string final_table_header(const ScfRun& run) { return line_starting(run.case_file.lines, "    ORB.  FUNC. LNUM"); }

TEST(InteractiveControl, ConsoleShowsTheOccupiedOrbitalsAndAsksForTheFactor) {
  CaseStorage storage = beryllium(0);
  const ScfRun run = run_scf(storage, Solver::closed_shell, {"1", "0"});
  const std::vector<std::string>& console = run.console.lines;
  EXPECT_EQ(run.reads, 2u);
  EXPECT_EQ(count_lines(console, "    ORB.  FUNC. LNUM         C(I,J) ITER.   0   C(I,J) ITER.   1"), 1u);
  EXPECT_EQ(count_lines(console, "    ORB.  FUNC. LNUM         C(I,J) ITER.   1   C(I,J) ITER.   2"), 1u);
  // Two occupied orbitals of four functions each, per display.
  EXPECT_EQ(count_lines(console, "      1     "), 8u);
  EXPECT_EQ(count_lines(console, "      2     "), 8u);
  EXPECT_EQ(count_lines(console, "      3     "), 0u);
  EXPECT_EQ(count_lines(console, " MAXIMA VARIACION DE UN COEFICIENTE: "), 2u);
  EXPECT_EQ(count_lines(console, "    ENERGIA ORBITAL  1 :"), 2u);
  EXPECT_EQ(count_lines(console, "    ENERGIA ORBITAL  3 :"), 0u);
  EXPECT_EQ(count_lines(console, "    ENERGIA ELECTRONICA:"), 2u);
  const auto prompt = std::find(console.begin(), console.end(), "   elegir un factor de suavizado (0<OMG<1)");
  ASSERT_NE(prompt, console.end());
  ASSERT_GE(console.end() - prompt, 28);
  EXPECT_EQ(prompt[-1], "  ");
  EXPECT_EQ(prompt[1], "    si OMG=1  se itera de manera ESTANDAR");
  EXPECT_EQ(prompt[2], "   si OMG=0  CONCLUYE el proceso iterativo");
  EXPECT_TRUE(std::all_of(prompt + 3, prompt + 28, [](const std::string& line) { return line == "  "; }));
  // The solver keeps the last factor as the case's damping settings.
  EXPECT_EQ(storage.scf.damping_factor, 0.0);
  EXPECT_EQ(storage.scf.damping_start, 0);
  // No caption and no trace in the case file under this control.
  EXPECT_EQ(count_lines(run.case_file.lines, "    RESUMEN"), 0u);
  EXPECT_EQ(count_lines(run.case_file.lines, "    ITER."), 0u);
}

TEST(InteractiveControl, UnrestrictedConsoleShowsTheAlphaSpinFromZeroOrbitalEnergies) {
  CaseStorage storage = lithium(0);
  const ScfRun run = run_scf(storage, Solver::unrestricted, {"0"});
  const std::vector<std::string>& console = run.console.lines;
  const auto heading = std::find(console.begin(), console.end(), "    PARA ESPIN ALFA:");
  ASSERT_NE(heading, console.end());
  EXPECT_EQ(heading[-1], "");
  EXPECT_EQ(heading[1], "  ");
  EXPECT_EQ(line_starting(console, "    ENERGIA ORBITAL  1 :").substr(0, 44),
            "    ENERGIA ORBITAL  1 :       0.0000000    ");
  EXPECT_EQ(count_lines(console, "    ENERGIA ORBITAL "), 2u);  // the two occupied alpha orbitals
  EXPECT_EQ(count_lines(console, "    ENERGIA TOTAL : "), 1u);
}

TEST(InteractiveControl, FactorDecidesWhetherAndHowTheIterationGoesOn) {
  struct Row {
    std::vector<std::string> answers;
    const char* last_header;
    std::size_t reads;
  };
  const Row rows[] = {
      {{"0"}, "   0   C(I,J) ITER.   1", 1},
      {{"-0.5"}, "   0   C(I,J) ITER.   1", 1},
      {{"1", "1.5", "0"}, "   2   C(I,J) ITER.   3", 3},
      {{"0.3, 7", "0"}, "   1   C(I,J) ITER.   2", 2},  // the first free-form value counts
      {{"uno", "", "0.5", "0"}, "   1   C(I,J) ITER.   2", 4},
      {{"1"}, "   1   C(I,J) ITER.   2", 2},  // then the end of input
  };
  for (const Row& row : rows) {
    CaseStorage storage = beryllium(0);
    const ScfRun run = run_scf(storage, Solver::closed_shell, row.answers);
    EXPECT_TRUE(final_table_header(run).ends_with(row.last_header))
        << row.answers.front() << ": " << final_table_header(run);
    EXPECT_EQ(run.reads, row.reads) << row.answers.front();
    EXPECT_NE(line_starting(run.summary.lines, "    ENERGIA TOTAL (HF) ="), "") << row.answers.front();
  }
}

TEST(InteractiveControl, AnswerThatIsNotANumberIsAskedAgain) {
  CaseStorage storage = beryllium(0);
  const ScfRun run = run_scf(storage, Solver::closed_shell, {"OMG=1", "0"});
  EXPECT_EQ(count_lines(run.console.lines, "  RESPUESTA NO VALIDA: SE ESPERA UN NUMERO"), 1u);
  EXPECT_EQ(count_lines(run.console.lines, "   elegir un factor de suavizado (0<OMG<1)"), 2u);
}

TEST(InteractiveControl, EndOfInputEndsTheIterationAndSaysSo) {
  for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
    CaseStorage storage = solver == Solver::closed_shell ? beryllium(0) : lithium(0);
    const ScfRun run = run_scf(storage, solver);
    EXPECT_EQ(run.reads, 1u);
    const std::vector<std::string>& console = run.console.lines;
    EXPECT_EQ(count_lines(console, "  FIN DE LA ENTRADA: CONCLUYE EL PROCESO ITERATIVO"), 1u);
    // The console ends as after an answer: 25 empty lines after the prompt.
    const auto said = std::find(console.begin(), console.end(), "  FIN DE LA ENTRADA: CONCLUYE EL PROCESO ITERATIVO");
    ASSERT_NE(said, console.end());
    ASSERT_EQ(said[-1], "   si OMG=0  CONCLUYE el proceso iterativo");
    ASSERT_GE(console.end() - said, 26);
    EXPECT_TRUE(std::all_of(said + 1, said + 26, [](const std::string& line) { return line == "  "; }));
    EXPECT_EQ(count_lines(run.case_file.lines, "   CONVERGENCIA NO ALCANZADA"), 0u);
    EXPECT_NE(line_starting(run.summary.lines, "    ENERGIA TOTAL (HF) ="), "");
  }
}

// A run of one iteration from the given initial coefficients: its first
// pass solves the Fock matrix of those coefficients.
CaseStorage one_iteration_from(const SquareMatrix& initial) {
  CaseStorage storage = beryllium(-1);
  storage.input.initial_coefficients_alpha = initial;
  run_scf(storage, Solver::closed_shell);
  return storage;
}

TEST(InteractiveControl, FactorOneIteratesInTheStandardWay) {
  CaseStorage interactive = beryllium(0);
  run_scf(interactive, Solver::closed_shell, {"1", "1", "0"});
  // Standard iterations chained by hand: C1 from the first run, C2 as the
  // first pass and C3 as the iteration of the second.
  const CaseStorage first = one_iteration_from(SquareMatrix(4));
  const CaseStorage second = one_iteration_from(first.scf.coefficients_alpha);
  EXPECT_EQ(interactive.scf.coefficients_alpha.values(), second.scf.coefficients_alpha.values());
  EXPECT_EQ(interactive.scf.orbital_energies_alpha, second.scf.orbital_energies_alpha);
}

TEST(InteractiveControl, FactorBetweenZeroAndOneMixesTheLastTwoCoefficientSets) {
  CaseStorage interactive = beryllium(0);
  run_scf(interactive, Solver::closed_shell, {"0.5", "0"});
  const CaseStorage first = one_iteration_from(SquareMatrix(4));  // previous: the first pass, current: iteration 1
  SquareMatrix average(4);
  for (std::size_t p = 0; p < average.values().size(); ++p)
    average.values()[p] =
        first.scf.previous_coefficients_alpha.values()[p] +
        0.5 * (first.scf.coefficients_alpha.values()[p] - first.scf.previous_coefficients_alpha.values()[p]);
  const CaseStorage from_average = one_iteration_from(average);
  // Iteration 2 of the interactive run solves the Fock matrix of the
  // average, as the first pass from the average does.
  EXPECT_EQ(interactive.scf.coefficients_alpha.values(), from_average.scf.previous_coefficients_alpha.values());
  EXPECT_EQ(interactive.scf.previous_coefficients_alpha.values(), average.values());
  EXPECT_EQ(interactive.scf.damping_factor, 0.0);  // the last answer
}

TEST(SingleIterationControl, FirstPassAndOneIterationWithTraceOnlyAboveZero) {
  struct Row {
    int control;
    std::vector<std::string> caption;
    std::size_t trace_lines;
  };
  const Row rows[] = {
      {-1, {}, 0},
      {3, {"", "    RESUMEN DEL PROCESO AUTOCONSISTENTE:", ""}, 1},
  };
  for (const Row& row : rows) {
    for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
      CaseStorage storage = solver == Solver::closed_shell ? beryllium(row.control) : lithium(row.control);
      const ScfRun run = run_scf(storage, solver);
      const std::vector<std::string> head(run.case_file.lines.begin(),
                                          run.case_file.lines.begin() +
                                              static_cast<std::ptrdiff_t>(row.caption.size()));
      EXPECT_EQ(head, row.caption) << row.control;
      EXPECT_EQ(count_lines(run.case_file.lines, "    ITER."), row.trace_lines) << row.control;
      if (row.trace_lines == 1) {
        EXPECT_TRUE(line_starting(run.case_file.lines, "    ITER.").starts_with("    ITER.   1    ENERGIA ="));
      }
      if (solver == Solver::closed_shell) {
        EXPECT_TRUE(final_table_header(run).ends_with("   0   C(I,J) ITER.   1")) << row.control;
      }
    }
  }
}

TEST(EnergyControl, StopsAtTheFirstChangeWithinTheLevel) {
  for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
    CaseStorage storage = solver == Solver::closed_shell ? beryllium(1, 1e-6) : lithium(1, 1e-6);
    const ScfRun run = run_scf(storage, solver);
    const std::vector<double> energies = traced_energies(run.case_file.lines);
    ASSERT_GE(energies.size(), 3u);
    const std::size_t last = energies.size() - 1;
    EXPECT_LE(std::abs(energies[last] - energies[last - 1]), 1e-6);
    EXPECT_GT(std::abs(energies[last - 1] - energies[last - 2]), 1e-6);
    EXPECT_EQ(count_lines(run.case_file.lines, "   CONVERGENCIA NO ALCANZADA"), 0u);
  }
}

TEST(CoefficientControl, StopsWhenNoOccupiedCoefficientMovesBeyondTheLevel) {
  for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
    CaseStorage storage = solver == Solver::closed_shell ? beryllium(2, 1e-6) : lithium(2, 1e-6);
    const ScfRun run = run_scf(storage, solver);
    EXPECT_GT(count_lines(run.case_file.lines, "    ITER."), 2u);
    const std::vector<int>& occupation = storage.input.occupation_alpha;
    for (int m = 1; m <= 4; ++m) {
      if (occupation[static_cast<std::size_t>(m - 1)] != 1) continue;
      for (int i = 1; i <= 4; ++i)
        EXPECT_LE(std::abs(storage.scf.coefficients_alpha(m, i) - storage.scf.previous_coefficients_alpha(m, i)), 1e-6);
    }
  }
}

// The largest change between the last two coefficient sets over the
// orbitals of the spin whose occupation is (occupied) or is not (virtual)
// above 0.
double largest_change(const SquareMatrix& C, const SquareMatrix& previous, const std::vector<int>& occupation,
                      bool occupied) {
  double largest = 0.0;
  for (int m = 1; m <= C.dimension(); ++m)
    if ((occupation[static_cast<std::size_t>(m - 1)] > 0) == occupied)
      for (int i = 1; i <= C.dimension(); ++i) largest = std::max(largest, std::abs(C(m, i) - previous(m, i)));
  return largest;
}

// Occupied orbitals that symmetry fixes from the first pass on (the only s
// function, a lone px), and two pz functions whose virtual orbitals go on
// turning as the damped Fock matrix creeps from the core guess to its
// limit: the criterion stops once no occupied coefficient moves, while the
// virtuals still move by far more than the level.
TEST(CoefficientControl, IgnoresVirtualOrbitalsThatStillMove) {
  const double level = 1e-6;
  const std::vector<test_support::BasisEntry> tight_pz_pair{{1, 2.5, 3}, {1, 3.0, 3}};
  const auto with_pz_pair = [&](std::vector<test_support::BasisEntry> basis) {
    basis.insert(basis.end(), tight_pz_pair.begin(), tight_pz_pair.end());
    return basis;
  };
  struct Row {
    Solver solver;
    CaseStorage storage;
  };
  Row rows[] = {
      {Solver::closed_shell, test_support::atom_case(2.0, with_pz_pair({{0, 1.6875, 0}}), {1, 0, 0}, {1, 0, 0})},
      {Solver::unrestricted,
       test_support::atom_case(3.0, with_pz_pair({{0, 2.69, 0}, {1, 0.65, 1}}), {1, 1, 0, 0}, {1, 0, 0, 0})},
  };
  for (Row& row : rows) {
    CaseStorage& storage = row.storage;
    storage.input.convergence_control = 2;
    storage.input.convergence_level = level;
    storage.input.damping_factor = 0.9;
    storage.input.damping_start = 1;
    run_scf(storage, row.solver);
    const auto change = [&](bool occupied) {
      const double alpha = largest_change(storage.scf.coefficients_alpha, storage.scf.previous_coefficients_alpha,
                                          storage.input.occupation_alpha, occupied);
      if (row.solver == Solver::closed_shell) return alpha;
      return std::max(alpha, largest_change(storage.scf.coefficients_beta, storage.scf.previous_coefficients_beta,
                                            storage.input.occupation_beta, occupied));
    };
    EXPECT_LE(change(true), level);
    EXPECT_GT(change(false), 100 * level);
  }
}

TEST(IterationLimit, ReportsNotConvergedAfter9999IterationsAndThinsTheTrace) {
  // A negative level can never be met, so both criteria run into the limit.
  for (const int control : {1, 2}) {
    for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
      CaseStorage storage = test_support::helium_single_function(1.6875);
      storage.input.convergence_control = control;
      storage.input.convergence_level = -1.0;
      const ScfRun run = run_scf(storage, solver);
      const std::vector<std::string> not_converged{"", "", "   CONVERGENCIA NO ALCANZADA", "   TRAS 9999 ITERACIONES",
                                                   "", ""};
      const auto in_summary =
          std::search(run.summary.lines.begin(), run.summary.lines.end(), not_converged.begin(), not_converged.end());
      const auto in_case_file = std::search(run.case_file.lines.begin(), run.case_file.lines.end(),
                                            not_converged.begin(), not_converged.end());
      EXPECT_NE(in_summary, run.summary.lines.end()) << control;
      EXPECT_NE(in_case_file, run.case_file.lines.end()) << control;
      // 1 to 499, then five of every fifty: 499 + 190 x 5.
      EXPECT_EQ(count_lines(run.case_file.lines, "    ITER."), 1449u) << control;
      for (const char* traced :
           {"    ITER. 499 ", "    ITER. 501 ", "    ITER. 505 ", "    ITER.9951 ", "    ITER.9955 "})
        EXPECT_EQ(count_lines(run.case_file.lines, traced), 1u) << traced;
      for (const char* left_out : {"    ITER. 500 ", "    ITER. 506 ", "    ITER. 550 ", "    ITER.9999 "})
        EXPECT_EQ(count_lines(run.case_file.lines, left_out), 0u) << left_out;
      if (solver == Solver::closed_shell) {
        EXPECT_TRUE(final_table_header(run).ends_with("ITER.9998   C(I,J) ITER.9999"));
      }
    }
  }
}

TEST(IterationLimit, TraceRuleKeepsFiveOfEveryFiftyFromFiveHundredOn) {
  struct Row {
    int iteration;
    bool shown;
  };
  const Row rows[] = {{1, true},    {499, true},  {500, false}, {501, true},   {505, true},
                      {506, false}, {550, false}, {551, true},  {9999, false}, {9955, true}};
  for (const Row& row : rows) EXPECT_EQ(trace_line_shown(row.iteration), row.shown) << row.iteration;
}

TEST(FockDamping, ZeroFactorLeavesTheIterationUnchanged) {
  for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
    CaseStorage undamped = solver == Solver::closed_shell ? beryllium(1) : lithium(1);
    CaseStorage zero_factor = undamped;
    undamped.input.damping_factor = 0.7;
    undamped.input.damping_start = 100000;  // never reached
    zero_factor.input.damping_factor = 0.0;
    zero_factor.input.damping_start = 1;
    EXPECT_EQ(run_scf(undamped, solver).case_file.lines, run_scf(zero_factor, solver).case_file.lines);
  }
}

TEST(FockDamping, DampedIterationConvergesToTheSameEnergy) {
  for (const Solver solver : {Solver::closed_shell, Solver::unrestricted}) {
    CaseStorage undamped = solver == Solver::closed_shell ? beryllium(1, 1e-12) : lithium(1, 1e-12);
    CaseStorage damped = undamped;
    damped.input.damping_factor = 0.5;
    damped.input.damping_start = 3;
    const ScfRun plain = run_scf(undamped, solver);
    const ScfRun slow = run_scf(damped, solver);
    // Converged to 1e-12 in the energy with a convergence rate near 1/2 the
    // damped energy can still lie some 1e-11 from the limit.
    EXPECT_NEAR(damped.scf.hf_total_energy, undamped.scf.hf_total_energy, 1e-10);
    EXPECT_GT(count_lines(slow.case_file.lines, "    ITER."), count_lines(plain.case_file.lines, "    ITER."));
    EXPECT_EQ(traced_energies(slow.case_file.lines)[1],
              traced_energies(plain.case_file.lines)[1]);  // undamped before iteration 3
  }
}

TEST(FockDamping, FullFactorKeepsTheFirstFockMatrices) {
  // With w = 1 every iteration diagonalises the first pass's Fock matrix
  // again. The closed-shell energy takes the density of the new orbitals, so
  // iteration 1 already repeats the first pass's energy; the unrestricted one
  // takes the density that built the Fock matrices, so iteration 2 repeats
  // iteration 1.
  struct Row {
    Solver solver;
    std::size_t iterations;
  };
  for (const Row& row : {Row{Solver::closed_shell, 1}, Row{Solver::unrestricted, 2}}) {
    CaseStorage storage = row.solver == Solver::closed_shell ? beryllium(1, 0.0) : lithium(1, 0.0);
    storage.input.damping_factor = 1.0;
    storage.input.damping_start = 1;
    const ScfRun run = run_scf(storage, row.solver);
    EXPECT_EQ(count_lines(run.case_file.lines, "    ITER."), row.iterations);
    EXPECT_EQ(storage.scf.coefficients_alpha.values(), storage.scf.previous_coefficients_alpha.values());
  }
}

}  // namespace
}  // namespace kalp
