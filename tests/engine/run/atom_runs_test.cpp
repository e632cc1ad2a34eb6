// Whole runs of the kalp binary on atoms, from data files laid out as the
// generator writes them to the energies in the summary file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/engine/integrals/gaussian/gaussian_case_file.h"
#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"
#include "tests/support/integral_file_cut.h"
#include "tests/support/report_values.h"

namespace kalp {
namespace {

using test_support::count_of;
using test_support::crlf_lines;
using test_support::cut_after_two_electron_integral;
using test_support::EngineRun;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::total_dipole;
using test_support::values_after;
using test_support::write_bytes;

const std::filesystem::path fixtures = std::filesystem::path(PROJECT_SOURCE_DIR) / "tests" / "fixtures";
const std::filesystem::path examples = std::filesystem::path(PROJECT_SOURCE_DIR) / "examples";

EngineRun run_fixture(const ScratchFolder& folder, const std::filesystem::path& data, const std::string& name) {
  write_bytes(folder.data(name + ".dat"), read_bytes(data));
  return folder.run({name});
}

// One 1s function of exponent z: E(z) = z² - 27z/8 exactly (the variational
// helium of every textbook), and the virial ratio is 2 at z = 27/16.
TEST(AtomRuns, HeliumWithOneFunctionFollowsTheVariationalFormula) {
  ScratchFolder folder;
  const EngineRun run = run_fixture(folder, fixtures / "helio_z.dat", "heliz");
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("heliz.MIN"));
  const std::vector<double> totals = values_after(summary, "ENERGIA TOTAL (HF) =");
  const std::vector<double> exponents = {1.0, 1.5, 1.6875, 2.0, 2.5};
  ASSERT_EQ(totals.size(), exponents.size()) << summary;
  for (std::size_t k = 0; k < exponents.size(); ++k) {
    const double z = exponents[k];
    EXPECT_NEAR(totals[k], z * z - 27.0 * z / 8.0, 0.6e-7) << "z = " << z;  // printed with 7 decimals
  }
  const std::string third_case = read_bytes(folder.result("3.RES"));
  EXPECT_EQ(values_after(third_case, "-<V>/<T> =").at(0), 2.0);

  const std::string all_cases = read_bytes(folder.result("heliz.RES"));
  EXPECT_EQ(count_of(all_cases, "CASO:"), 5u);
  EXPECT_TRUE(std::filesystem::exists(folder.result("5.RES")));
}

// Clementi and Roetti's five-function helium basis: their published Hartree-
// Fock energy is -2.8616799.
TEST(AtomRuns, ClementiRoettiHeliumGivesThePublishedEnergy) {
  ScratchFolder folder;
  const EngineRun run = run_fixture(folder, examples / "helio_clementi.dat", "cr");
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string summary = read_bytes(folder.result("cr.MIN"));
  EXPECT_EQ(values_after(summary, "ENERGIA TOTAL (HF) =").at(0), -2.8616799);
  EXPECT_NE(run.console.find("ENERGIA HARTREE-FOCK =  -2.86167990005"), std::string::npos) << run.console;
  EXPECT_NE(summary.find("ENERGIA DE CORRELACION (MP2) ="), std::string::npos);
}

// Neon in 74 Slater functions (14 s, 10 p, 6 d exponents, each set
// geometric) lies just above the published numerical Hartree-Fock limit of
// neon, -128.5470981, within the microhartree a basis this size reaches.
// Its overlap has eigenvalues below 1e-8: with standard input at its end
// the question takes its safe answer and the run goes on.
TEST(AtomRuns, NeonIn74FunctionsComesWithinAMicrohartreeOfTheHartreeFockLimit) {
  ScratchFolder folder;
  const EngineRun run = run_fixture(folder, examples / "ne74.dat", "ne74");
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_NE(run.console.find("FIN DE LA ENTRADA: SE CONTINUA EL CALCULO"), std::string::npos) << run.console;
  const std::string digits = "ENERGIA HARTREE-FOCK =";
  const std::size_t at = run.console.find(digits);
  ASSERT_NE(at, std::string::npos) << run.console;
  const double energy = std::stod(run.console.substr(at + digits.size()));
  constexpr double limit = -128.5470981;
  EXPECT_GT(energy, limit);
  EXPECT_LT(energy - limit, 1e-6);
}

// The first case computes and checkpoints its integrals; the second reads
// them back with "LEE" and reaches the same energies.
TEST(AtomRuns, ReadsBackTheIntegralFileOfAnEarlierCase) {
  ScratchFolder folder;
  const EngineRun run = run_fixture(folder, fixtures / "helio_lee.dat", "lee");
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string integral_file = read_bytes(folder.result("cr.int"));
  EXPECT_EQ(integral_file.substr(0, integral_file.find("\r\n", integral_file.find("\r\n") + 2) + 2),
            "  CLASES DE MATRICES INCLUIDAS,NUMINT Y CLASMON:\r\n  4         120  ANL\r\n");
  const std::string summary = read_bytes(folder.result("lee.MIN"));
  const std::vector<double> totals = values_after(summary, "ENERGIA TOTAL (HF) =");
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0], totals[1]);
  EXPECT_EQ(count_of(summary, "PROCEDIMIENTO:  ANL"), 2u) << "the read-back case shows the method that made the file";
}

// An integral file cut after 37 of its 120 two-electron integrals, as a run
// stopped in its two-electron phase leaves it: "LEE" resumes the analytic
// phase after the 37th and reaches the energy of the uninterrupted run.
TEST(AtomRuns, ResumesAnInterruptedTwoElectronPhase) {
  ScratchFolder folder;
  ASSERT_EQ(run_fixture(folder, examples / "helio_clementi.dat", "cr").status, 0);
  const double uninterrupted = values_after(read_bytes(folder.result("cr.MIN")), "ENERGIA TOTAL (HF) =").at(0);

  const std::string complete = read_bytes(folder.result("cr.int"));
  ASSERT_EQ(crlf_lines(complete)[1], "  4         120  ANL");
  write_bytes(folder.result("cr.int"), cut_after_two_electron_integral(complete, 37));

  const EngineRun run = run_fixture(folder, fixtures / "helio_clementi_lee.dat", "lee");
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(values_after(read_bytes(folder.result("lee.MIN")), "ENERGIA TOTAL (HF) =").at(0), uninterrupted);
  EXPECT_EQ(crlf_lines(read_bytes(folder.result("cr.int")))[1], "  4         120  ANL") << "the file is complete again";
}

TEST(AtomRuns, ReadingAMissingIntegralFileCreatesNothing) {
  ScratchFolder folder;
  const EngineRun run = run_fixture(folder, fixtures / "helio_clementi_lee.dat", "lee");
  EXPECT_EQ(run.status, 1) << run.console;
  EXPECT_NE(run.console.find("NO SE PUEDE ABRIR EL FICHERO \"RESULT/cr.int\""), std::string::npos) << run.console;
  EXPECT_FALSE(std::filesystem::exists(folder.result("cr.int")));
}

// Convergence on screen, answered through standard input: OMG = 1 iterates
// in the standard way, OMG = 0 ends the iteration.
TEST(AtomRuns, ConvergenceOnScreenTakesTheFactorsTypedOnTheConsole) {
  std::string data = read_bytes(examples / "helio_clementi.dat");
  data.replace(data.find("  ANL  1  MP2\r\n  CRITERIOS DE CONVERGENCIA:\r\n  1E-11  0  0\r\n"), 66, "  ANL  0  HF\r\n");
  ScratchFolder folder;
  write_bytes(folder.data("omg.dat"), data);
  const EngineRun run = folder.run({"omg"}, "1\n1\n0\n");
  ASSERT_EQ(run.status, 0) << run.console;
  EXPECT_EQ(count_of(run.console, "  elegir un factor de suavizado (0<OMG<1)"), 3u);
  EXPECT_EQ(count_of(run.console, "   si OMG=1  se itera de manera ESTANDAR"), 3u);
  EXPECT_EQ(count_of(run.console, "  si OMG=0  CONCLUYE el proceso iterativo"), 3u);
  EXPECT_NE(run.console.find("C(I,J) ITER.   2   C(I,J) ITER.   3"), std::string::npos) << run.console;
  EXPECT_EQ(run.console.find("ITER.   4"), std::string::npos);
}

// The same function twice makes the overlap singular: the engine asks
// whether to go on; "N" ends the run with status 3, the end of input goes on.
TEST(AtomRuns, SingularOverlapAsksWhetherToContinue) {
  struct Row {
    std::string input;
    int status;
    std::string said;
  };
  for (const Row& row : {Row{"N\n", 3, " CALCULO INTERRUMPIDO POR EL USUARIO"},
                         Row{"", 0, "  FIN DE LA ENTRADA: SE CONTINUA EL CALCULO"}}) {
    ScratchFolder folder;
    write_bytes(folder.data("doble.dat"), read_bytes(fixtures / "helio_base_repetida.dat"));
    const EngineRun run = folder.run({"doble"}, row.input);
    EXPECT_EQ(run.status, row.status) << run.console;
    EXPECT_NE(run.console.find("  CONTINUAR EL CALCULO? (S/N)\n" + row.said), std::string::npos) << run.console;
    // A run that goes on carries the warning in the case file and the summary.
    if (row.status != 0) continue;
    const std::string warning = "\r\n ATENCION: LA MATRIZ DE SOLAPAMIENTO\r\n TIENE VALORES PROPIOS ";
    EXPECT_NE(read_bytes(folder.result("1.RES")).find(warning), std::string::npos);
    EXPECT_NE(read_bytes(folder.result("doble.MIN")).find(warning), std::string::npos);
  }
}

TEST(AtomRuns, SingleIntegralGoesToTheSummaryOnly) {
  ScratchFolder folder;
  const EngineRun run = run_fixture(folder, fixtures / "helio_una_integral.dat", "una");
  ASSERT_EQ(run.status, 0) << run.console;
  // (1s1s|1s1s) = 5z/8 for z = 1.6875.
  EXPECT_NE(run.console.find("El VALOR DE LA INTEGRAL ES:\n                   1.0546875"), std::string::npos)
      << run.console;
  const std::string case_file = read_bytes(folder.result("1.RES"));
  EXPECT_EQ(case_file.find("PROCEDIMIENTO"), std::string::npos);
  EXPECT_EQ(count_of(case_file, "\r\n"), 5u) << "only the two timing lines and the rule:\n" << case_file;
  EXPECT_NE(read_bytes(folder.result("una.MIN")).find("CASO:  1"), std::string::npos);
}

// The letter of a single integral reaches the summary as the data file gives
// it, and either case names the same integral: for one 1s function of
// exponent z, <1|T|1> = z²/2 and (11|11) = 5z/8.
TEST(AtomRuns, SingleIntegralLetterIsShownAsGiven) {
  const std::string fixture = read_bytes(fixtures / "helio_una_integral.dat");
  const std::string request = "  J\r\n   1           1             1             1 \r\n";
  ASSERT_NE(fixture.find(request), std::string::npos);
  struct Row {
    std::string request;
    char letter;
    double value;
  };
  const double z = 1.6875;
  for (const Row& row : {Row{"  t\r\n 1 1\r\n", 't', z * z / 2}, Row{"  T\r\n 1 1\r\n", 'T', z * z / 2},
                         Row{"  j\r\n 1 1 1 1\r\n", 'j', 5 * z / 8}, Row{"  v\r\n 1 1\r\n", 'v', -2 * z}}) {
    std::string data = fixture;
    data.replace(data.find(request), request.size(), row.request);
    ScratchFolder folder;
    write_bytes(folder.data("una.dat"), data);
    const EngineRun run = folder.run({"una"});
    ASSERT_EQ(run.status, 0) << row.letter << "\n" << run.console;
    const std::string summary = read_bytes(folder.result("una.MIN"));
    EXPECT_NE(summary.find(std::string("     TIPO DE INTEGRAL:  ") + row.letter + "\r\n"), std::string::npos)
        << row.letter << "\n"
        << summary;
    ASSERT_EQ(values_after(summary, "VALOR=").size(), 1u) << summary;
    EXPECT_NEAR(values_after(summary, "VALOR=")[0], row.value, 1e-9) << row.letter;  // G18.10
  }
}

// A case that fails leaves the cases before it complete in the run result
// file, and nothing of its own.
TEST(AtomRuns, EarlierCasesStayWhenALaterCaseFails) {
  const std::string cases = read_bytes(fixtures / "varios.dat");
  const std::size_t second = cases.find("\r\n\r\n") + 2;
  std::string gaussian_case = cases.substr(second, cases.find("\r\n\r\n", second) + 2 - second);
  // A function without its Slater exponent: stopped once the case file is open.
  const std::size_t first_function = gaussian_case.find("0           1.24          0");
  gaussian_case.replace(first_function, 26, "0           0             1");
  ScratchFolder folder;
  write_bytes(folder.data("dos.dat"), read_bytes(examples / "helio.dat") + gaussian_case);
  const EngineRun run = folder.run({"dos"});
  EXPECT_EQ(run.status, 2) << run.console;
  const std::string all_cases = read_bytes(folder.result("dos.RES"));
  const std::string first_case = read_bytes(folder.result("1.RES"));
  EXPECT_EQ(count_of(all_cases, "\r\n"), count_of(first_case, "\r\n"));
  EXPECT_EQ(count_of(all_cases, "CASO:"), 1u);
  EXPECT_NE(all_cases.find("TIEMPO EMPLEADO EN EL CALCULO SCF:"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder.result("2.RES")));
}

// Neon's 1s and 2s, four electrons, and one p function of each code in a
// field along each axis: the p function is polarised into by the field along
// its own axis alone, and both methods say so with the same energy and
// dipole. The analytic method once took code 1 for y and code 2 for x.
TEST(AtomRuns, AnAtomInAFieldHasTheSameEnergyAndDipoleByEitherMethod) {
  test_support::DataCase atom{.nuclei = {{{0, 0, 0}, 10.0}}, .alpha = {1, 1, 0}, .beta = {1, 1, 0}};
  atom.method = "ANL";
  const test_support::DataCase field_free = [&] {
    test_support::DataCase c = atom;
    c.functions = {{0, 9.64, 0, 0, {0, 0, 0}, 1}, {1, 2.88, 0, 0, {0, 0, 0}, 1}, {1, 2.88, 0, 1, {0, 0, 0}, 1}};
    return c;
  }();
  std::string data = test_support::data_case_text(field_free);
  for (int code = 1; code <= 3; ++code)
    for (std::size_t axis = 0; axis < 3; ++axis)
      for (const char* method : {"ANL", "GSS"}) {
        test_support::DataCase c = field_free;
        c.functions[2].angular_code = code;
        c.method = method;
        c.gaussians = 23;  // the 2p table's largest count
        c.field[axis] = 0.05;
        data += test_support::data_case_text(c);
      }
  ScratchFolder folder;
  write_bytes(folder.data("campo.dat"), data);
  const EngineRun run = folder.run({"campo"});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::vector<double> energies = values_after(read_bytes(folder.result("campo.MIN")), "ENERGIA TOTAL (HF) =");
  ASSERT_EQ(energies.size(), 19u);
  int case_number = 1;
  for (int code = 1; code <= 3; ++code)
    for (std::size_t axis = 0; axis < 3; ++axis) {
      case_number += 2;
      const std::string label = "code " + std::to_string(code) + ", field along " + "xyz"[axis];
      const double analytic = energies[static_cast<std::size_t>(case_number - 2)];
      const double gaussian = energies[static_cast<std::size_t>(case_number - 1)];
      const std::vector<double> analytic_dipole =
          total_dipole(read_bytes(folder.result(std::to_string(case_number - 1) + ".RES")));
      const std::vector<double> gaussian_dipole =
          total_dipole(read_bytes(folder.result(std::to_string(case_number) + ".RES")));
      ASSERT_EQ(analytic_dipole.size(), 3u) << label;
      ASSERT_EQ(gaussian_dipole.size(), 3u) << label;
      // 23 Gaussians stand for these functions to 3e-7 in the energy; the
      // dipoles agree in every printed digit.
      EXPECT_NEAR(analytic, gaussian, 1e-6) << label;
      for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(analytic_dipole[c], gaussian_dipole[c], 1e-7) << label;
      if (static_cast<std::size_t>(code - 1) == axis) {
        EXPECT_LT(analytic, energies[0] - 5e-4) << label;
        EXPECT_LT(analytic_dipole[axis], -0.03) << label;
      } else {
        EXPECT_EQ(analytic, energies[0]) << label;
        EXPECT_EQ(analytic_dipole, (std::vector<double>{0, 0, 0})) << label;
      }
    }
}

// The analytic method computes one atom with every function on its nucleus;
// any other case runs by Gaussians, its reports naming that method and the
// console saying why, in one line.
TEST(AtomRuns, AnAnalyticCaseThatIsNoSingleAtomRunsByGaussiansAndSaysSo) {
  struct Row {
    const char* what;
    void (*change)(test_support::NumericCase&);
    bool single_atom;
  };
  const Row rows[] = {
      {"one atom", [](test_support::NumericCase&) {}, true},
      {"a function moved off the nucleus", [](test_support::NumericCase& c) { c.functions[1].centre = "0 0 0.001"; },
       false},
      {"a second nucleus", [](test_support::NumericCase& c) { c.nuclei.push_back("0 0 1.4 1"); }, false},
  };
  const std::string said = " CASO 1: ANL CALCULA UN SOLO ATOMO CON SUS FUNCIONES EN EL NUCLEO; SE CALCULA CON GSS 18\n";
  for (const Row& row : rows) {
    test_support::NumericCase helium = test_support::helium_case("ANL", 2, 0);
    row.change(helium);
    ScratchFolder folder;
    write_bytes(folder.data("anl.dat"), test_support::numeric_case_lines(helium));
    const EngineRun run = folder.run({"anl"});
    ASSERT_EQ(run.status, 0) << row.what << "\n" << run.console;
    const std::string summary = read_bytes(folder.result("anl.MIN"));
    EXPECT_EQ(count_of(summary, row.single_atom ? "PROCEDIMIENTO:  ANL" : "PROCEDIMIENTO:  GSS  18"), 1u)
        << row.what << "\n"
        << summary;
    EXPECT_EQ(count_of(run.console, said), row.single_atom ? 0u : 1u) << row.what << "\n" << run.console;
  }
}

}  // namespace
}  // namespace kalp
