#pragma once
// Data-file lines of numerical cases, laid out as the generator writes them.
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

struct NumericCaseFunction {
  std::string radial;    // "n a b" for exponential functions, a formula for typed ones
  std::string centre;    // "x y z"
  int nucleus = 1;       // the nucleus it sits on
  int angular_code = 0;  // S 0, Px 1, ... (the engine's angular codes)
};

struct NumericCase {
  std::string method;        // "HAS", "HAL", "HAM", "RND", "ANL", "GSS", or "LEE" to read num.int back
  char polygon_count = '0';  // '0': exponential functions; otherwise typed ones
  std::vector<NumericCaseFunction> functions;
  std::vector<std::string> nuclei;  // "x y z charge"
  std::array<double, 3> field{};    // the external field's coefficients
  std::string single_integral;      // "" for a whole case, else the letter and its indices, "J 1 1 2 2"
  std::string occupations_alpha, occupations_beta, coefficients_alpha, coefficients_beta;
  long points = 4000;
  int gaussians = 6;  // written for "GSS" only, as the generator does
};

// Helium over even-tempered s functions; the occupied one starts as the
// middle function.
inline NumericCase helium_case(const std::string& method, int functions, long points) {
  NumericCase c;
  c.method = method;
  c.nuclei = {"0 0 0 2"};
  c.points = points;
  double exponent = 0.2;
  for (int i = 0; i < functions; ++i, exponent *= 1.45) {
    c.functions.push_back({"0  " + std::to_string(exponent) + "  0", "0 0 0"});
    const std::string occupied = i == functions / 2 ? "1 " : "0 ";
    c.occupations_alpha += i == 0 ? "1 " : "0 ";
    c.coefficients_alpha += occupied;
  }
  c.occupations_beta = c.occupations_alpha;
  c.coefficients_beta = c.coefficients_alpha;
  return c;
}

// Clementi and Roetti's five-function helium basis, whose published
// Hartree-Fock energy is clementi_roetti_helium_energy.
inline NumericCase clementi_roetti_helium(const std::string& method, long points = 4000) {
  NumericCase c{method, '0', {}, {"0 0 0 2"}};
  for (const char* exponent : {"1.41714", "2.37682", "4.39628", "6.52699", "7.94252"})
    c.functions.push_back({std::string("0  ") + exponent + "  0", "0 0 0"});
  c.occupations_alpha = c.occupations_beta = "1 0 0 0 0";
  c.coefficients_alpha = c.coefficients_beta = "1 0 0 0 0";
  c.points = points;
  return c;
}
inline constexpr double clementi_roetti_helium_energy = -2.8616799;

// The field as "x y z", each coefficient in its shortest form.
inline std::string field_values(const std::array<double, 3>& field) {
  std::ostringstream out;
  out << field[0] << ' ' << field[1] << ' ' << field[2];
  return out.str();
}

// The case preceded by its empty separating line.
inline std::string numeric_case_lines(const NumericCase& c) {
  const bool typed = c.polygon_count != '0';
  std::ostringstream out;
  auto line = [&out](const std::string& text) { out << text << "\r\n"; };
  line("");
  line("  TIPO DE INTEGRACION Y DE SCF:");
  line("  " + c.method + "  1  HF");
  line("  CRITERIOS DE CONVERGENCIA:");
  line("  1E-10  0  0");
  line("  NOMBRE DEL FICHERO DE INTEGRALES:");
  line("  num.int");
  line("  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:");
  line("  " + std::to_string(c.nuclei.size()) + "  " + std::to_string(c.functions.size()));
  line("  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS");
  line(typed ? "  G" : "  E");
  line(typed ? "  FUNCIONES DE BASE:" : "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))");
  std::string angular;
  for (const NumericCaseFunction& f : c.functions) {
    line("  " + f.radial);
    const std::string code = std::to_string(f.angular_code);
    angular += std::string(6 - code.size(), ' ') + code;
  }
  line("  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):");
  line(angular);
  if (c.method == "GSS") {
    line("  N\xBA DE GAUSSIANAS PARA EL DESARROLLO:");
    line("  " + std::to_string(c.gaussians));
  }
  line("  CALCULAR UNA SOLA INTEGRAL:");
  line(c.single_integral.empty() ? "  N" : "  S");
  if (!c.single_integral.empty()) {
    line("  TIPO E INTEGRAL A CALCULAR");
    line("  " + c.single_integral.substr(0, 1));
    line("  " + c.single_integral.substr(2));
  }
  if (typed) {
    line("  NUMERO DE POLIGONALES A UTILIZAR:");
    line(std::string("  ") + c.polygon_count);
    line("  INICIO FIN Y NUMERO DE VERTICES DE LA POLIGONAL:");
    line("  0         10           51 ");
  }
  line("  UTILIZAR FUNCIONES RECORTADAS:");
  line("   0 ");
  line("  COORDENADAS Y CARGA NUCLEARES:");
  for (const std::string& nucleus : c.nuclei) line("  " + nucleus);
  line("  COEFICIENTES DEL POTENCIAL EXTERNO:");
  line(c.field == std::array<double, 3>{} ? "  0         0         0" : "  " + field_values(c.field));
  line("  ORIGENES DE LAS FUNCIONES DE BASE:");
  for (const NumericCaseFunction& f : c.functions) line("  " + f.centre + "  " + std::to_string(f.nucleus));
  line("  NUMEROS DE OCUPACION ALFA:");
  line("  " + c.occupations_alpha);
  line("  NUMEROS DE OCUPACION BETA:");
  line("  " + c.occupations_beta);
  if (!c.coefficients_alpha.empty()) {
    line("  COEFICIENTES INICIALES (ALFA):");
    line("  " + c.coefficients_alpha);
  }
  if (!c.coefficients_beta.empty()) {
    line("  COEFICIENTES INICIALES (BETA):");
    line("  " + c.coefficients_beta);
  }
  // The integral file holds the points; ANL and GSS take none.
  if (c.method == "LEE" || c.method == "ANL" || c.method == "GSS") return out.str();
  line("  NUMERO DE PUNTOS DE LA INTEGRACION:");
  const bool seeded = c.method == "HAS" || c.method == "RND";
  line("  " + std::to_string(c.points) + (seeded ? "  3" : ""));
  return out.str();
}

}  // namespace test_support
