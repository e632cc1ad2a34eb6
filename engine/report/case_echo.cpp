/*
 * Writes the echo of an ordinary case's input and then hands over to the integral listings. Each
 * section takes only the sinks it needs: lines shared by the case file and the summary go through
 * a BothFiles wrapper, the rest to the case file alone, except the nuclear charges, which the
 * summary gets in a short form of its own. The Layout constants are Fortran-style edit
 * descriptors, filled in order from the value lists passed to write.
 */
#include "engine/report/case_echo.h"

#include <cmath>
#include <string>

#include "engine/report/angular_labels.h"
#include "engine/case/case_kinds.h"
#include "engine/common/constants.h"
#include "engine/report/integral_listings.h"

namespace kalp {
namespace {

const Layout gaussian_procedure_line{R"(/,4X,"PROCEDIMIENTO:",2X,A3,2X,I2)"};
const Layout procedure_line{R"(/,4X,"PROCEDIMIENTO:",2X,A3)"};
const Layout points_and_seed_line{R"(4X,"NUMERO DE PUNTOS:",2X,I9,4X,"INICIALIZADOR:",2X,I4)"};
const Layout points_line{R"(4X,"NUMERO DE PUNTOS:",2X,I9)"};
// A3 takes the polygon count as a three-character string.
const Layout polygon_count_line{R"(/,4X,"NUMERO DE POLIGONALES Y Nº DE VERTICES:",2X,A3,I5)"};
const Layout polygon_range_line{R"(4X,"INICIO Y FIN DE LA POLIGONAL:",2X,F10.5,F10.5)"};
const Layout basis_count_line{R"(/,4X,"NUMERO DE FUNCIONES DE BASE:",2X,I3)"};

const Layout exponential_caption{R"~(/,4X,"CARACTERISTICAS DE LAS FUNCIONES: R^n*EXP(-aR-bR**2)")~"};
const Layout exponential_heading{R"(/,4X,"TIPO",4X,"CENTRO",8X,"n",9X,"a",10X,"b")"};
const Layout exponential_underline{R"(4X,"----",4X,"------",4X,"-----------------------------")"};
const Layout exponential_row{R"(4X,A6,2X,I3,4X,F10.5,1X,F10.5,1X,F10.5)"};
const Layout generic_caption{R"(/,4X,"CARACTERISTICAS DE LAS FUNCIONES DE BASE GENERICAS:")"};
const Layout generic_heading{R"(/,4X,"TIPO",4X,"CENTRO",8X,"PARTE RADIAL")"};
const Layout generic_underline{R"(4X,"----",4X,"------",7X,"--------------")"};
const Layout generic_row{R"(4X,A6,2X,I3,11X,A100)"};

const Layout centres_caption{R"(/,4X,"POSICIÓN DE LOS CENTROS:")"};
const Layout centres_heading{R"(/,4X,"CENTRO",8X,"X",9X,"Y",10X,"Z")"};
const Layout centres_underline{R"(4X,"------",4X,"-----------------------------")"};
const Layout centre_row{R"(4X,I3,4X,F10.5,1X,F10.5,1X,F10.5)"};

const Layout cutoff_caption{R"(/,4X,"RADIO DE CORTE R0 Y ANCHURA DEL CORTE:")"};
const Layout cutoff_heading{R"(/,10X,"R0",9X,"D")"};
const Layout cutoff_underline{R"(9X,"----",7X,"---")"};
const Layout cutoff_row{R"(4X,F10.5,1X,F10.5)"};

const Layout nuclei_caption{R"(/,4X,"CARGA Y POSICION DE LOS NUCLEOS:")"};
const Layout nuclei_heading{R"(/,5X,"CARGA",10X,"X",10X,"Y",10X,"Z")"};
const Layout nuclei_underline{R"(4X,"-------",6X,"-----------------------------")"};
const Layout nucleus_row{R"(4X,F6.2,4X,F10.5,1X,F10.5,1X,F10.5)"};
const Layout charges_caption{R"(/,4X,"CARGA DE LOS NUCLEOS:")"};
const Layout charge_row{R"(4X,9F8.2)"};

const Layout potential_caption{R"(/,4X,"COEFICIENTES DEL POTENCIAL EXTERNO:")"};
const Layout potential_heading{R"(/,9X,"X",8X,"Y",8X,"Z")"};
const Layout potential_underline{R"(6X,"------------------------")"};
const Layout potential_row{R"(4X,F8.4,1X,F8.4,1X,F8.4)"};

const Layout occupation_caption{R"(/,4X,"NUMEROS DE OCUPACION:",/)"};
const Layout alpha_occupation_lines{R"(4X,"ESPIN ALFA:",2X,10(I2,3X))"};
const Layout beta_occupation_lines{R"(4X,"ESPIN BETA:",2X,10(I2,3X))"};

// Lines that both files receive alike.
class BothFiles : public LineSink {
 public:
  // Holds references only; both sinks must outlive the wrapper, which lives for one call of
  // write_case_echo_and_matrices.
  BothFiles(LineSink& case_file, LineSink& summary) : case_file_(case_file), summary_(summary) {}
  // Case file first, then summary, so both files receive the shared lines in the same order.
  void write_line(std::string_view line) override {
    case_file_.write_line(line);
    summary_.write_line(line);
  }

 private:
  LineSink& case_file_;
  LineSink& summary_;
};

void write_method_and_sampling(const CaseStorage& storage, LineSink& both) {
  const std::string_view code = integral_method_code(storage.integrals.method);
  // Only the gaussian method also reports how many gaussians stand for each function.
  if (storage.integrals.method == IntegralMethod::gaussian) {
    both.write(gaussian_procedure_line, {code, storage.integrals.gaussians_per_function});
  } else {
    both.write(procedure_line, {code});
  }
  // The seeded and unseeded tests are made separately; whichever holds for the method adds its
  // points line.
  if (samples_with_seed(storage.integrals.method))
    both.write(points_and_seed_line, {storage.integrals.point_count, storage.input.sequence_seed});
  if (samples_without_seed(storage.integrals.method)) both.write(points_line, {storage.integrals.point_count});
  // Only generic radial kinds report the polygon; the vertex count is the segment count plus one,
  // so 10 segments show 11 vertices.
  if (is_generic_kind(storage.input.radial_kind)) {
    // The one-character count stands right-aligned in its three columns.
    both.write(polygon_count_line,
               {std::string("  ") + storage.input.polygon_count, storage.input.polygon_segments + 1});
    both.write(polygon_range_line, {storage.input.polygon_start, storage.input.polygon_end});
  }
}

// A radial kind that is neither exponential nor generic writes no function table at all.
void write_function_table(const CaseStorage& storage, LineSink& case_file) {
  if (is_exponential_kind(storage.input.radial_kind)) {
    case_file.write(exponential_caption, {});
    case_file.write(exponential_heading, {});
    case_file.write(exponential_underline, {});
    for (const BasisFunctionRecord& f : storage.input.basis_functions)
      case_file.write(exponential_row, {angular_label(f.angular_code), f.centre_number, f.n, f.a, f.b});
  } else if (is_generic_kind(storage.input.radial_kind)) {
    case_file.write(generic_caption, {});
    case_file.write(generic_heading, {});
    case_file.write(generic_underline, {});
    // Generic functions show their formula text in a 100-character field in place of n, a and b.
    for (const BasisFunctionRecord& f : storage.input.basis_functions)
      case_file.write(generic_row, {angular_label(f.angular_code), f.centre_number, f.expression});
  }
}

// Each distinct centre once, in numbering order: numbers were handed out in
// order of first appearance, so one pass finds them all.
void write_centres(const CaseStorage& storage, LineSink& case_file) {
  case_file.write(centres_caption, {});
  case_file.write(centres_heading, {});
  case_file.write(centres_underline, {});
  int expected = 1;
  for (const BasisFunctionRecord& f : storage.input.basis_functions) {
    // Repeats are skipped: with centre numbers 1, 1, 2, 1, 3 in function order, rows come from the
    // first, third and fifth functions.
    if (f.centre_number != expected) continue;
    case_file.write(centre_row, {f.centre_number, f.centre[0], f.centre[1], f.centre[2]});
    ++expected;
  }
}

void write_cutoff_box(const CaseStorage& storage, LineSink& case_file, LineSink& both) {
  // Without a cut-off box nothing is written, not even to the summary.
  if (!has_cutoff_box(storage.input.cutoff_kind)) return;
  // The caption and one radius-width row per basis function reach both files; the column heading
  // and underline go to the case file only.
  both.write(cutoff_caption, {});
  case_file.write(cutoff_heading, {});
  case_file.write(cutoff_underline, {});
  for (const BasisFunctionRecord& f : storage.input.basis_functions)
    both.write(cutoff_row, {f.cutoff_radius, f.cutoff_width});
}

void write_nuclei(const CaseStorage& storage, LineSink& case_file, LineSink& summary) {
  case_file.write(nuclei_caption, {});
  case_file.write(nuclei_heading, {});
  case_file.write(nuclei_underline, {});
  for (const NucleusRecord& nucleus : storage.input.nuclei)
    case_file.write(nucleus_row, {nucleus.charge, nucleus.x, nucleus.y, nucleus.z});
  // The summary gets the charges without positions, one charge per line.
  summary.write(charges_caption, {});
  for (const NucleusRecord& nucleus : storage.input.nuclei) summary.write(charge_row, {nucleus.charge});
}

bool has_external_potential(const CaseStorage& storage) {
  for (const double coefficient : storage.input.external_potential) {
    // Any coefficient above tiny_value in magnitude counts; the same threshold decides which
    // dipole matrices the listings print.
    if (std::fabs(coefficient) > tiny_value) return true;
  }
  return false;
}

void write_external_potential(const CaseStorage& storage, LineSink& case_file) {
  if (!has_external_potential(storage)) return;
  // The rule before the potential is written only when the potential section itself is.
  write_rule(case_file);
  case_file.write(potential_caption, {});
  case_file.write(potential_heading, {});
  case_file.write(potential_underline, {});
  // The binding takes exactly three coefficients, one per axis.
  const auto& [cx, cy, cz] = storage.input.external_potential;
  case_file.write(potential_row, {cx, cy, cz});
}

void write_occupation_line(LineSink& case_file, const Layout& layout, const std::vector<int>& occupations) {
  // The occupations become field values so that the layout's repeated I2 fields take them in
  // order.
  const std::vector<FieldValue> values(occupations.begin(), occupations.end());
  case_file.write(layout, values);
}

void write_occupations(const CaseStorage& storage, LineSink& case_file) {
  write_rule(case_file);
  case_file.write(occupation_caption, {});
  write_occupation_line(case_file, alpha_occupation_lines, storage.input.occupation_alpha);
  write_occupation_line(case_file, beta_occupation_lines, storage.input.occupation_beta);
}

}  // namespace

// The sections follow a fixed order; the basis count and the rule after it go to the case file
// only, and the integral listings close the echo.
void write_case_echo_and_matrices(const CaseStorage& storage, LineSink& case_file, LineSink& summary) {
  BothFiles both(case_file, summary);
  write_method_and_sampling(storage, both);
  case_file.write(basis_count_line, {storage.input.basis_count()});
  write_rule(case_file);
  write_function_table(storage, case_file);
  write_centres(storage, case_file);
  write_cutoff_box(storage, case_file, both);
  write_nuclei(storage, case_file, summary);
  write_external_potential(storage, case_file);
  write_occupations(storage, case_file);
  write_integral_listings(storage, case_file);
}

}  // namespace kalp
