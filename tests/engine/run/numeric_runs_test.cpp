// Whole runs of the kalp binary with the numerical methods: single integrals
// from the data file to the summary file, against closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::write_bytes;

struct SingleIntegralCase {
  std::string method;
  char polygon_count;  // '0': exponential functions; otherwise typed ones
  char letter;
  bool helium_like;  // one 1s function of exponent 27/16 about Z = 2
  double exact;
};

constexpr double R = 1.4;

// H2+ with 1s functions exp(-r) on both nuclei, or the helium-like atom.
std::string case_lines(const SingleIntegralCase& c) {
  test_support::NumericCase data{c.method, c.polygon_count};
  const bool typed = c.polygon_count != '0';
  if (c.helium_like) {
    data.functions = {{typed ? "EXP(-1.6875*R)" : "0  1.6875  0", "0 0 0"}};
    data.nuclei = {"0 0 0 2"};
    data.single_integral = std::string(1, c.letter) + " 1 1";
    data.occupations_alpha = data.occupations_beta = "1";
    data.coefficients_alpha = data.coefficients_beta = "1";
  } else {
    data.functions = {{typed ? "EXP(-R)" : "0  1  0", "0 0 0"}, {typed ? "exp(-1*r)" : "0  1  0", "0 0 1.4", 2}};
    data.nuclei = {"0 0 0 1", "0 0 1.4 1"};
    data.single_integral = std::string(1, c.letter) + " 1 2";
    data.occupations_alpha = "1 0";
    data.occupations_beta = "0 0";
    data.coefficients_alpha = "1 0";
  }
  return test_support::numeric_case_lines(data);
}

// Every method with every polygon count, each pair with another operator.
std::vector<SingleIntegralCase> cases() {
  const double e = std::exp(-R);
  const double S = e * (1 + R + R * R / 3);
  // <a|op|b> over normalised exp(-r) / sqrt(pi) a distance R apart; the
  // moment z about A is R/2 times the overlap; for the atom <V> = -Z zeta.
  const std::vector<std::pair<char, double>> pair_integrals = {{'S', S},
                                                               {'T', 0.5 * e * (1 + R - R * R / 3)},
                                                               {'V', -2 * e * (1 + R)},
                                                               {'Z', R / 2 * S}};
  const std::vector<std::string> methods = {"HAS", "HAL", "HAM", "RND"};
  std::vector<SingleIntegralCase> all;
  for (std::size_t m = 0; m < methods.size(); ++m) {
    for (std::size_t p = 0; p < 4; ++p) {
      const auto& [letter, exact] = pair_integrals[(m + p) % 4];
      all.push_back({methods[m], static_cast<char>('0' + p), letter, false, exact});
    }
    all.push_back({methods[m], static_cast<char>('0' + m), 'V', true, -2 * 1.6875});
  }
  return all;
}

TEST(NumericRuns, SingleIntegralsAgreeWithClosedFormsAndRepeatByteForByte) {
  std::string data;
  for (const SingleIntegralCase& c : cases()) data += case_lines(c);
  ScratchFolder first, second;
  write_bytes(first.data("una.dat"), data);
  write_bytes(second.data("una.dat"), data);
  const EngineRun run = first.run({"una"});
  ASSERT_EQ(run.status, 0) << run.console;
  ASSERT_EQ(second.run({"una"}).status, 0);
  for (const std::string name : {"una.MIN", "una.RES", "1.RES", "20.RES"})
    EXPECT_EQ(test_support::timings_masked(read_bytes(first.result(name))),
              test_support::timings_masked(read_bytes(second.result(name))))
        << name;

  const std::string summary = read_bytes(first.result("una.MIN"));
  const std::regex value_line(R"(VALOR=\s*(\S+)\s+ERROR=\s*(\S+))");
  std::vector<std::pair<double, double>> values;
  for (auto match = std::sregex_iterator(summary.begin(), summary.end(), value_line); match != std::sregex_iterator();
       ++match)
    values.emplace_back(std::stod((*match)[1].str()), std::stod((*match)[2].str()));
  const std::vector<SingleIntegralCase> expected = cases();
  ASSERT_EQ(values.size(), expected.size()) << summary;
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const SingleIntegralCase& c = expected[k];
    const auto& [value, error] = values[k];
    // The estimate can fall short of the true error at 4000 points
    // (tests/engine/integrals/numeric/qmc_one_electron_test.cpp).
    const double floor = c.method == "RND" ? 3e-2 : 5e-3;
    EXPECT_NEAR(value, c.exact, 5 * error + floor * std::max(1.0, std::fabs(c.exact)))
        << "case " << k + 1 << ": " << c.method << " polygons " << c.polygon_count << " " << c.letter;
    EXPECT_GT(error, 0.0) << "case " << k + 1;
  }
}

}  // namespace
}  // namespace kalp
