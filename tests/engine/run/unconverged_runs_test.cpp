// A case whose SCF the iteration limit cut short ran to its end (status 0,
// the report explains), but its console summary never shows the energy as
// a result: the line after it says that the SCF did not converge, and so
// does the line after an MP2 energy taken from such orbitals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::NumericCase;
using test_support::ScratchFolder;
using test_support::write_bytes;

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The console lines from "ENERGIA HARTREE-FOCK" to the empty line that ends
// the case's summary.
std::vector<std::string> energy_lines(const std::string& console) {
  std::vector<std::string> lines;
  std::size_t at = console.find("                ENERGIA HARTREE-FOCK = ");
  while (at != std::string::npos && at < console.size()) {
    const std::size_t end = console.find('\n', at);
    const std::string line = console.substr(at, end - at);
    if (line == " ") break;
    lines.push_back(line.substr(0, line.find(" = ") == std::string::npos ? line.size() : line.find(" = ") + 3));
    at = end == std::string::npos ? end : end + 1;
  }
  return lines;
}

TEST(UnconvergedRuns, ConsoleSummarySaysSoAfterEachEnergy) {
  const std::string hf = "                ENERGIA HARTREE-FOCK = ";
  const std::string mp2 = "                   CORRELACION (MP2) = ";
  const std::string not_converged = "                CONVERGENCIA NO ALCANZADA TRAS 9999 ITERACIONES";
  const std::string mp2_not_converged = "                   SOBRE UNA REFERENCIA HF NO CONVERGIDA";
  struct Row {
    std::string keyword;
    std::string level;  // "-1" can never be met: the limit ends the iteration
    bool unrestricted;
    std::vector<std::string> lines;
  };
  const std::vector<Row> rows = {
      {"HF", "1E-10", false, {hf}},
      {"MP2", "1E-10", false, {hf, mp2}},
      {"HF", "-1", false, {hf, not_converged}},
      {"MP2", "-1", false, {hf, not_converged, mp2, mp2_not_converged}},
      {"MP2", "-1", true, {hf, not_converged, mp2, mp2_not_converged}},
  };
  for (const Row& row : rows) {
    NumericCase data = test_support::clementi_roetti_helium("ANL");
    if (row.unrestricted) {  // He+
      data.occupations_beta = "0 0 0 0 0";
      data.coefficients_beta.clear();
    }
    std::string lines = test_support::numeric_case_lines(data);
    lines = replaced(lines, "  ANL  1  HF\r\n", "  ANL  1  " + row.keyword + "\r\n");
    lines = replaced(lines, "  1E-10  0  0\r\n", "  " + row.level + "  0  0\r\n");
    ScratchFolder folder;
    write_bytes(folder.data("he.dat"), lines);
    const EngineRun run = folder.run({"he"});
    const std::string label = row.keyword + " " + row.level + (row.unrestricted ? " UHF" : " RHF");
    EXPECT_EQ(run.status, 0) << label << "\n" << run.console;
    EXPECT_EQ(energy_lines(run.console), row.lines) << label;
  }
}

}  // namespace
}  // namespace kalp
