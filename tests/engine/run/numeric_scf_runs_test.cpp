// Whole cases of the numerical methods through kalp, from the data file to
// the SCF energy, on one thread and on several.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/report_values.h"
#include "tests/support/integral_file_cut.h"

namespace kalp {
namespace {

using test_support::crlf_lines;
using test_support::cut_after_two_electron_integral;
using test_support::EngineRun;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::values_after;
using test_support::write_bytes;

const std::vector<std::string> methods = {"HAS", "HAL", "HAM", "RND"};

// Helium with one 1s function of exponent 27/16: E = z^2 - 27 z / 8.
NumericCase helium(const std::string& method) {
  NumericCase c{method, '0', {{"0  1.6875  0", "0 0 0"}}, {"0 0 0 2"}};
  c.occupations_alpha = c.occupations_beta = c.coefficients_alpha = c.coefficients_beta = "1";
  c.points = 20000;
  return c;
}

// H2 at R = 1.4 with 1s functions exp(-r) on both nuclei.
NumericCase hydrogen(const std::string& method) {
  NumericCase c{method, '1', {{"EXP(-R)", "0 0 0"}, {"EXP(-R)", "0 0 1.4", 2}}, {"0 0 0 1", "0 0 1.4 1"}};
  c.occupations_alpha = c.occupations_beta = "1 0";
  c.coefficients_alpha = c.coefficients_beta = "0.7 0.7";
  c.points = 20000;
  return c;
}

EngineRun run_on_threads(const ScratchFolder& folder, const std::string& data, const char* threads) {
  write_bytes(folder.data("num.dat"), data);
  setenv("KALP_THREADS", threads, 1);
  EngineRun run = folder.run({"num"});
  unsetenv("KALP_THREADS");
  return run;
}

// The error estimates of one case's console, by the line's label.
struct CaseErrors {
  std::map<std::string, double> one_electron;  // "1H2" for <1|H|2>, "1S2" for <1|2>, ...
  std::map<std::string, double> two_electron;  // "1 1 | 1 2", ...
};

std::vector<CaseErrors> errors_by_case(const std::string& console) {
  std::vector<CaseErrors> cases;
  const std::regex line(
      R"((CONSTANTES DE NORMALIZACION)|<\s*(\d) \|([TVH]?)\|?\s*(\d) > =\s*\S+\s+\(\s*(\S+) \)|\( (\d) (\d) \| (\d) (\d) \) =\s*\S+\s+\(\s*(\S+) \))");
  for (auto m = std::sregex_iterator(console.begin(), console.end(), line); m != std::sregex_iterator(); ++m) {
    if ((*m)[1].matched) {
      cases.emplace_back();
    } else if ((*m)[2].matched) {
      const std::string op = (*m)[3].matched && (*m)[3].length() > 0 ? (*m)[3].str() : "S";
      cases.back().one_electron[(*m)[2].str() + op + (*m)[4].str()] = std::stod((*m)[5].str());
    } else {
      cases.back().two_electron[(*m)[6].str() + " " + (*m)[7].str() + " | " + (*m)[8].str() + " " + (*m)[9].str()] =
          std::stod((*m)[10].str());
    }
  }
  return cases;
}

// Each method on helium and on H2, against their exact energies on these
// bases: within three times the error their integrals' estimates carry
// into the energy, and a floor for estimates that fall short at 4000
// points. The output is the same byte for byte on one and on three threads.
TEST(NumericScfRuns, HeliumAndHydrogenReachTheirEnergiesOnAnyThreadCount) {
  std::string data;
  for (const std::string& method : methods) data += numeric_case_lines(helium(method));
  for (const std::string& method : methods) data += numeric_case_lines(hydrogen(method));
  ScratchFolder serial, parallel;
  const EngineRun one = run_on_threads(serial, data, "1");
  ASSERT_EQ(one.status, 0) << one.console;
  const EngineRun three = run_on_threads(parallel, data, "3");
  ASSERT_EQ(three.status, 0) << three.console;
  EXPECT_EQ(test_support::timings_masked(one.console), test_support::timings_masked(three.console));
  for (const std::string name : {"num.MIN", "num.RES", "1.RES", "8.RES", "num.int"})
    EXPECT_EQ(test_support::timings_masked(read_bytes(serial.result(name))),
              test_support::timings_masked(read_bytes(parallel.result(name))))
        << name;

  const std::vector<double> energies = values_after(read_bytes(serial.result("num.MIN")), "ENERGIA TOTAL (HF) =");
  const std::vector<CaseErrors> errors = errors_by_case(one.console);
  ASSERT_EQ(energies.size(), 8u);
  ASSERT_EQ(errors.size(), 8u);
  for (std::size_t m = 0; m < methods.size(); ++m) {
    const double floor = methods[m] == "RND" ? 4e-2 : 1e-2;
    // Helium: E = 2 <H> + (11|11).
    const CaseErrors& he = errors[m];
    const double he_error = 2 * he.one_electron.at("1H1") + he.two_electron.at("1 1 | 1 1");
    EXPECT_NEAR(energies[m], 1.6875 * 1.6875 - 27 * 1.6875 / 8, 3 * he_error + floor) << methods[m];

    // H2: the orbital is (a + b) / sqrt(2 (1 + S)), so
    // E = (H11 + H22 + 2 H12) / (1 + S) + sum over all (pq|rs) / (4 (1 + S)^2) + 1/R,
    // with (11|11) = 5/8, (11|22) = 0.503520932943977, (11|12) = 0.425882661105071,
    // (12|12) = 0.323291141553073 (closed forms over 1s functions, mpmath), E = -1.09094213967145.
    const CaseErrors& h2 = errors[4 + m];
    const double S = 0.752942729901705;
    const auto& e1 = h2.one_electron;
    const auto& e2 = h2.two_electron;
    const double h2_error = (e1.at("1H1") + e1.at("2H2") + 2 * e1.at("1H2")) / (1 + S) +
                            (e2.at("1 1 | 1 1") + e2.at("2 2 | 2 2") + 2 * e2.at("2 2 | 1 1") + 4 * e2.at("1 2 | 1 2") +
                             4 * e2.at("1 2 | 1 1") + 4 * e2.at("2 2 | 1 2")) /
                                (4 * (1 + S) * (1 + S)) +
                            e1.at("1S2");  // dE/dS is about -1
    EXPECT_NEAR(energies[4 + m], -1.09094213967145, 3 * h2_error + floor) << methods[m] << " H2";
  }
}

// Every sampled method on helium in two exponential functions and on H2
// in typed functions with all three profiles, a few stretches of points
// each, every case writing an integral file of its own: every file the
// runs leave is the same bytes on one, two and eight threads.
TEST(NumericScfRuns, ResultAndIntegralFilesAreTheSameBytesOnOneTwoAndEightThreads) {
  std::string data;
  for (const std::string& method : methods) {
    NumericCase he{method, '0', {{"0  1.45  0", "0 0 0"}, {"0  2.91  0", "0 0 0"}}, {"0 0 0 2"}};
    he.occupations_alpha = he.occupations_beta = he.coefficients_alpha = he.coefficients_beta = "1 0";
    NumericCase h2 = hydrogen(method);
    h2.polygon_count = '3';
    for (NumericCase* c : {&he, &h2}) {
      c->points = 6000;
      data += std::regex_replace(numeric_case_lines(*c), std::regex("num\\.int"),
                                 method + (c == &he ? "_he" : "_h2") + ".int");
    }
  }
  ScratchFolder one;
  ASSERT_EQ(run_on_threads(one, data, "1").status, 0);
  std::vector<std::filesystem::path> results;
  for (const auto& entry : std::filesystem::directory_iterator(one.result("")))
    results.push_back(entry.path().filename());
  ASSERT_EQ(results.size(), 2u + 8u + 8u) << "summary, report, a file per case and an integral file per case";
  for (const char* threads : {"2", "8"}) {
    ScratchFolder more;
    const EngineRun run = run_on_threads(more, data, threads);
    ASSERT_EQ(run.status, 0) << run.console;
    for (const std::filesystem::path& name : results)
      EXPECT_EQ(test_support::timings_masked(read_bytes(more.result(name.string()))),
                test_support::timings_masked(read_bytes(one.result(name.string()))))
          << name << " on " << threads << " threads";
  }
}

// An integral file cut after 2 of the 6 two-electron integrals of helium
// in a basis of two 1s functions, as a run stopped in its two-electron
// phase leaves it: "LEE" samples the last four alone and reaches the
// energy of the uninterrupted run to the digits the file keeps.
TEST(NumericScfRuns, ResumedTwoElectronPhaseComputesWhatFollowsTheCounter) {
  NumericCase c{"HAS", '0', {{"0  1.45  0", "0 0 0"}, {"0  2.91  0", "0 0 0"}}, {"0 0 0 2"}};
  c.occupations_alpha = c.occupations_beta = "1 0";
  c.coefficients_alpha = c.coefficients_beta = "1 0";
  ScratchFolder folder;
  write_bytes(folder.data("num.dat"), numeric_case_lines(c));
  ASSERT_EQ(folder.run({"num"}).status, 0);
  const double uninterrupted = values_after(read_bytes(folder.result("num.MIN")), "ENERGIA TOTAL (HF) =").at(0);

  const std::string complete = read_bytes(folder.result("num.int"));
  ASSERT_EQ(crlf_lines(complete)[1], "  4           6  HAS");
  write_bytes(folder.result("num.int"), cut_after_two_electron_integral(complete, 2));

  c.method = "LEE";
  write_bytes(folder.data("lee.dat"), numeric_case_lines(c));
  const EngineRun resumed = folder.run({"lee"});
  ASSERT_EQ(resumed.status, 0) << resumed.console;
  std::size_t sampled = 0;
  for (std::size_t at = 0; (at = resumed.console.find("TRABAJO REALIZADO", at)) != std::string::npos; ++at) ++sampled;
  EXPECT_EQ(sampled, 4u) << resumed.console;
  EXPECT_NEAR(values_after(read_bytes(folder.result("lee.MIN")), "ENERGIA TOTAL (HF) =").at(0), uninterrupted, 1e-9);
  EXPECT_EQ(crlf_lines(read_bytes(folder.result("num.int")))[1], "  4           6  HAS")
      << "the file is complete again";
}

}  // namespace
}  // namespace kalp
