/*
 * Writes a DataCase as the text of one case record: each section caption is followed by its
 * values, so several records can be joined into one data file. The defaults give method GSS,
 * treatment HF, three Gaussians and no single integral.
 */
#pragma once
// Data files of exponential-function cases laid out as the generator writes
// them, for whole runs of the engine.
#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// One basis function r^n exp(-a r - b r^2). n, a and b go to the radial section, angular_code goes
// to the angular parts, and centre with centre_number goes to the origins section.
struct CaseFunction {
  double n, a, b;
  int angular_code;
  std::array<double, 3> centre;
  int centre_number;
};

struct CaseNucleus {
  std::array<double, 3> position;
  double charge;
};

struct DataCase {
  std::string method = "GSS";
  std::string treatment = "HF";
  std::string integral_file = "caso.int";
  std::string convergence_level = "1E-9";  // of the energy
  std::vector<CaseNucleus> nuclei;
  std::array<double, 3> field{};  // the external field's coefficients
  std::vector<CaseFunction> functions;
  int gaussians = 3;
  std::string single_integral;   // e.g. "T\n 1 2" for one integral, empty for none
  std::vector<int> alpha, beta;  // occupations
};

inline std::string data_case_text(const DataCase& c) {
  std::ostringstream out;
  // 17 significant digits let each double be read back as the same value.
  out.precision(17);
  // Writes one line of occupation numbers: a leading space, then two spaces before each value.
  const auto row = [&](const std::vector<int>& values) {
    out << " ";
    for (const int v : values) out << "  " << v;
    out << "\n";
  };
  // Writes one spin's initial coefficients as one row for each occupied function k, a unit vector
  // over all functions with its 1 at k; for example, occupations {1, 0} with two functions give
  // the single row "   1  0". The whole section, caption included, is left out when no entry
  // equals 1.
  const auto coefficients = [&](const char* caption, const std::vector<int>& occupations) {
    if (std::count(occupations.begin(), occupations.end(), 1) == 0) return;  // no record
    out << caption;
    for (std::size_t k = 0; k < occupations.size(); ++k) {
      if (occupations[k] == 0) continue;
      out << " ";
      for (std::size_t i = 0; i < c.functions.size(); ++i) out << "  " << (i == k ? 1 : 0);
      out << "\n";
    }
  };
  out << "\n  TIPO DE INTEGRACION Y DE SCF:\n  " << c.method << "  1  " << c.treatment << "\n";
  out << "  CRITERIOS DE CONVERGENCIA:\n  " << c.convergence_level << "  0.0  1\n";
  out << "  NOMBRE DEL FICHERO DE INTEGRALES:\n  " << c.integral_file << "\n";
  // Both counts come from the vector sizes, so they always match the rows written below them.
  out << "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:\n  " << c.nuclei.size() << "  " << c.functions.size() << "\n";
  out << "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS\n  E\n";
  out << "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))\n";
  for (const CaseFunction& f : c.functions) out << "  " << f.n << "  " << f.a << "  " << f.b << "\n";
  out << "  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):\n ";
  for (const CaseFunction& f : c.functions) out << "  " << f.angular_code;
  out << "\n";
  // The Gaussian count section is written only for method GSS.
  if (c.method == "GSS") out << "  N DE GAUSSIANAS PARA EL DESARROLLO:\n  " << c.gaussians << "\n";
  // An empty single_integral writes N and no further section; otherwise the record gets S and then
  // that text as written.
  out << "  CALCULAR UNA SOLA INTEGRAL:\n  " << (c.single_integral.empty() ? "N" : "S") << "\n";
  if (!c.single_integral.empty()) out << "  TIPO E INTEGRAL A CALCULAR\n  " << c.single_integral << "\n";
  out << "  UTILIZAR FUNCIONES RECORTADAS:\n   0\n";
  out << "  COORDENADAS Y CARGA NUCLEARES:\n";
  for (const CaseNucleus& n : c.nuclei)
    out << "  " << n.position[0] << "  " << n.position[1] << "  " << n.position[2] << "  " << n.charge << "\n";
  out << "  COEFICIENTES DEL POTENCIAL EXTERNO:\n  " << c.field[0] << "  " << c.field[1] << "  " << c.field[2] << "\n";
  out << "  ORIGENES DE LAS FUNCIONES DE BASE:\n";
  for (const CaseFunction& f : c.functions)
    out << "  " << f.centre[0] << "  " << f.centre[1] << "  " << f.centre[2] << "  " << f.centre_number << "\n";
  out << "  NUMEROS DE OCUPACION ALFA:\n";
  row(c.alpha);
  out << "  NUMEROS DE OCUPACION BETA:\n";
  row(c.beta);
  // The alpha coefficients come before the beta ones, after both occupation rows.
  coefficients("  COEFICIENTES INICIALES (ALFA):\n", c.alpha);
  coefficients("  COEFICIENTES INICIALES (BETA):\n", c.beta);
  return out.str();
}

}  // namespace test_support
