#pragma once
// What the integral file's writer and reader share: its headings, its fixed
// layouts and the few lines that depart from plain layouts. Headings are
// code page 1252 and stand on their lines behind one blank (free form).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/text/layout.h"

namespace kalp::integral_file {

constexpr std::string_view status_heading = " CLASES DE MATRICES INCLUIDAS,NUMINT Y CLASMON:";
constexpr std::string_view points_and_seed_heading = " INTEGRALES POR MONTECARLO. NRO DE PUNTOS Y SEMILLA:";
constexpr std::string_view points_heading = " INTEGRALES POR MONTECARLO. NRO DE PUNTOS:";
constexpr std::string_view polygon_heading = " NUMERO DE POLIGONALES Y N\xBA DE VERTICES:";
constexpr std::string_view polygon_range_heading = " INICIO Y FIN DE LA POLIGONAL:";
constexpr std::string_view basis_count_heading = " NRO DE FUNCIONES DE BASE: ";
constexpr std::string_view exponential_heading = " VALORES DE n,a Y b PARA LA FUNCI\xD3N R^n*EXP(-aR-bR**2):";
constexpr std::string_view expressions_heading = " FUNCIONES DE BASE:";
constexpr std::string_view angular_heading = " FACTORES DE  TETA  EN LAS F. DE BASE:";
constexpr std::string_view centres_heading = " CENTROS DE LAS FUNCIONES DE BASE ";
constexpr std::string_view nuclei_heading = " POSICIONES Y CARGAS NUCLEARES  ";
constexpr std::string_view cutoff_heading = " RADIO DE CORTE R0 Y ANCHURA DEL CORTE:";
constexpr std::string_view mean_error_heading = " ERROR MEDIO:";
constexpr std::string_view maximum_error_heading = " ERROR MAXIMO:";
constexpr std::string_view normalisation_heading = " CTES DE NORMALIZACION ESTIMADAS (TOTALES)";
constexpr std::string_view two_electron_heading = " INTEGRALES BIELECTRONICAS";
constexpr std::string_view spacer = "  ";  // a line of blanks

inline const Layout gaussian_status_layout{R"(I3,2X,I10,2X,A3,2X,I5)"};
inline const Layout status_layout{R"(I3,2X,I10,2X,A3)"};
inline const Layout points_and_seed_layout{R"(I8,I5)"};
inline const Layout points_layout{R"(I8)"};
inline const Layout vertices_layout{R"(10X,A3,I5)"};
inline const Layout length_pair_layout{R"(F10.5,F10.5)"};
inline const Layout error_layout{R"(F10.6)"};

// The columns that the reader's layout of each widening line covers: the
// status line is always read with the Gaussian layout.
constexpr std::size_t status_width = 27;
constexpr std::size_t points_and_seed_width = 13;
constexpr std::size_t points_width = 8;
constexpr std::size_t vertices_width = 18;
constexpr std::size_t length_pair_width = 20;

// The heading line as written: one blank, then the text.
std::string heading_line(std::string_view heading);
// Whether a line read is that heading, blanks around it aside.
bool is_heading(std::string_view line, std::string_view heading);

// One matrix of the file, with the texts around it.
struct MatrixBlock {
  std::string_view heading;
  PackedSymmetricMatrix IntegralSet::*matrix;
  double IntegralSet::*error_mean;  // null: no error lines
  double IntegralSet::*error_max;
};
// Overlap, kinetic, attraction and core, then the three dipole matrices.
const std::vector<MatrixBlock>& matrix_blocks();
constexpr std::size_t one_electron_block_count = 4;
// What a file of this stage holds, as the reader takes it: the overlap at
// stage 1, the one-electron matrices at 2, all of them and the normalisation
// constants from 3 on (and at 0, which no run writes). The writer writes
// them all at every stage.
std::size_t blocks_held(int stage);
bool holds_normalisation(int stage);

// A real for a free-form list, to be read back as the same double: the free
// form shows both zeros as "0.0", so a negative zero is spelt out.
FieldValue exact_real(double value);

// Whether an integer fits an Iw field.
bool fits_field(std::int64_t value, int width);

// A line of integer fields whose values do not all fit: the values in free
// form, padded with blanks beyond the reader's columns. A line no longer
// than those columns is therefore the layout's, and a longer one is read by
// its blank-separated values.
std::string widened_line(std::span<const FieldValue> values, std::size_t reader_width);
std::vector<std::string_view> blank_separated_values(std::string_view line);

// F10.5, F10.5 for a polygon's ends or a cut-off's sizes, widened to their
// values in free form where a field would fill with asterisks; and back.
std::string length_pair_line(double first, double second);
std::string vertices_line(char polygon_count, std::int64_t vertices);

// F10.6 for an error estimate, or the value in free form where it would
// fill the field with asterisks (the reader reads it in free form).
std::string error_line(double error);

// A generic expression keeps its 100 characters, blanks and commas
// included: it is written as one free-form text on a line of its own, and
// read back as the columns after the line's first blank.
std::string expression_line(const std::string& expression);
std::string expression_from_line(std::string_view line);

// Without a name there is no file to checkpoint into or to read.
void require_file_name(const CaseInput& input, int case_number);

}  // namespace kalp::integral_file
