// A "LEE" case takes its external field from its own data file, the
// electrons' as much as the nuclei's: the integral file holds the dipole
// matrices, and the core Hamiltonian is built again from them. A file
// written under one field and read under another once gave the writer's
// electronic energy with the reader's nuclear term.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::field_values;
using test_support::numeric_case_lines;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::total_dipole;
using test_support::values_after;
using test_support::write_bytes;

// H2 at 1.4 bohr, one 1s of exponent 1.24 on each nucleus.
NumericCase hydrogen_molecule(const std::string& method) {
  NumericCase h2;
  h2.method = method;
  h2.nuclei = {"0 0 -0.7 1", "0 0 0.7 1"};
  h2.functions = {{"0  1.24  0", "0 0 -0.7", 1}, {"0  1.24  0", "0 0 0.7", 2}};
  h2.occupations_alpha = h2.occupations_beta = "1 0";
  h2.coefficients_alpha = h2.coefficients_beta = "0.5 0.5";
  h2.gaussians = 3;
  return h2;
}

// Each row: the method computes under the writer's field, "LEE" reads its
// file under the reader's, and a fresh run of the reader's data follows.
// The energies are psi4's where the method is GSS: -1.1167143 without a
// field (STO-3G, Szabo and Ostlund) and -1.1205496 with Cz = 0.05
// (psi4 1.3.2, sto-3g, perturb_dipole [0, 0, 0.05], run by hand:
// -1.1205496367).
TEST(ReadBackField, ReadBackUnderAnotherFieldGivesTheFreshRunOfItsOwnData) {
  struct Row {
    const char* method;
    std::array<double, 3> writer_field;
    std::array<double, 3> reader_field;
    double reference;  // of the reader's field, 0 where none is known
  };
  const Row rows[] = {
      {"GSS", {0, 0, 0}, {0, 0, 0.05}, -1.1205496},
      {"GSS", {0, 0, 0.05}, {0, 0, 0}, -1.1167143},
      {"GSS", {0.03, -0.02, 0}, {0, 0, 0.05}, -1.1205496},
      {"HAL", {0, 0, 0}, {0, 0.02, 0.05}, 0},
      {"HAL", {0, 0, 0.05}, {0, 0, 0}, 0},
  };
  for (const Row& row : rows) {
    const std::string label = std::string(row.method) + " from (" + field_values(row.writer_field) + ") to (" +
                              field_values(row.reader_field) + ")";
    NumericCase computed = hydrogen_molecule(row.method);
    computed.field = row.writer_field;
    NumericCase fresh = hydrogen_molecule(row.method);
    fresh.field = row.reader_field;
    NumericCase read_back = fresh;
    read_back.method = "LEE";
    ScratchFolder folder;
    write_bytes(folder.data("campo.dat"),
                numeric_case_lines(computed) + numeric_case_lines(read_back) + numeric_case_lines(fresh));
    const EngineRun run = folder.run({"campo"});
    ASSERT_EQ(run.status, 0) << label << "\n" << run.console;
    const std::vector<double> energies = values_after(read_bytes(folder.result("campo.MIN")), "ENERGIA TOTAL (HF) =");
    ASSERT_EQ(energies.size(), 3u) << label;
    // The file keeps the two-electron integrals to 12 digits.
    EXPECT_NEAR(energies[1], energies[2], 1.5e-7) << label;
    if (row.reference != 0) {
      EXPECT_NEAR(energies[1], row.reference, 0.6e-7) << label;
    }
    EXPECT_GT(std::fabs(energies[1] - energies[0]), 1e-4) << label << ": the field must change the energy";
    const std::vector<double> read_dipole = total_dipole(read_bytes(folder.result("2.RES")));
    const std::vector<double> fresh_dipole = total_dipole(read_bytes(folder.result("3.RES")));
    ASSERT_EQ(read_dipole.size(), 3u) << label;
    ASSERT_EQ(fresh_dipole.size(), 3u) << label;
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(read_dipole[c], fresh_dipole[c], 1e-9) << label;
  }
}

}  // namespace
}  // namespace kalp
