#pragma once
// The one data set the generator edits. Every number is held as the text the
// user typed or a file held and goes into the data file character for
// character; only counts, codes and flags are integers.
//
// Lists numbered from 1 (nuclei, functions, orbitals) hold item i at index
// i - 1; the coefficient matrices keep their column 0 (the occupation).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "generator/lectura/metodo_integracion.h"

namespace brelto {

struct Coordenadas {
  QString x;
  QString y;
  QString z;
};

struct Nucleo {
  Coordenadas posicion;
  QString carga;
};

struct FuncionBase {
  QString expresion;         // radial part as the row's label shows it
  std::int16_t angular = 0;  // angular code 0..15 (S, Px, ... F)
  Coordenadas origen;
  QString r0;                  // cut-off radius
  QString d;                   // cut-off width
  std::array<QString, 3> nab;  // n, a, b of R^n exp(-aR-bR^2)
  std::int16_t centro = 0;     // nucleus 1..5 the function sits on, 0 when free
};

struct DatosCaso {
  QString archivo_actual;     // data-file name with ".dat", no folder
  QString archivo_resultado;  // result file last shown
  MetodoIntegracion tipo_integracion = MetodoIntegracion::lee;
  QString tipo_scf;                        // "HF" or "MP2"
  std::int16_t criterio_convergencia = 0;  // 0 on screen, 1 energy, 2 coefficients
  QString nivel_convergencia;
  QString factor_amortiguacion;  // "0" when damping is off
  QString inicio_amortiguacion;  // "0" when damping is off
  QString tipo_funciones;        // "E" generalised exponentials, "G" typed expressions
  QString archivo_integrales;    // ends ".int"
  std::int16_t num_nucleos = 0;  // 0..5
  std::vector<Nucleo> nucleos;
  std::int16_t num_fb = 0;  // 1..100
  std::vector<FuncionBase> fbase;
  QString num_poligonales;  // "1".."3"
  QString inicio_poligonal;
  QString fin_poligonal;
  std::int16_t vertices_poligonal = 0;
  std::vector<std::int16_t> noc_alfa;  // 0 or 1 per orbital
  std::vector<std::int16_t> noc_beta;
  // Row i - 1 is orbital i: column 0 its occupation, columns 1..n its coefficients.
  std::vector<std::vector<QString>> coef_alfa;
  std::vector<std::vector<QString>> coef_beta;
  Coordenadas potencial;  // Cx, Cy, Cz of Cx x + Cy y + Cz z
  QString num_puntos;
  QString semilla;
  std::array<std::int16_t, 4> indices_integral{};  // i, j, k, l; one-electron: i and k
  std::int16_t tipo_recorte = 0;                   // 0 none, 1 rigid, 2 soft
  std::int16_t num_gaussianas = 0;
};

}  // namespace brelto
