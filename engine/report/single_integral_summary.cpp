/*
 * Writes the summary-file report of a single-integral case. It gives the point-distribution code,
 * the sampling settings for methods other than the analytic one, one charge row per nucleus, the
 * integral's letter and its value line. The value line takes one of four layouts. The choice
 * depends on whether the letter asks for a two-electron integral and whether the method estimates
 * errors.
 */
#include "engine/report/single_integral_summary.h"

#include <string>

#include "engine/case/case_kinds.h"

namespace kalp {
namespace {

const Layout method_line{R"(/,"     DISTRIBUCION DE LOS PUNTOS: ",A3)"};
const Layout points_and_seed_lines{R"("     NUMERO DE PUNTOS: ",I9,/,"     INICIALIZADOR: ",I4)"};
const Layout summary_points_line{R"("     NUMERO DE PUNTOS: ",I9)"};
const Layout summary_polygon_count_line{R"(/,"     NUMERO DE POLIGONALES Y Nº DE VERTICES: ",A3,I5)"};
const Layout summary_polygon_range_line{R"(/,"     INICIO Y FIN DE LA POLIGONAL: ",F10.5,F10.5)"};
const Layout summary_cutoff_caption{R"(/,"     RADIO DE CORTE R0 Y ANCHURA DEL CORTE:")"};
const Layout summary_cutoff_row{R"(2X,2F10.5)"};
const Layout summary_charges_caption{R"(/,"    CARGA DE LOS NUCLEOS:")"};
const Layout summary_charge_row{R"(5X,9F8.2)"};
const Layout letter_line{R"(/,"     TIPO DE INTEGRAL:",2X,A1)"};
const Layout two_electron_value{R"~(5X,"(",2I2,"|",2I2,")",4X,"VALOR=",G18.10)~"};
const Layout two_electron_value_and_error{R"~(5X,"(",2I2,"|",2I2,")",4X,"VALOR=",G18.10,4X,"ERROR=",G14.6)~"};
const Layout one_electron_value{R"~(5X,"<",I2,"|",I2,">",4X,"VALOR=",G18.10)~"};
const Layout one_electron_value_and_error{R"~(5X,"<",I2,"|",I2,">",4X,"VALOR=",G18.10,4X,"ERROR=",G14.6)~"};

void write_sampling_settings(const CaseStorage& storage, LineSink& summary) {
  // Only the sampling methods that use a sequence seed print it; the others print the point count
  // alone.
  if (samples_with_seed(storage.integrals.method))
    summary.write(points_and_seed_lines, {storage.integrals.point_count, storage.input.sequence_seed});
  if (samples_without_seed(storage.integrals.method))
    summary.write(summary_points_line, {storage.integrals.point_count});
  if (is_generic_kind(storage.input.radial_kind)) {
    // The one-character count stands right-aligned in its three columns.
    summary.write(summary_polygon_count_line,
                  {std::string("  ") + storage.input.polygon_count, storage.input.polygon_segments + 1});
    summary.write(summary_polygon_range_line, {storage.input.polygon_start, storage.input.polygon_end});
  }
  if (has_cutoff_box(storage.input.cutoff_kind)) {
    summary.write(summary_cutoff_caption, {});
    // There is one cutoff row per basis function, in input order, each with the radius and then
    // the width.
    for (const BasisFunctionRecord& f : storage.input.basis_functions)
      summary.write(summary_cutoff_row, {f.cutoff_radius, f.cutoff_width});
  }
}

void write_value(const CaseStorage& storage, LineSink& summary) {
  // For a one-electron integral only i and j are printed; k and l go unused.
  const auto& [i, j, k, l] = storage.input.single_integral_indices;
  // Methods without error estimates get layouts with no ERROR field, whatever the stored error
  // holds.
  const bool with_error = estimates_errors(storage.integrals.method);
  const double value = storage.integrals.single_integral_value;
  const double error = storage.integrals.single_integral_error;
  if (asks_two_electron_integral(storage.input.single_integral_letter)) {
    if (with_error) {
      summary.write(two_electron_value_and_error, {i, j, k, l, value, error});
    } else {
      summary.write(two_electron_value, {i, j, k, l, value});
    }
  } else if (with_error) {
    summary.write(one_electron_value_and_error, {i, j, value, error});
  } else {
    summary.write(one_electron_value, {i, j, value});
  }
}

}  // namespace

void write_single_integral_summary(const CaseStorage& storage, LineSink& summary) {
  summary.write(method_line, {integral_method_code(storage.integrals.method)});
  // The analytic method samples no points, so it has no settings lines.
  if (storage.integrals.method != IntegralMethod::analytic) write_sampling_settings(storage, summary);
  summary.write(summary_charges_caption, {});
  // Each nucleus gets its own row, although the row layout allows nine charges.
  for (const NucleusRecord& nucleus : storage.input.nuclei) summary.write(summary_charge_row, {nucleus.charge});
  summary.write(letter_line, {storage.input.single_integral_letter});
  write_value(storage, summary);
}

}  // namespace kalp
