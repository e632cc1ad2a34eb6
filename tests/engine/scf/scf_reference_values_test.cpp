// The two solvers against energies nobody here computed: exact results,
// published Hartree-Fock energies, and the values of the independent
// reference program tools/reference/atomic_scf_reference.py (exact
// one-centre Slater integrals and its own SCF and MP2 in 40-digit
// arithmetic), printed by
//   python3 tools/reference/atomic_scf_reference.py
// and copied here to 17 digits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/scf/scf_closed_shell.h"
#include "engine/scf/scf_unrestricted.h"
#include "tests/engine/scf/scf_cases.h"

namespace kalp {
namespace {

using test_support::atom_case;
using test_support::BasisEntry;
using test_support::run_scf;
using test_support::Solver;

// Converging the coefficients to 1e-10 leaves the energy some 1e-20 from
// its stationary value; the double-precision integrals and sums then carry
// rounding of about 1e-15 relative, so 1e-9 hartree leaves room for atoms up
// to neon (|E| = 128) and 1e-7 covers the coefficients, whose error is the
// square root of the energy's.
constexpr double energy_tolerance = 1e-9;
constexpr double coefficient_tolerance = 1e-7;

void converge_tightly(CaseStorage& storage) {
  storage.input.convergence_control = 2;
  storage.input.convergence_level = 1e-10;
}

// Orbital m of C against the reference row, up to the sign of the orbital.
void expect_orbital(const SquareMatrix& C, int m, const std::vector<double>& reference) {
  const std::size_t largest =
      static_cast<std::size_t>(std::max_element(reference.begin(), reference.end(),
                                                [](double x, double y) { return std::abs(x) < std::abs(y); }) -
                               reference.begin());
  const double sign = (C(m, static_cast<int>(largest) + 1) < 0) == (reference[largest] < 0) ? 1.0 : -1.0;
  for (std::size_t i = 0; i < reference.size(); ++i)
    EXPECT_NEAR(sign * C(m, static_cast<int>(i) + 1), reference[i], coefficient_tolerance)
        << "orbital " << m << ", function " << i + 1;
}

void expect_energies(const std::vector<double>& energies, const std::vector<double>& reference) {
  ASSERT_EQ(energies.size(), reference.size());
  for (std::size_t m = 0; m < reference.size(); ++m)
    EXPECT_NEAR(energies[m], reference[m], coefficient_tolerance) << "orbital " << m + 1;
}

const std::vector<BasisEntry> helium_clementi_roetti{
    {0, 1.41714, 0}, {0, 2.37682, 0}, {0, 4.39628, 0}, {0, 6.52699, 0}, {0, 7.94252, 0}};
const std::vector<BasisEntry> beryllium_s{{0, 3.47, 0}, {0, 6.36, 0}, {1, 0.78, 0}, {1, 1.51, 0}};
const std::vector<BasisEntry> lithium_s{{0, 2.48, 0}, {0, 4.70, 0}, {1, 0.65, 0}, {1, 1.30, 0}};
const std::vector<BasisEntry> neon_single_zeta{
    {0, 9.6421, 0}, {1, 2.8792, 0}, {1, 2.8792, 1}, {1, 2.8792, 2}, {1, 2.8792, 3}};
const std::vector<BasisEntry> neon_sp{{0, 9.48, 0}, {1, 2.88, 0}, {1, 2.20, 1}, {1, 2.20, 2},
                                      {1, 2.20, 3}, {1, 4.50, 1}, {1, 4.50, 2}, {1, 4.50, 3}};

// One 1s function R^0 exp(-z R) on helium: S = 1, T = z^2/2, V = -2z,
// (11|11) = 5z/8, so E = z^2 - 27z/8, lowest at z = 27/16.
CaseStorage helium_one_function(double z) { return atom_case(2.0, {{0, z, 0}}, {1}, {1}); }

TEST(ClosedShellHelium, OneFunctionGivesTheVariationalEnergyInThePrintedDigits) {
  struct Row {
    double z;
    const char* electronic_line;
  };
  // E = z^2 - 27z/8 worked out by hand for each z.
  const Row rows[] = {
      {0.8, "    ENERGIA ELECTRONICA (HF) =        -2.0600000"},
      {1.0, "    ENERGIA ELECTRONICA (HF) =        -2.3750000"},
      {1.5, "    ENERGIA ELECTRONICA (HF) =        -2.8125000"},
      {1.7, "    ENERGIA ELECTRONICA (HF) =        -2.8475000"},
      {2.0, "    ENERGIA ELECTRONICA (HF) =        -2.7500000"},
  };
  for (const Row& row : rows) {
    CaseStorage storage = helium_one_function(row.z);
    const test_support::ScfRun run = run_scf(storage, Solver::closed_shell);
    EXPECT_EQ(test_support::line_starting(run.summary.lines, "    ENERGIA ELECTRONICA (HF)"), row.electronic_line)
        << "z = " << row.z;
    // A few roundings of the closed-form integrals and the energy sums.
    EXPECT_NEAR(storage.scf.hf_total_energy, row.z * row.z - 27.0 * row.z / 8.0, 1e-14) << "z = " << row.z;
  }
}

TEST(ClosedShellHelium, OptimalExponentSatisfiesTheVirialTheorem) {
  CaseStorage storage = helium_one_function(27.0 / 16.0);
  const test_support::ScfRun run = run_scf(storage, Solver::closed_shell);
  EXPECT_EQ(test_support::line_starting(run.case_file.lines, "    -<V>/<T>"),
            "    -<V>/<T> =     2.000000  (Sin repulsi\xF3n internuclear)");
  // No nuclear repulsion in an atom: U = E, so the second ratio is 2 as well.
  EXPECT_EQ(test_support::line_starting(run.case_file.lines, "    - U /<T>"),
            "    - U /<T> =     2.000000  (Con repulsi\xF3n internuclear)");
}

TEST(ClosedShellAtoms, HeliumInClementiRoettisBasisGivesTheirPublishedEnergy) {
  // E. Clementi and C. Roetti, At. Data Nucl. Data Tables 14, 177 (1974):
  // helium 1s^2, five 1s functions, E = -2.8616799 (published to 1e-7).
  CaseStorage storage = atom_case(2.0, helium_clementi_roetti, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0});
  converge_tightly(storage);
  run_scf(storage, Solver::closed_shell);
  EXPECT_NEAR(storage.scf.hf_total_energy, -2.8616799, 0.5e-7);
  EXPECT_NEAR(storage.scf.hf_total_energy, -2.8616799000573131, energy_tolerance);  // reference program
  expect_energies(storage.scf.orbital_energies_alpha,
                  {-0.9179482940544060813, 0.80766523965369513765, 4.9275891903471262933, 21.289217463371782657,
                   122.70701984661518004});
  expect_orbital(storage.scf.coefficients_alpha, 1,
                 {0.76837722432043606, 0.22345805544387882, 0.040818648559931773, -0.0099407716628562884,
                  0.0022963793916633527});
  expect_orbital(storage.scf.coefficients_alpha, 2,
                 {-3.8715376569615664, 6.4299748241648142, -5.400980284713434, 4.647524690712555, -1.9485226007473602});
}

TEST(ClosedShellAtoms, NeonInClementiRaimondisSingleZetaBasisGivesTheirPublishedEnergy) {
  // E. Clementi and D. L. Raimondi, J. Chem. Phys. 38, 2686 (1963):
  // neon with one function per shell, E = -127.8122.
  CaseStorage storage = atom_case(10.0, neon_single_zeta, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
  converge_tightly(storage);
  run_scf(storage, Solver::closed_shell);
  EXPECT_NEAR(storage.scf.hf_total_energy, -127.8122, 0.5e-4);
  EXPECT_NEAR(storage.scf.hf_total_energy, -127.81218093975844, energy_tolerance);
}

TEST(ClosedShellAtoms, NeonWithTwoPExponentsAgreesWithTheReferenceProgram) {
  CaseStorage storage = atom_case(10.0, neon_sp, {1, 1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0});
  converge_tightly(storage);
  const test_support::ScfRun run = run_scf(storage, Solver::closed_shell);
  EXPECT_NEAR(storage.scf.hf_total_energy, -128.41593424237130, energy_tolerance);
  const double p_occupied = -0.76464871511094709572, p_virtual = 3.3942919093041279545;
  expect_energies(storage.scf.orbital_energies_alpha, {-32.668240138858695521, -1.8297450770753136214, p_occupied,
                                                       p_occupied, p_occupied, p_virtual, p_virtual, p_virtual});
  expect_orbital(storage.scf.coefficients_alpha, 1, {0.9987837715615932, 0.0049388891952267138, 0, 0, 0, 0, 0, 0});
  expect_orbital(storage.scf.coefficients_alpha, 2, {-0.25631798246956726, 1.0311370121596778, 0, 0, 0, 0, 0, 0});
  // The three p orbitals of a shell are degenerate, so which of px, py, pz
  // each one is depends on rounding; each holds one direction only, with
  // the two radial coefficients of the reference, and together they hold all.
  for (const auto& [first, radial_inner, radial_outer] : {std::tuple{3, 0.71189595847556084, 0.35371009432222098},
                                                          std::tuple{6, -1.2806968663961654, 1.4219245720028051}}) {
    std::vector<bool> direction_taken(3, false);
    for (int m = first; m < first + 3; ++m) {
      int direction = -1;
      for (int d = 0; d < 3; ++d)
        if (std::abs(storage.scf.coefficients_alpha(m, 3 + d)) > 1e-6) direction = d;
      ASSERT_GE(direction, 0) << "orbital " << m;
      EXPECT_FALSE(direction_taken[static_cast<std::size_t>(direction)]) << "orbital " << m;
      direction_taken[static_cast<std::size_t>(direction)] = true;
      std::vector<double> reference(8, 0.0);
      reference[static_cast<std::size_t>(2 + direction)] = radial_inner;
      reference[static_cast<std::size_t>(5 + direction)] = radial_outer;
      expect_orbital(storage.scf.coefficients_alpha, m, reference);
    }
  }
  // All ten electrons sit on the one nucleus, their centroid on it.
  EXPECT_EQ(test_support::line_after(run.case_file.lines, "    ATOMO", 2),
            "      1   10.000    0.0000 (0.0000)  0.0000 (0.0000)  0.0000 (0.0000)");
}

TEST(ClosedShellAtoms, Mp2AgreesWithTheReferenceProgram) {
  struct Row {
    const char* atom;
    double charge;
    std::vector<BasisEntry> basis;
    std::vector<int> occupation;
    double hf_energy;
    double mp2_energy;
  };
  const Row rows[] = {
      {"helium", 2.0, helium_clementi_roetti, {1, 0, 0, 0, 0}, -2.8616799000573131, -0.013448711028516750},
      {"beryllium", 4.0, beryllium_s, {1, 1, 0, 0}, -14.564508224236311, -0.013519446546083341},
  };
  for (const Row& row : rows) {
    CaseStorage storage = atom_case(row.charge, row.basis, row.occupation, row.occupation);
    converge_tightly(storage);
    storage.input.correlation_keyword = "MP2";
    run_scf(storage, Solver::closed_shell);
    EXPECT_NEAR(storage.scf.hf_total_energy, row.hf_energy, energy_tolerance) << row.atom;
    EXPECT_NEAR(storage.scf.mp2_correlation_energy, row.mp2_energy, energy_tolerance) << row.atom;
  }
}

TEST(UnrestrictedAtoms, HydrogenAtomGivesMinusOneHalf) {
  CaseStorage storage = atom_case(1.0, {{0, 1.0, 0}}, {1}, {0});
  const test_support::ScfRun run = run_scf(storage, Solver::unrestricted);
  EXPECT_EQ(test_support::line_starting(run.summary.lines, "    ENERGIA TOTAL (HF)"),
            "    ENERGIA TOTAL (HF) =              -0.5000000");
  EXPECT_NEAR(storage.scf.hf_total_energy, -0.5, 1e-14);
}

TEST(UnrestrictedAtoms, LithiumAgreesWithTheReferenceProgram) {
  CaseStorage storage = atom_case(3.0, lithium_s, {1, 1, 0, 0}, {1, 0, 0, 0});
  converge_tightly(storage);
  storage.input.correlation_keyword = "MP2";
  run_scf(storage, Solver::unrestricted);
  EXPECT_NEAR(storage.scf.hf_total_energy, -7.4323983051183819, energy_tolerance);
  expect_energies(storage.scf.orbital_energies_alpha,
                  {-2.4922801204391768962, -0.19601980397060564742, 0.48434603848143142423, 10.108214247726175597});
  expect_energies(storage.scf.orbital_energies_beta,
                  {-2.4753568333551324967, 0.027885298419348701748, 0.52847951590751904735, 10.124362281604303739});
  expect_orbital(storage.scf.coefficients_alpha, 1,
                 {0.9008365448307294, 0.11042291476521432, -0.0014293721751058299, 0.0058753899262349481});
  expect_orbital(storage.scf.coefficients_alpha, 2,
                 {-0.1697549346651537, -0.0027734142845268094, 1.0438382427416933, -0.037853680453921298});
  // The reference sums the same-spin and opposite-spin blocks apart, the
  // engine every ordered spin-orbital quadruple.
  EXPECT_NEAR(storage.scf.mp2_correlation_energy, -0.011371307747939790, energy_tolerance);
}

TEST(UnrestrictedAtoms, ClosedShellAtomGivesTheClosedShellResults) {
  const std::vector<int> occupation{1, 1, 0, 0};
  CaseStorage restricted = atom_case(4.0, beryllium_s, occupation, occupation);
  CaseStorage unrestricted = restricted;
  for (CaseStorage* storage : {&restricted, &unrestricted}) {
    converge_tightly(*storage);
    storage->input.correlation_keyword = "MP2";
  }
  run_scf(restricted, Solver::closed_shell);
  run_scf(unrestricted, Solver::unrestricted);
  EXPECT_NEAR(unrestricted.scf.hf_total_energy, restricted.scf.hf_total_energy, energy_tolerance);
  EXPECT_NEAR(unrestricted.scf.mp2_correlation_energy, restricted.scf.mp2_correlation_energy, energy_tolerance);
  expect_energies(unrestricted.scf.orbital_energies_beta, restricted.scf.orbital_energies_alpha);
}

}  // namespace
}  // namespace kalp
