// Sampled two-electron integrals too noisy for their basis can let the SCF
// find densities whose electron repulsion is negative, which no determinant
// has: such a case ends the run with a message naming it, status 2, the
// cases before it whole. Sound sampled cases never meet that guard.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"

namespace kalp {
namespace {

using test_support::clementi_roetti_helium;
using test_support::count_of;
using test_support::EngineRun;
using test_support::numeric_case_lines;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::write_bytes;

// Helium over s functions of exponents first, first x ratio, ...
NumericCase even_tempered_helium(const std::string& method, int functions, double first, double ratio, long points) {
  NumericCase c = test_support::helium_case(method, functions, points);
  double exponent = first;
  for (test_support::NumericCaseFunction& function : c.functions) {
    function.radial = "0  " + std::to_string(exponent) + "  0";
    exponent *= ratio;
  }
  return c;
}

// H2 at R = 1.4 with 1s functions exp(-r) on both nuclei.
NumericCase hydrogen_molecule(const std::string& method, long points) {
  NumericCase c{method, '0', {{"0  1.0  0", "0 0 0"}, {"0  1.0  0", "0 0 1.4", 2}}, {"0 0 0 1", "0 0 1.4 1"}};
  c.occupations_alpha = c.occupations_beta = "1 0";
  c.coefficients_alpha = c.coefficients_beta = "0.7 0.7";
  c.points = points;
  return c;
}

// The energy on the console line "ENERGIA HARTREE-FOCK = e", NaN without one.
double console_energy(const std::string& console) {
  const std::string caption = "ENERGIA HARTREE-FOCK =";
  const std::size_t at = console.find(caption);
  return at == std::string::npos ? std::nan("") : std::stod(console.substr(at + caption.size()));
}

struct CollapsingRow {
  NumericCase data;
  int iteration;  // where the repulsion first falls below zero
};

TEST(ElectronRepulsionGuard, CollapsingSampledCasesEndTheRunNamingCaseAndIteration) {
  const std::vector<CollapsingRow> rows = {
      // Eight functions in a ratio of 1.5 (smallest overlap eigenvalue near
      // 7e-5): the energy holds near -2.87 for three iterations, then falls.
      {even_tempered_helium("HAS", 8, 0.8, 1.5, 150000), 4},
      // Three functions in a ratio of 1.2 at 2000 points fall at once.
      {even_tempered_helium("HAS", 3, 1.0, 1.2, 2000), 1},
      {even_tempered_helium("HAL", 3, 1.0, 1.2, 2000), 1},
      {even_tempered_helium("HAM", 3, 1.0, 1.2, 2000), 1},
      {even_tempered_helium("RND", 3, 1.0, 1.2, 2000), 1},
  };
  const std::regex message(
      "\n  CASO 2: LA ENERGIA DE REPULSION ELECTRONICA DE LA ITERACION ([0-9]+) ES NEGATIVA \\((-[0-9.E+]+)\\): LAS "
      "INTEGRALES NUMERICAS NO SON BASTANTE PRECISAS PARA ESTA BASE \\(MAS PUNTOS, O MENOS FUNCIONES Y MENOS "
      "PARECIDAS\\)\n");
  for (const CollapsingRow& row : rows) {
    const std::string label = row.data.method + " " + std::to_string(row.data.functions.size());
    ScratchFolder folder;
    write_bytes(folder.data("mal.dat"),
                numeric_case_lines(clementi_roetti_helium("ANL")) + numeric_case_lines(row.data));
    const EngineRun run = folder.run({"mal"});
    EXPECT_EQ(run.status, 2) << label << "\n" << run.console;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(run.console, found, message)) << label << "\n" << run.console;
    EXPECT_EQ(std::stoi(found[1]), row.iteration) << label;
    EXPECT_LT(std::stod(found[2]), -1.0) << label;
    // The first case whole, nothing of the second given as a result.
    EXPECT_EQ(count_of(run.console, "ENERGIA HARTREE-FOCK"), 1u) << label;
    EXPECT_EQ(read_bytes(folder.result("mal.RES")).find("CASO:  2"), std::string::npos) << label;
    EXPECT_EQ(count_of(read_bytes(folder.result("mal.RES")), "TIEMPO EMPLEADO EN EL CALCULO SCF:"), 1u) << label;
    EXPECT_EQ(count_of(read_bytes(folder.result("mal.MIN")), "ENERGIA TOTAL (HF)"), 1u) << label;
  }
}

TEST(ElectronRepulsionGuard, SoundCasesOfEveryMethodRunToTheirEnd) {
  struct Row {
    NumericCase data;
    double energy;     // of the exact method on the same basis
    double tolerance;  // the sampling's own error at these points
  };
  // The exact methods, which never meet the guard, give the references of
  // the sampled runs: helium in one function (E = z^2 - 27 z / 8) and in
  // two, and H2 in two.
  const double z = 1.6875;
  NumericCase helium_single = even_tempered_helium("ANL", 1, z, 1.0, 0);
  const NumericCase helium_pair = even_tempered_helium("ANL", 2, 1.45, 2.0, 0);
  std::vector<Row> rows = {{helium_single, z * z - 27.0 * z / 8.0, 1e-12}};
  ScratchFolder references;
  for (const NumericCase& exact : {helium_pair, hydrogen_molecule("GSS", 0)}) {
    write_bytes(references.data("ref.dat"), numeric_case_lines(exact));
    const EngineRun run = references.run({"ref"});
    ASSERT_EQ(run.status, 0) << run.console;
    rows.push_back({exact, console_energy(run.console), 0.0});
  }
  const double helium_pair_energy = rows[1].energy, hydrogen_energy = rows[2].energy;
  NumericCase gaussian_pair = helium_pair;
  gaussian_pair.method = "GSS";
  rows.push_back({gaussian_pair, helium_pair_energy, 1e-3});

  // A million points take a second or more a method: one method shows them.
  NumericCase million = helium_single;
  million.method = "HAS";
  million.points = 1000000;
  rows.push_back({million, rows[0].energy, 1e-3});
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"}) {
    for (const long points : {10000L, 100000L}) {
      NumericCase pair = helium_pair;
      pair.method = method;
      pair.points = points;
      rows.push_back({pair, helium_pair_energy, 0.03});
      rows.push_back({hydrogen_molecule(method, points), hydrogen_energy, 0.03});
    }
  }
  for (const Row& row : rows) {
    const std::string label = row.data.method + " " + std::to_string(row.data.nuclei.size()) + " nuclei " +
                              std::to_string(row.data.functions.size()) + " functions " +
                              std::to_string(row.data.points);
    ScratchFolder folder;
    write_bytes(folder.data("bien.dat"), numeric_case_lines(row.data));
    const EngineRun run = folder.run({"bien"});
    EXPECT_EQ(run.status, 0) << label << "\n" << run.console;
    EXPECT_NEAR(console_energy(run.console), row.energy, row.tolerance) << label;
  }
}

}  // namespace
}  // namespace kalp
