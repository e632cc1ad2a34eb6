// The properties the solvers return, on helium in one 1s function at the
// optimal exponent z = 27/16 (S = 1, T = z^2/2 per electron, E = -z^2), with
// a proton 3 bohr away that carries no function: <T> = z^2 and <V> = -2z^2
// exactly, the dipole and the charges follow from the one centre.
#include <gtest/gtest.h>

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
  storage.nucleus_count = 2;
  storage.nuclei.resize(2);
  storage.nucleus(1) = {1, 0.0, 0.0, helium_z, 2.0};
  storage.nucleus(2) = {2, 0.0, 0.0, proton_z, 1.0};
  storage.function(1).centre = {0.0, 0.0, helium_z + offset};
  storage.function(1).centre_number = 1;
  storage.dipole_z_matrix(1, 1) = helium_z + offset;
  return storage;
}

ScfResult solve(CaseStorage& storage, test_support::Solver solver) {
  test_support::RecordingSink case_file, summary, console_lines;
  test_support::PreparedAnswers answers({});
  Console console{console_lines, [&answers] { return answers(); }};
  return solver == test_support::Solver::closed_shell ? scf_closed_shell(storage, case_file, summary, console)
                                                      : scf_unrestricted(storage, case_file, summary, console);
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
    SCOPED_TRACE(testing::Message() << "unrestricted " << (row.solver == test_support::Solver::unrestricted) << ", offset "
                                    << row.offset);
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

}  // namespace
}  // namespace kalp
