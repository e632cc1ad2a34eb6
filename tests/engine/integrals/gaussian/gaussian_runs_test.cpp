// Whole runs of the kalp binary with the method "GSS", from data files to
// the summary file.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/integrals/gaussian/gaussian_case_file.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::CaseFunction;
using test_support::data_case_text;
using test_support::DataCase;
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

DataCase water() {
  DataCase w;
  w.treatment = "MP2";
  w.nuclei = {{{0, 0, 0}, 8.0}, {{1.43, 1.11, 0}, 1.0}, {{-1.43, 1.11, 0}, 1.0}};
  w.functions = {{0, 7.66, 0, 0, {0, 0, 0}, 1},       {1, 2.25, 0, 0, {0, 0, 0}, 1},
                 {1, 2.27, 0, 1, {0, 0, 0}, 1},       {1, 2.27, 0, 2, {0, 0, 0}, 1},
                 {1, 2.27, 0, 3, {0, 0, 0}, 1},       {0, 1.24, 0, 0, {1.43, 1.11, 0}, 2},
                 {0, 1.24, 0, 0, {-1.43, 1.11, 0}, 3}};
  w.alpha = {1, 1, 1, 1, 1, 0, 0};
  w.beta = w.alpha;
  return w;
}

// The HF totals and MP2 correlations of the cases' summaries, or none
// when the run failed.
std::pair<std::vector<double>, std::vector<double>> mp2_energies(const std::vector<DataCase>& cases) {
  ScratchFolder folder;
  const EngineRun run = run_cases(folder, cases);
  EXPECT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("gss.MIN"));
  return {values_after(summary, "ENERGIA TOTAL (HF) ="), values_after(summary, "ENERGIA DE CORRELACION (MP2) =")};
}

// Water with separate s and p functions, three Gaussians each, against
// psi4 1.3.2 on the same contracted basis (tools/reference/
// gaussian_psi4_water.py): SCF -74.94932158466067, MP2 correlation
// -0.03654712386646963.
TEST(GaussianRuns, WaterAgreesWithPsi4OnTheSameContractedBasis) {
  const auto [total, correlation] = mp2_energies({water()});
  ASSERT_EQ(total.size(), 1u);
  ASSERT_EQ(correlation.size(), 1u);
  EXPECT_NEAR(total[0], -74.94932158466067, 0.6e-7);  // printed with 7 decimals
  EXPECT_NEAR(correlation[0], -0.03654712386646963, 0.6e-7);
}

// HeH with two s functions on each nucleus, two alpha electrons and one
// beta: a spin-unrestricted molecule. MP2 takes the error of the orbitals
// at first order: converged to 1E-9 in the energy, its total is 7E-8 off.
DataCase helium_hydride() {
  DataCase heh;
  heh.treatment = "MP2";
  heh.convergence_level = "1E-13";
  heh.nuclei = {{{0, 0, 0}, 2.0}, {{0, 0, 1.5}, 1.0}};
  heh.functions = {{0, 2.9, 0, 0, {0, 0, 0}, 1},
                   {0, 1.45, 0, 0, {0, 0, 0}, 1},
                   {0, 1.24, 0, 0, {0, 0, 1.5}, 2},
                   {0, 0.6, 0, 0, {0, 0, 1.5}, 2}};
  heh.alpha = {1, 1, 0, 0};
  heh.beta = {1, 0, 0, 0};
  return heh;
}

struct EnergyLine {
  const char* caption;
  double value;
};

// Every energy line of both reports and the console's summary, closed shell
// and spin-unrestricted, on molecules, where the nuclear repulsion is not 0:
// psi4 1.3.2 on the same contracted bases (tools/reference/
// gaussian_psi4_energy_lines.py) for the totals and the correlation, the
// electronic energies the totals less the repulsion, which is the sum of
// charge products over distances.
TEST(GaussianRuns, MoleculesPrintEveryEnergyLineOfBothReports) {
  const double water_repulsion = 2 * 8.0 / std::hypot(1.43, 1.11) + 1.0 / 2.86;
  const double heh_repulsion = 2.0 / 1.5;
  const double water_hf = -74.94932158466067, water_mp2 = -74.98586870852714;
  const double heh_hf = -3.1460608776081367, heh_mp2 = -3.159390731015055;
  const std::vector<EnergyLine> water_lines = {{"ENERGIA ELECTRONICA (HF) =", water_hf - water_repulsion},
                                               {"REPULSION NUCLEAR =", water_repulsion},
                                               {"ENERGIA TOTAL (HF) =", water_hf},
                                               {"ENERGIA DE CORRELACION (MP2) =", -0.03654712386646963},
                                               {"ENERGIA ELECTRONICA (MP2) =", water_mp2 - water_repulsion},
                                               {"ENERGIA TOTAL (MP2) =", water_mp2}};
  const std::vector<EnergyLine> heh_lines = {{"ENERGIA ELECTRONICA (HF) =", heh_hf - heh_repulsion},
                                             {"REPULSION NUCLEAR =", heh_repulsion},
                                             {"ENERGIA TOTAL (HF) =", heh_hf},
                                             {"ENERGIA DE CORRELACION (MP2) =", -0.013329853406918168},
                                             {"ENERGIA ELECTRONICA (MP2) =", heh_mp2 - heh_repulsion},
                                             {"ENERGIA TOTAL (MP2) =", heh_mp2}};
  ScratchFolder folder;
  const EngineRun run = run_cases(folder, {water(), helium_hydride()});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("gss.MIN"));
  const std::string case_files[2] = {read_bytes(folder.result("1.RES")), read_bytes(folder.result("2.RES"))};
  const std::vector<EnergyLine>* expected[2] = {&water_lines, &heh_lines};
  for (std::size_t c = 0; c < 2; ++c)
    for (const EnergyLine& line : *expected[c]) {
      // Printed with 7 decimals (F14.7).
      const std::vector<double> in_summary = values_after(summary, line.caption);
      ASSERT_EQ(in_summary.size(), 2u) << line.caption << "\n" << summary;
      EXPECT_NEAR(in_summary[c], line.value, 0.6e-7) << "summary, case " << c + 1 << ": " << line.caption;
      const std::vector<double> in_case_file = values_after(case_files[c], line.caption);
      ASSERT_EQ(in_case_file.size(), 1u) << line.caption << "\n" << case_files[c];
      EXPECT_NEAR(in_case_file[0], line.value, 0.6e-7) << "case file " << c + 1 << ": " << line.caption;
    }
  const std::vector<double> console_hf = values_after(run.console, "ENERGIA HARTREE-FOCK =");
  const std::vector<double> console_mp2 = values_after(run.console, "CORRELACION (MP2) =");
  ASSERT_EQ(console_hf.size(), 2u) << run.console;
  ASSERT_EQ(console_mp2.size(), 2u) << run.console;
  EXPECT_NEAR(console_hf[0], water_hf, 1e-7);
  EXPECT_NEAR(console_hf[1], heh_hf, 1e-7);
  EXPECT_NEAR(console_mp2[0], water_mp2 - water_hf, 1e-7);
  EXPECT_NEAR(console_mp2[1], heh_mp2 - heh_hf, 1e-7);
}

// The same water turned about an oblique axis and moved: a full p shell
// turns with it, so the energies stay.
TEST(GaussianRuns, WaterEnergiesDoNotDependOnWhereItStands) {
  DataCase moved = water();
  const double c = std::cos(0.7), s = std::sin(0.7);
  const auto place = [&](std::array<double, 3> r) {  // about the axis (1, 1, 1) / sqrt(3), then shifted
    const double k = 1.0 / std::sqrt(3.0);
    const std::array<double, 3> u{k, k, k};
    const double dot = u[0] * r[0] + u[1] * r[1] + u[2] * r[2];
    const std::array<double, 3> cross{u[1] * r[2] - u[2] * r[1], u[2] * r[0] - u[0] * r[2], u[0] * r[1] - u[1] * r[0]};
    std::array<double, 3> turned;
    for (std::size_t x = 0; x < 3; ++x) turned[x] = r[x] * c + cross[x] * s + u[x] * dot * (1 - c) + 0.8 - 0.5 * x;
    return turned;
  };
  for (auto& nucleus : moved.nuclei) nucleus.position = place(nucleus.position);
  for (auto& function : moved.functions) function.centre = place(function.centre);
  const auto [total, correlation] = mp2_energies({water(), moved});
  ASSERT_EQ(total.size(), 2u);
  ASSERT_EQ(correlation.size(), 2u);
  EXPECT_NEAR(total[1], total[0], 1.1e-7);
  EXPECT_NEAR(correlation[1], correlation[0], 1.1e-7);
}

// The quartets are computed on several threads; what is stored, printed
// and written is the same as on one.
TEST(GaussianRuns, FilesDoNotDependOnTheThreadCount) {
  const auto run_with = [](const char* threads, ScratchFolder& folder) {
    ::setenv("KALP_THREADS", threads, 1);
    const EngineRun run = run_cases(folder, {water()});
    ::unsetenv("KALP_THREADS");
    return run;
  };
  ScratchFolder one, four;
  ASSERT_EQ(run_with("1", one).status, 0);
  ASSERT_EQ(run_with("4", four).status, 0);
  EXPECT_EQ(read_bytes(one.result("caso.int")), read_bytes(four.result("caso.int")));
  EXPECT_EQ(test_support::timings_masked(read_bytes(one.result("gss.RES"))),
            test_support::timings_masked(read_bytes(four.result("gss.RES"))));
  EXPECT_EQ(test_support::timings_masked(read_bytes(one.result("gss.MIN"))),
            test_support::timings_masked(read_bytes(four.result("gss.MIN"))));
}

std::vector<std::string> quartet_lines(const std::string& console) {
  std::vector<std::string> lines;
  std::istringstream text(console);
  for (std::string line; std::getline(text, line);)
    if (line.find("| J |") != std::string::npos) lines.push_back(line);
  return lines;
}

// A file left in the middle of the two-electron phase (stage 4, counter
// short of the list) is read with "LEE", which computes the quartets after
// the counter alone, one integral each here, and ends with the file and
// energies of the uninterrupted run.
TEST(GaussianRuns, AnInterruptedTwoElectronPhaseGoesOnAfterItsCounter) {
  ScratchFolder folder;
  const EngineRun uninterrupted = run_cases(folder, {hydrogen_molecule()});
  ASSERT_EQ(uninterrupted.status, 0);
  const std::string complete = read_bytes(folder.result("caso.int"));
  const std::string summary = read_bytes(folder.result("gss.MIN"));
  const std::vector<std::string> all_quartets = quartet_lines(uninterrupted.console);
  ASSERT_EQ(all_quartets.size(), 6u) << uninterrupted.console;
  std::string file = complete;
  const std::size_t status = file.find("\r\n") + 2;
  ASSERT_EQ(file.substr(status, 22), "  4           6  GSS  ") << file;
  file.replace(status, 22, "  4           2  GSS  ");
  const std::size_t list = file.find(" INTEGRALES BIELECTRONICAS\r\n") + 28;
  std::size_t third_line = list;
  for (int k = 0; k < 2; ++k) third_line = file.find("\r\n", third_line) + 2;
  const std::size_t errors = file.find(" ERROR MEDIO:", third_line);
  file.erase(third_line, errors - third_line);
  write_bytes(folder.result("caso.int"), file);

  DataCase resumed = hydrogen_molecule();
  resumed.method = "LEE";
  const EngineRun run = run_cases(folder, {resumed});
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(quartet_lines(run.console), std::vector<std::string>(all_quartets.begin() + 2, all_quartets.end()));
  EXPECT_EQ(read_bytes(folder.result("caso.int")), complete);
  EXPECT_EQ(test_support::timings_masked(read_bytes(folder.result("gss.MIN"))), test_support::timings_masked(summary));
  const std::vector<double> total = values_after(read_bytes(folder.result("gss.MIN")), "ENERGIA TOTAL (HF) =");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_NEAR(total[0], -1.1167143, 0.6e-7);
}

}  // namespace
}  // namespace kalp
