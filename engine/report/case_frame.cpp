/*
 * Writes the fixed lines framing each case: the banners naming the case number, the integration
 * and SCF time lines, and the console's closing notice. The time lines are built in write_times
 * and written in the same form to the case file and the summary.
 */
#include "engine/report/case_frame.h"

#include "engine/case/case_kinds.h"
#include "engine/common/wall_clock.h"

namespace kalp {
namespace {

const Layout integral_time_line{R"(/,4X,"TIEMPO EMPLEADO EN LA INTEGRACION:",I3," HORAS",I3," MIN.",F5.1," SEG.")"};
// The 9X stands where the integral line has its I3 hours and " HORAS", nine columns in all, so the
// two minute fields line up.
const Layout scf_time_line{R"(4X,"TIEMPO EMPLEADO EN EL CALCULO SCF:",9X,I3," MIN.",F5.1," SEG.",/)"};
const Layout star_rule{R"(2X,66("*"))"};
const Layout case_banner{R"(4X,"PROGRAMA  *KALP*   V1.0 para WIN98",19X,"CASO:",I3)"};
const Layout authors_line{R"(/,4X,"AUTORES: GRUPO DE QUIMICA TEORICA, KALP 2000")"};
const Layout case_finished{R"(13X,A7,I3,A11)"};

void write_integral_time_line(LineSink& sink, double integral_seconds) {
  // Hours, minutes and seconds come from split_seconds_hms; the layout gives the seconds one
  // decimal in five columns.
  const HoursMinutesSeconds integral = split_seconds_hms(integral_seconds);
  sink.write(integral_time_line, {integral.hours, integral.minutes, integral.seconds});
}

void write_times(LineSink& file, double integral_seconds, double scf_seconds) {
  const HoursMinutesSeconds scf = split_seconds_hms(scf_seconds);
  write_integral_time_line(file, integral_seconds);
  file.write(scf_time_line, {scf.minutes, scf.seconds});
  file.write(star_rule, {});
}

}  // namespace

void write_case_file_banner(LineSink& case_file, int case_number) {
  case_file.write(star_rule, {});
  case_file.write(case_banner, {case_number});
  case_file.write(authors_line, {});
  case_file.write(star_rule, {});
}

// The summary's banner is the case line alone, without the star rules or the authors line.
void write_summary_banner(LineSink& summary, int case_number) { summary.write(case_banner, {case_number}); }

// Unlike write_timing, the console gets only the integration time here, before SCF has run.
void write_integral_time(LineSink& console, double integral_seconds) {
  write_integral_time_line(console, integral_seconds);
  console.write_blank_lines(3);
}

void write_timing(LineSink& case_file, LineSink& summary, double integral_seconds, double scf_seconds) {
  write_times(case_file, integral_seconds, scf_seconds);
  // The summary's empty line comes before its copy of the times; the case file gets none.
  summary.write_blank_lines(1);
  write_times(summary, integral_seconds, scf_seconds);
}

void write_console_summary(LineSink& console, const CaseStorage& storage, const std::string& case_file_name) {
  console.write_blank_lines(15);
  console.write(case_finished, {"...CASO", storage.case_number, "  TERMINADO"});
  console.write_blank_lines(1);
  console.write_free({"               LOS RESULTADOS DE ESTE CASO"});
  console.write_free({"               SE ENCUENTRAN EN EL FICHERO:"});
  console.write_free({"                 " + case_file_name});
  // A case that asks for a single integral shows that value instead of any energy.
  if (asks_single_integral(storage.input.single_integral_flag)) {
    console.write_free({"               El VALOR DE LA INTEGRAL ES:"});
    console.write_free({"                 ", storage.integrals.single_integral_value});
  } else {
    // An energy the iteration limit cut short is never shown as a result,
    // nor MP2's from its orbitals.
    console.write_free({"               ENERGIA HARTREE-FOCK = ", storage.scf.hf_total_energy});
    // The HF energy is shown either way; an unconverged SCF adds a warning line under it.
    if (!storage.scf.scf_converged)
      console.write_free({"               CONVERGENCIA NO ALCANZADA TRAS 9999 ITERACIONES"});
    if (asks_mp2(storage.input.correlation_keyword)) {
      if (storage.scf.mp2_energy_defined)
        console.write_free({"                  CORRELACION (MP2) = ", storage.scf.mp2_correlation_energy});
      else
        console.write_free({"                  CORRELACION (MP2) = NO DEFINIDA"});
      if (!storage.scf.scf_converged) console.write_free({"                  SOBRE UNA REFERENCIA HF NO CONVERGIDA"});
    }
  }
  console.write_free({});
}

}  // namespace kalp
