#pragma once
// The first case of an engine data file as the generator takes it back: the
// records in their order, each value as the text the file holds (code page
// 1252), counts, codes and occupations as integers. Whole-word values: a
// value is every character between blanks or line ends, so lists may run
// over several lines; every record heading starts on a line of its own.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/lectura/lector_secuencial.h"

namespace brelto {

struct FuncionLeida {
  std::array<std::string, 3> nab;  // n, a, b when the kind is exactly "E"
  std::string expresion;           // the radial line of any other kind
  std::int16_t angular = 0;        // 0..15
  std::string r0;                  // cut-off radius and width, when tipo_recorte is 1 or 2
  std::string d;
  std::array<std::string, 3> origen;
  std::int16_t centro = 0;  // 0..5
};

struct NucleoLeido {
  std::array<std::string, 3> posicion;
  std::string carga;
};

struct IntegralPedida {
  std::string letra;                 // as written, "J" or "j" asks for four indices
  std::vector<std::string> indices;  // i, j, k, l or i, k
  bool bielectronica() const { return letra == "J" || letra == "j"; }
};

struct PoligonalesLeidas {
  std::string numero;
  std::string inicio;
  std::string fin;
  std::string vertices;
};

struct CasoArchivo {
  std::string tipo_integracion;
  std::int16_t criterio_convergencia = 0;
  std::string tipo_scf;
  // nivel, factor, inicio: only criterion 1 or 2 writes them.
  std::optional<std::array<std::string, 3>> convergencia;
  std::string archivo_integrales;
  std::int16_t num_nucleos = 0;  // 0..5
  std::int16_t num_fb = 0;       // 1..100
  std::string tipo_funciones;
  std::vector<FuncionLeida> funciones;
  std::optional<std::int16_t> num_gaussianas;    // method "GSS"
  std::string una_sola;                          // the single-integral flag
  std::optional<IntegralPedida> integral;        // flag "S" or "s"
  std::optional<PoligonalesLeidas> poligonales;  // kind "G" or "g"
  std::int16_t tipo_recorte = 0;
  std::vector<NucleoLeido> nucleos;
  std::array<std::string, 3> potencial;
  std::vector<std::int16_t> noc_alfa;  // 0 or 1 per orbital
  std::vector<std::int16_t> noc_beta;
  // Orbital i - 1: its num_fb coefficients when occupied, else empty.
  std::vector<std::vector<std::string>> coef_alfa;
  std::vector<std::vector<std::string>> coef_beta;
  std::optional<std::array<std::string, 2>> puntos;  // points and seed, numerical methods

  bool exponenciales() const { return tipo_funciones == "E"; }
};

// Reads the first case; the rest of the file is not looked at. Throws
// ErrorLectura for a record that is missing or cut, an integer that is not
// one, or a count, code or occupation beyond what the editor holds.
CasoArchivo lee_caso(std::string_view texto);

}  // namespace brelto
