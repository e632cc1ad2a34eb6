// One data file of cases by every method in turn, against each case run
// alone: a case leaves nothing behind for the next (error estimates,
// settings read only under a condition, counts, the Gaussian primitives).
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::numeric_case_lines;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::timings_masked;
using test_support::write_bytes;

// The coefficient rows of the occupied orbitals, each its own function.
std::string unit_rows(const std::vector<int>& occupations) {
  std::string rows;
  for (std::size_t m = 0; m < occupations.size(); ++m) {
    if (occupations[m] == 0) continue;
    if (!rows.empty()) rows += "\r\n  ";
    for (std::size_t i = 0; i < occupations.size(); ++i) rows += i == m ? "1 " : "0 ";
  }
  return rows;
}

std::string joined(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += std::to_string(value) + " ";
  return text;
}

// Helium, or with `lithium` a spin-unrestricted lithium, over `count`
// s functions.
NumericCase atom(const std::string& method, int count, bool lithium = false) {
  NumericCase c{method, '0', {}, {lithium ? "0 0 0 3" : "0 0 0 2"}};
  std::vector<int> alpha(static_cast<std::size_t>(count), 0), beta = alpha;
  alpha[0] = beta[0] = 1;
  if (lithium) alpha[1] = 1;
  double exponent = lithium ? 0.9 : 1.2;
  for (int i = 0; i < count; ++i, exponent *= 1.8)
    c.functions.push_back({"0  " + std::to_string(exponent) + "  0", "0 0 0"});
  c.occupations_alpha = joined(alpha);
  c.occupations_beta = joined(beta);
  c.coefficients_alpha = unit_rows(alpha);
  c.coefficients_beta = unit_rows(beta);
  c.points = 3000;
  return c;
}

// H2 at 1.4 bohr in typed functions exp(-R), one on each nucleus.
NumericCase typed_hydrogen(const std::string& method, const std::string& single_integral = "") {
  NumericCase c{method, '2', {{"EXP(-R)", "0 0 0"}, {"EXP(-R)", "0 0 1.4", 2}}, {"0 0 0 1", "0 0 1.4 1"}};
  c.occupations_alpha = c.occupations_beta = "1 0";
  c.coefficients_alpha = c.coefficients_beta = "0.7 0.7";
  c.single_integral = single_integral;
  c.points = 3000;
  return c;
}

// The same H2 in exponential functions for the Gaussian method.
NumericCase exponential_hydrogen(const std::string& method) {
  NumericCase c{method, '0', {{"0  1.24  0", "0 0 0"}, {"0  1.24  0", "0 0 1.4", 2}}, {"0 0 0 1", "0 0 1.4 1"}};
  c.occupations_alpha = c.occupations_beta = "1 0";
  c.coefficients_alpha = c.coefficients_beta = "0.7 0.7";
  c.gaussians = 3;
  return c;
}

// A report with its case number and timing numbers masked.
std::string comparable(const std::string& report) {
  static const std::regex case_number("CASO:[ 0-9]{3}");
  return std::regex_replace(timings_masked(report), case_number, "CASO:###");
}

// The summary file cut at each case's banner.
std::vector<std::string> summaries_of(const std::string& summary) {
  std::vector<std::string> parts;
  const std::string banner = "    PROGRAMA  *KALP*";
  for (std::size_t at = summary.find(banner); at != std::string::npos;) {
    const std::size_t next = summary.find(banner, at + 1);
    parts.push_back(summary.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return parts;
}

// Sampled before exact and back, a single integral among them, counts of
// functions, electrons and spins changing from case to case; "LEE" reads
// the integral file the case before it wrote.
TEST(SeveralCases, EachCaseReportsAsItDoesAlone) {
  const std::vector<NumericCase> cases = {
      atom("RND", 2),
      atom("ANL", 3, true),
      typed_hydrogen("HAL", "J 1 2 2 1"),
      exponential_hydrogen("GSS"),
      exponential_hydrogen("LEE"),
      atom("HAS", 3, true),
      atom("GSS", 1),
      typed_hydrogen("HAM"),
      atom("ANL", 2),
  };
  std::string all;
  for (const NumericCase& c : cases) all += numeric_case_lines(c);
  ScratchFolder together;
  write_bytes(together.data("todos.dat"), all);
  const EngineRun run = together.run({"todos"});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::vector<std::string> summaries = summaries_of(read_bytes(together.result("todos.MIN")));
  ASSERT_EQ(summaries.size(), cases.size());

  std::unique_ptr<ScratchFolder> previous;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    auto alone_folder = std::make_unique<ScratchFolder>();
    const ScratchFolder& alone = *alone_folder;
    if (cases[k].method == "LEE") write_bytes(alone.result("num.int"), read_bytes(previous->result("num.int")));
    write_bytes(alone.data("uno.dat"), numeric_case_lines(cases[k]));
    const EngineRun single = alone.run({"uno"});
    ASSERT_EQ(single.status, 0) << single.console;
    const std::string label = "case " + std::to_string(k + 1) + " (" + cases[k].method + ")";
    EXPECT_EQ(comparable(read_bytes(together.result(std::to_string(k + 1) + ".RES"))),
              comparable(read_bytes(alone.result("1.RES"))))
        << label;
    EXPECT_EQ(comparable(summaries[k]), comparable(read_bytes(alone.result("uno.MIN")))) << label;
    previous = std::move(alone_folder);
  }
}

}  // namespace
}  // namespace kalp
