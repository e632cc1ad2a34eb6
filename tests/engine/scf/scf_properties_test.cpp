// The properties the solvers return: on helium in one 1s function at the
// optimal exponent z = 27/16 (S = 1, T = z^2/2 per electron, E = -z^2), with
// a proton 3 bohr away that carries no function: <T> = z^2 and <V> = -2z^2
// exactly, the dipole and the charges follow from the one centre; and on a
// molecule off every axis, so that each component is its own number, as the
// final report writes them.
#include "engine/scf/scf_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/report/scf_properties.h"
#include "engine/scf/scf_closed_shell.h"
#include "engine/scf/scf_unrestricted.h"
#include "tests/engine/scf/scf_cases.h"

namespace kalp {
namespace {

constexpr double z = 27.0 / 16.0;
constexpr double helium_z = 0.7;  // the helium nucleus, on the z axis
constexpr double proton_z = helium_z + 3.0;

// The function centred `offset` bohr from the helium nucleus along z, so
// that <phi|z|phi> is its centre's z.
CaseStorage helium_beside_a_proton(double offset) {
  CaseStorage storage = test_support::helium_single_function(z);
  storage.input.nuclei.resize(2);
  storage.input.nucleus(1) = {1, 0.0, 0.0, helium_z, 2.0};
  storage.input.nucleus(2) = {2, 0.0, 0.0, proton_z, 1.0};
  storage.input.function(1).centre = {0.0, 0.0, helium_z + offset};
  storage.input.function(1).centre_number = 1;
  storage.integrals.dipole_z_matrix(1, 1) = helium_z + offset;
  return storage;
}

ScfResult solve(CaseStorage& storage, test_support::Solver solver) {
  test_support::RecordingSink case_file, summary, console_lines;
  test_support::PreparedAnswers answers({});
  Console console{console_lines, [&answers] { return answers(); }};
  return solver == test_support::Solver::closed_shell
             ? scf_closed_shell(storage.case_number, storage.input, storage.integrals, storage.scf, case_file, summary,
                                console)
             : scf_unrestricted(storage.case_number, storage.input, storage.integrals, storage.scf, case_file, summary,
                                console);
}

TEST(ScfProperties, VirialDipoleAndChargesOfEachSolver) {
  struct Row {
    test_support::Solver solver;
    double offset;             // of the function from the helium nucleus
    double helium_population;  // 2 when the function counts towards helium
  };
  // The closed-shell report assigns a function within 0.5 bohr of a
  // nucleus, the unrestricted one within 0.2 bohr.
  const Row rows[] = {
      {test_support::Solver::closed_shell, 0.0, 2.0},
      {test_support::Solver::closed_shell, 0.3, 2.0},
      {test_support::Solver::unrestricted, 0.0, 2.0},
      {test_support::Solver::unrestricted, 0.3, 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "unrestricted " << (row.solver == test_support::Solver::unrestricted)
                                    << ", offset " << row.offset);
    CaseStorage storage = helium_beside_a_proton(row.offset);
    const ScfProperties properties = solve(storage, row.solver).properties;

    EXPECT_NEAR(properties.energies.kinetic, z * z, 1e-14);
    EXPECT_NEAR(properties.energies.potential, -2.0 * z * z, 1e-14);
    EXPECT_NEAR(properties.energies.virial_without_repulsion, 2.0, 1e-14);
    // U = E + 2/3 (helium and the proton 3 bohr apart).
    EXPECT_NEAR(properties.energies.virial_with_repulsion, 2.0 - 2.0 / (3.0 * z * z), 1e-14);

    const double centre = helium_z + row.offset;
    EXPECT_NEAR(properties.dipole.electronic[2], -2.0 * centre, 1e-14);
    EXPECT_NEAR(properties.dipole.nuclear[2], 2.0 * helium_z + proton_z, 1e-14);
    EXPECT_NEAR(properties.dipole.total[2], 2.0 * helium_z + proton_z - 2.0 * centre, 1e-14);
    EXPECT_EQ(properties.dipole.electronic[0], 0.0);
    EXPECT_EQ(properties.dipole.nuclear[1], 0.0);
    EXPECT_NEAR(properties.dipole.modulus, proton_z - 2.0 * row.offset, 1e-14);
    EXPECT_NEAR(properties.dipole.modulus_debye, 2.541765 * properties.dipole.modulus, 1e-14);

    ASSERT_EQ(properties.charges.size(), 2u);
    const NucleusCharge& helium = properties.charges[0];
    EXPECT_NEAR(helium.population, row.helium_population + 1e-10, 1e-14);
    EXPECT_NEAR(helium.centroid[2], row.helium_population > 0.0 ? centre : 0.0, 1e-9);
    EXPECT_NEAR(helium.offset[2], helium.centroid[2] - helium_z, 1e-14);
    // No function on the proton: the table's floor.
    EXPECT_EQ(properties.charges[1].population, 1e-10);
    EXPECT_EQ(properties.charges[1].offset[2], -proton_z);
  }
}

// Nuclei of charge 3 at (0.5, -1, 0.25) and 1 at (-0.75, 2, 1), one function
// on each, with these S, x, y, z matrices and density P:
//   S = [1 .25; .25 1]            P = [1.5 .25; .25 .5]
//   x = [.5 -.0625; -.0625 -.75]  y = [-1 .25; .25 2]  z = [.25 .15625; .15625 1]
// P comes from two doubly occupied orbitals, (1/4, 1/2) and (sqrt(11)/4, 0).
// By hand: nuclear dipole sum Z R = (0.75, -1, 1.75); electronic -tr(P r) =
// (-0.34375, 0.375, -0.953125); total (0.40625, -0.625, 0.796875), modulus
// 1.091180 au = 2.773523 D. Charge on nucleus 1: P11 S11 + P12 S12 = 1.5625,
// centroid (P11 r11 + P12 r12) / 1.5625 = (0.47, -0.92, 0.265), offset
// (-0.03, 0.08, 0.015); on nucleus 2: 0.5625, centroid (-0.69444, 1.88889,
// 0.95833), offset (0.05556, -0.11111, -0.04167).
CaseStorage off_axis_molecule() {
  CaseStorage storage = test_support::built_case({.radial_kind = ' ', .basis_count = 2});
  storage.input.nuclei = {{1, 0.5, -1.0, 0.25, 3.0}, {2, -0.75, 2.0, 1.0, 1.0}};
  storage.input.function(1).centre = {0.5, -1.0, 0.25};
  storage.input.function(2).centre = {-0.75, 2.0, 1.0};
  const struct {
    PackedSymmetricMatrix& matrix;
    double first, mixed, second;
  } matrices[] = {
      {storage.integrals.overlap_matrix, 1.0, 0.25, 1.0},
      {storage.integrals.dipole_x_matrix, 0.5, -0.0625, -0.75},
      {storage.integrals.dipole_y_matrix, -1.0, 0.25, 2.0},
      {storage.integrals.dipole_z_matrix, 0.25, 0.15625, 1.0},
  };
  for (const auto& m : matrices) {
    m.matrix(1, 1) = m.first;
    m.matrix(1, 2) = m.mixed;
    m.matrix(2, 2) = m.second;
  }
  storage.scf.occupation_total = {2, 2};
  storage.scf.coefficients_alpha(1, 1) = 0.25;
  storage.scf.coefficients_alpha(1, 2) = 0.5;
  storage.scf.coefficients_alpha(2, 1) = std::sqrt(11.0) / 4.0;
  storage.scf.coefficients_alpha(2, 2) = 0.0;
  storage.scf.hf_total_energy = -1.0;
  return storage;
}

TEST(ScfProperties, DipoleAndChargeTableOfAMoleculeOffEveryAxis) {
  const CaseStorage storage = off_axis_molecule();
  test_support::RecordingSink case_file;
  write_properties(case_file, closed_shell_properties(storage.input, storage.integrals, storage.scf, -1.0));

  const std::vector<std::string> expected{
      "    COMPONENTES DEL MOMENTO DIPOLAR ELECTRONICO (u.a.) :",
      "    X-> -0.3437500       Y->  0.3750000       Z-> -0.9531250    ",
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR NUCLEAR (u.a.) :",
      "    X->  0.7500000       Y->  -1.000000       Z->   1.750000    ",
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR TOTAL (u.a.) :",
      "    X->  0.4062500       Y-> -0.6250000       Z->  0.7968750    ",
      "",
      "     MODULO DEL MOMENTO DIPOLAR:   1.09118 U.A. (=  2.77352 DEBYES)",
      "",
      "  " + std::string(66, '-'),
      "",
      "    DISTRIBUCION DE LA CARGA ELECTRONICA :",
      "",
      "    ATOMO   P(A)     X(A)    (DX)     Y(A)    (DY)     Z(A)    (DZ)",
      "    -----   ----     ----    ----     ----    ----     ----    ----",
      "      1    1.563    0.4700 (-.0300) -0.9200 (0.0800)  0.2650 (0.0150)",
      "      2    0.563   -0.6944 (0.0556)  1.8889 (-.1111)  0.9583 (-.0417)",
  };
  const auto first = std::find(case_file.lines.begin(), case_file.lines.end(), expected.front());
  ASSERT_NE(first, case_file.lines.end());
  const auto length = static_cast<std::ptrdiff_t>(expected.size());
  ASSERT_GE(case_file.lines.end() - first, length);
  EXPECT_EQ(std::vector<std::string>(first, first + length), expected);
}

}  // namespace
}  // namespace kalp
