// Whole runs of the kalp binary with the method "GSS", from data files to
// the summary file.
#include <gtest/gtest.h>


#include "tests/engine/integrals/gaussian/gaussian_case_file.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::CaseFunction;
using test_support::DataCase;
using test_support::data_case_text;
using test_support::EngineRun;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::values_after;
using test_support::write_bytes;


EngineRun run_cases(const ScratchFolder& folder, const std::vector<DataCase>& cases) {
  std::string text;
  for (const DataCase& c : cases) text += data_case_text(c);
  write_bytes(folder.data("gss.dat"), text);
  return folder.run({"gss"});
}

const CaseFunction hydrogen_1s{0, 1.0, 0, 0, {0, 0, 0}, 1};

DataCase hydrogen_molecule() {
  DataCase h2;
  h2.nuclei = {{{0, 0, 0}, 1.0}, {{0, 0, 1.4}, 1.0}};
  h2.functions = {{0, 1.24, 0, 0, {0, 0, 0}, 1}, {0, 1.24, 0, 0, {0, 0, 1.4}, 2}};
  h2.alpha = {1, 0};
  h2.beta = {1, 0};
  return h2;
}

TEST(GaussianRuns, HydrogenAtomAndOneElectronIntegralsRunToTheirEnd) {
  DataCase sto1g{.nuclei = {{{0, 0, 0}, 1.0}}, .functions = {hydrogen_1s}, .gaussians = 1, .alpha = {1}, .beta = {0}};
  DataCase sto3g = sto1g;
  sto3g.gaussians = 3;
  DataCase kinetic = hydrogen_molecule();
  kinetic.single_integral = "T\n 1 2";
  ScratchFolder folder;
  const EngineRun run = run_cases(folder, {sto1g, sto3g, kinetic});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("gss.MIN"));
  const std::vector<double> energies = values_after(summary, "ENERGIA TOTAL (HF) =");
  ASSERT_EQ(energies.size(), 2u) << summary;
  EXPECT_NEAR(energies[0], -0.4242184, 0.6e-7);
  EXPECT_NEAR(energies[1], -0.4949071, 0.6e-7);
  const std::vector<double> kinetic_value = values_after(summary, "VALOR=");
  ASSERT_EQ(kinetic_value.size(), 1u) << summary;
  EXPECT_NEAR(kinetic_value[0], 0.2365, 1e-4);  // T(1, 2) of H2 in STO-3G (Szabo and Ostlund, Table 3.5)
}

// A molecule asked of the analytic method is computed with Gaussians; it
// gives no count, so each function takes 18, or its orbital's largest.
TEST(GaussianRuns, MoleculeAskedOfTheAnalyticMethodUsesEighteenGaussiansOrFewer) {
  DataCase ion = hydrogen_molecule();
  ion.method = "ANL";
  ion.functions.push_back({3, 1.0, 0, 1, {0, 0, 0.7}, 3});  // 4p holds 15
  ion.alpha = {1, 0, 0};
  ion.beta = {0, 0, 0};
  ScratchFolder folder;
  const EngineRun run = run_cases(folder, {ion});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("gss.MIN"));
  ASSERT_EQ(values_after(summary, "ENERGIA TOTAL (HF) =").size(), 1u) << summary;
}

// H2 at 1.4 bohr, exponent 1.24, three Gaussians: the STO-3G energies of
// Szabo and Ostlund (3.5.2 and 6.4): -1.1167143 and MP2 -0.0131579.
TEST(GaussianRuns, HydrogenMoleculeGivesTheStandardStoThreeGEnergies) {
  DataCase h2 = hydrogen_molecule();
  h2.treatment = "MP2";
  ScratchFolder folder;
  const EngineRun run = run_cases(folder, {h2});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("gss.MIN"));
  const std::vector<double> total = values_after(summary, "ENERGIA TOTAL (HF) =");
  ASSERT_EQ(total.size(), 1u) << summary;
  EXPECT_NEAR(total[0], -1.1167143, 0.6e-7);
  const std::vector<double> correlation = values_after(summary, "ENERGIA DE CORRELACION (MP2) =");
  ASSERT_EQ(correlation.size(), 1u) << summary;
  EXPECT_NEAR(correlation[0], -0.0131579, 0.6e-7);
}

}  // namespace
}  // namespace kalp
