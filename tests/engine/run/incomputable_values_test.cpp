// Values that a case's method cannot compute end the run with a message
// naming the case, the function or nucleus and the value, status 2, before
// any energy is printed; an energy that still leaves the arithmetic's range
// ends it the same way, never as a result.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/run/numeric_case_lines.h"
#include "tests/support/engine_process.h"

namespace kalp {
namespace {

using test_support::EngineRun;
using test_support::helium_case;
using test_support::numeric_case_lines;
using test_support::NumericCase;
using test_support::read_bytes;
using test_support::ScratchFolder;
using test_support::write_bytes;

const std::string radial_record = " CASO 1, REGISTRO \"VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))\": ";
const std::string nuclei_record = " CASO 1, REGISTRO \"COORDENADAS Y CARGA NUCLEARES:\": ";
const std::string beyond_a_double = " NO ADMITE ESTOS n Y a EN LA FUNCION 1: SUS POTENCIAS NO CABEN EN UN NUMERO REAL ";
const std::string origins_record = " CASO 1, REGISTRO \"ORIGENES DE LAS FUNCIONES DE BASE:\": ";

struct Row {
  std::string method;
  std::function<void(NumericCase&)> edit;  // of helium in one function
  std::string message;                     // a whole console line, after the blank free form puts first
};

void radial(NumericCase& c, const std::string& nab) { c.functions[0].radial = nab; }

std::vector<Row> rows() {
  std::vector<Row> all = {
      // Factorials beyond a double, ints beyond 32 bits, and a loop that
      // would not end.
      {"ANL", [](NumericCase& c) { radial(c, "171  1.6875  0"); },
       radial_record + "EL METODO ANL NO ADMITE n > 41 EN LA FUNCION 1 (171.0)"},
      {"ANL", [](NumericCase& c) { radial(c, "2147483648  1  0"); },
       radial_record + "EL METODO ANL NO ADMITE n > 41 EN LA FUNCION 1 (2147483648.0)"},
      {"ANL", [](NumericCase& c) { radial(c, "999999999  1  0"); },
       radial_record + "EL METODO ANL NO ADMITE n > 41 EN LA FUNCION 1 (999999999.0)"},
      // A lone electron needs no two-electron integral, whose factorials
      // are the larger.
      {"ANL",
       [](NumericCase& c) {
         radial(c, "84  1  0");
         c.occupations_beta = "0";
         c.coefficients_beta.clear();
       },
       radial_record + "EL METODO ANL NO ADMITE n > 83 EN LA FUNCION 1 (84.0)"},
      // Within the factorials, but its powers of a leave a double: refused
      // as read, where they once reached the energy's guard.
      {"ANL", [](NumericCase& c) { radial(c, "41  0.01  0"); },
       radial_record + "EL METODO ANL" + beyond_a_double + "(41.0 0.01)"},
      {"ANL",
       [](NumericCase& c) {
         radial(c, "83  0.01  0");
         c.occupations_beta = "0";
         c.coefficients_beta.clear();
       },
       radial_record + "EL METODO ANL" + beyond_a_double + "(83.0 0.01)"},
      {"GSS", [](NumericCase& c) { radial(c, "0  1e200  0"); },
       radial_record + "EL METODO GSS" + beyond_a_double + "(0.0 1.0E+200)"},
      {"HAM", [](NumericCase& c) { radial(c, "-1  1.6875  0"); },
       radial_record + "EL METODO HAM NO ADMITE n <= -1 EN LA FUNCION 1 (-1.0)"},
      // Squared within a double, but not its Gaussians' sums: the last
      // guard, naming the case.
      {"GSS", [](NumericCase& c) { radial(c, "0  1e80  0"); },
       " CASO 1: LA ENERGIA DE LA ITERACION 1 NO ES UN NUMERO FINITO (NaN)"},
      // Every energy of the iteration is finite, the repulsion of the nuclei
      // is not.
      {"GSS",
       [](NumericCase& c) {
         c.nuclei = {"1e-100 0 0 1e150", "-1e-100 0 0 1e150"};
       },
       " CASO 1: LA ENERGIA TOTAL (HF) NO ES UN NUMERO FINITO (Infinity)"},
      {"GSS", [](NumericCase& c) { c.functions[0].centre = "0 -1e155 0"; },
       origins_record + "LA FUNCION 1 ESTA TAN LEJOS QUE SUS DISTANCIAS NO SE PUEDEN CALCULAR (0.0 -1.0E+155 0.0)"},
      // The sampling methods refuse such a function as they normalise it.
      {"HAM", [](NumericCase& c) { radial(c, "400  1  0"); },
       " CASO 1: LA FUNCION 1 NO SE PUEDE NORMALIZAR, <1|1> = NaN"},
  };
  // A single integral once printed "El VALOR DE LA INTEGRAL ES: NaN" with
  // status 0; each is refused as read, or by the last guard on its value.
  const auto single = [](const std::string& nab, const std::string& request) {
    return [nab, request](NumericCase& c) {
      radial(c, nab);
      c.single_integral = request;
    };
  };
  const auto typed_single = [](const std::string& formula, const std::string& request) {
    return [formula, request](NumericCase& c) {
      c.polygon_count = '1';
      c.functions[0].radial = formula;
      c.single_integral = request;
    };
  };
  const std::vector<Row> singles = {
      {"GSS", single("0  1e-300  0", "S 1 1"), radial_record + "EL METODO GSS" + beyond_a_double + "(0.0 1.0E-300)"},
      {"GSS", single("0  1e300  0", "J 1 1 1 1"), radial_record + "EL METODO GSS" + beyond_a_double + "(0.0 1.0E+300)"},
      {"GSS", single("0  1e-200  0", "T 1 1"), radial_record + "EL METODO GSS" + beyond_a_double + "(0.0 1.0E-200)"},
      {"ANL", single("0  1e300  0", "T 1 1"), radial_record + "EL METODO ANL" + beyond_a_double + "(0.0 1.0E+300)"},
      {"ANL", single("0  1e-320  0", "J 1 1 1 1"),
       radial_record + "EL METODO ANL" + beyond_a_double + "(0.0 1.0E-320)"},
      {"GSS", single("0  1e80  0", "J 1 1 1 1"), " CASO 1: EL VALOR DE LA INTEGRAL NO ES UN NUMERO FINITO (NaN)"},
      {"HAS", typed_single("R^400*EXP(-R)", "S 1 1"), " CASO 1: LA FUNCION 1 NO SE PUEDE NORMALIZAR, <1|1> = Infinity"},
      {"HAS", typed_single("R^400*EXP(-R)", "J 1 1 1 1"),
       " CASO 1: LA FUNCION 1 NO SE PUEDE NORMALIZAR, <1|1> = Infinity"},
  };
  all.insert(all.end(), singles.begin(), singles.end());
  // Stops met deep in a method, where the case is not known, name it too.
  const std::vector<Row> named = {
      {"GSS", [](NumericCase& c) { radial(c, "9  1  0"); }, " CASO 1: NO HAY EXPANSION GAUSSIANA PARA ESE n"},
      {"ANL", [](NumericCase& c) { radial(c, "0  1  0.5"); },
       " CASO 1: LA FUNCION 1 NO ADMITE INTEGRACION ANALITICA: EXPONENTE b DISTINTO DE 0"},
      {"HAS",
       [](NumericCase& c) {
         c.polygon_count = '1';
         c.functions[0].radial = "R^2^3*EXP(-R)";
       },
       " CASO 1: ERROR EN LA FUNCION"},
  };
  all.insert(all.end(), named.begin(), named.end());
  // Typed functions the profile from 0 to 10 cannot hold once ran with
  // status 0: one wider than it, and ones that do not vanish.
  const std::string profile = " CASO 1: LA POLIGONAL (DE 0.0 A 10.0) DEJA FUERA UNA PARTE ";
  const std::string norm_of_1 = " DE LA NORMA DE LA FUNCION 1 (SE ADMITE HASTA 1.00E-02)";
  const std::vector<Row> beyond_profile = {
      {"HAS", typed_single("EXP(-0.3*R)", ""), profile + "6.20E-02" + norm_of_1},
      {"HAM", typed_single("R", ""), profile + "1.00E+00" + norm_of_1},
      {"HAL", typed_single("EXP(R)", ""), profile + "1.00E+00" + norm_of_1},
      {"RND", typed_single("EXP(-0.3*R)", "S 1 1"), profile + "6.20E-02" + norm_of_1},
  };
  all.insert(all.end(), beyond_profile.begin(), beyond_profile.end());
  for (const std::string method : {"HAS", "HAL", "HAM", "RND", "ANL", "GSS"}) {
    all.push_back({method, [](NumericCase& c) { radial(c, "0  1.6875  -0.3"); },
                   radial_record + "LA FUNCION 1 NO SE PUEDE NORMALIZAR CON b < 0 (-0.3)"});
    // A charge whose square leaves a double: the attraction once came out
    // as 0 by the sampling methods and as any number by GSS.
    all.push_back(
        {method, [](NumericCase& c) { c.nuclei = {"0 0 0 1.35e154"}; },
         nuclei_record + "LA CARGA DEL NUCLEO 1 ES TAN GRANDE QUE SU CUADRADO NO CABE EN UN NUMERO REAL (1.35E+154)"});
    all.push_back(
        {method, [](NumericCase& c) { c.nuclei = {"0 0 0 -1e200"}; },
         nuclei_record + "LA CARGA DEL NUCLEO 1 ES TAN GRANDE QUE SU CUADRADO NO CABE EN UN NUMERO REAL (-1.0E+200)"});
    all.push_back(
        {method, [](NumericCase& c) { c.nuclei = {"1e308 0 0 2"}; },
         nuclei_record + "EL NUCLEO 1 ESTA TAN LEJOS QUE SUS DISTANCIAS NO SE PUEDEN CALCULAR (1.0E+308 0.0 0.0)"});
  }
  return all;
}

TEST(IncomputableValues, EndTheRunWithAMessageAndNoEnergy) {
  for (const Row& row : rows()) {
    NumericCase data = helium_case(row.method, 1, 2000);
    row.edit(data);
    ScratchFolder folder;
    write_bytes(folder.data("mal.dat"), numeric_case_lines(data));
    const EngineRun run = folder.run({"mal"});
    EXPECT_EQ(run.status, 2) << row.message << "\n" << run.console;
    EXPECT_NE(run.console.find("\n " + row.message + "\n"), std::string::npos) << row.method << "\n" << run.console;
    EXPECT_EQ(run.console.find("ENERGIA HARTREE-FOCK"), std::string::npos) << row.message;
    EXPECT_EQ(run.console.find("VALOR DE LA INTEGRAL ES"), std::string::npos) << row.message;
    EXPECT_EQ(read_bytes(folder.result("mal.MIN")).find("VALOR="), std::string::npos) << row.message;
    EXPECT_EQ(read_bytes(folder.result("mal.RES")), "") << row.message;
  }
}

// A Gaussian count the data file could not give, read from an integral
// file: the stop names the file and its line, as a read error does.
TEST(IncomputableValues, AGaussianCountFromTheIntegralFileNamesItsLine) {
  ScratchFolder folder;
  write_bytes(folder.data("num.dat"), numeric_case_lines(helium_case("GSS", 2, 0)));
  ASSERT_EQ(folder.run({"num"}).status, 0);
  std::string file = read_bytes(folder.result("num.int"));
  const std::size_t status_end = file.find("\r\n", file.find("GSS"));
  ASSERT_EQ(file.substr(status_end - 5, 5), "    6");
  write_bytes(folder.result("num.int"), file.replace(status_end - 5, 5, "    0"));
  write_bytes(folder.data("lee.dat"), numeric_case_lines(helium_case("LEE", 2, 0)));
  const EngineRun run = folder.run({"lee"});
  EXPECT_EQ(run.status, 2) << run.console;
  EXPECT_NE(
      run.console.find(
          "\n  CASO 1, FICHERO \"RESULT/num.int\", LINEA 2: NUMERO DE GAUSSIANAS NO VALIDO PARA EL METODO GSS: 0\n"),
      std::string::npos)
      << run.console;
}

// The largest analytic power still computes: helium in one function
// r^41 exp(-r), against tools/reference/atomic_scf_reference.py helium_n41
// (exact integrals in 40 digits), to the 16 digits the console shows.
TEST(IncomputableValues, TheLargestAnalyticPowerStillComputes) {
  NumericCase data = helium_case("ANL", 1, 0);
  radial(data, "41  1  0");
  ScratchFolder folder;
  write_bytes(folder.data("n41.dat"), numeric_case_lines(data));
  const EngineRun run = folder.run({"n41"});
  ASSERT_EQ(run.status, 0) << run.console;
  const std::string caption = "ENERGIA HARTREE-FOCK =";
  const std::size_t at = run.console.find(caption);
  ASSERT_NE(at, std::string::npos) << run.console;
  EXPECT_NEAR(std::stod(run.console.substr(at + caption.size())), -6.0843869005372813755e-2, 1e-15);
}

}  // namespace
}  // namespace kalp
