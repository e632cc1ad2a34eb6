#include "engine/run/case_loop.h"

#include <new>

#include "engine/case/case_kinds.h"
#include "engine/case/case_reader.h"
#include "engine/common/errors.h"
#include "engine/common/memory.h"
#include "engine/common/wall_clock.h"
#include "engine/report/case_echo.h"
#include "engine/report/single_integral_summary.h"
#include "engine/run/integral_phase.h"
#include "engine/run/scf_phase.h"

namespace kalp {
namespace {

const Layout integral_time_line{R"(/,4X,"TIEMPO EMPLEADO EN LA INTEGRACION:",I3," HORAS",I3," MIN.",F5.1," SEG.")"};
const Layout scf_time_line{R"(4X,"TIEMPO EMPLEADO EN EL CALCULO SCF:",9X,I3," MIN.",F5.1," SEG.",/)"};
const Layout star_rule{R"(2X,66("*"))"};
const Layout case_banner{R"(4X,"PROGRAMA  *KALP*   V1.0 para WIN98",19X,"CASO:",I3)"};
const Layout authors_line{R"(/,4X,"AUTORES: GRUPO DE QUIMICA TEORICA, KALP 2000")"};
const Layout case_finished{R"(13X,A7,I3,A11)"};

void write_timing(LineSink& file, double integral_seconds, double scf_seconds) {
  const HoursMinutesSeconds integral = split_seconds_hms(integral_seconds);
  const HoursMinutesSeconds scf = split_seconds_hms(scf_seconds);
  file.write(integral_time_line, {integral.hours, integral.minutes, integral.seconds});
  file.write(scf_time_line, {scf.minutes, scf.seconds});
  file.write(star_rule, {});
}

void write_console_summary(LineSink& console, const CaseStorage& storage) {
  console.write_blank_lines(15);
  console.write(case_finished, {"...CASO", storage.case_number, "  TERMINADO"});
  console.write_blank_lines(1);
  console.write_free({"               LOS RESULTADOS DE ESTE CASO"});
  console.write_free({"               SE ENCUENTRAN EN EL FICHERO:"});
  console.write_free({"                 " + case_file_name(storage.case_number)});
  if (asks_single_integral(storage.single_integral_flag)) {
    console.write_free({"               El VALOR DE LA INTEGRAL ES:"});
    console.write_free({"                 ", storage.single_integral_value});
  } else {
    // An energy the iteration limit cut short is never shown as a result,
    // nor MP2's from its orbitals.
    console.write_free({"               ENERGIA HARTREE-FOCK = ", storage.hf_total_energy});
    if (!storage.scf_converged) console.write_free({"               CONVERGENCIA NO ALCANZADA TRAS 9999 ITERACIONES"});
    if (asks_mp2(storage.correlation_keyword)) {
      if (storage.mp2_energy_defined)
        console.write_free({"                  CORRELACION (MP2) = ", storage.mp2_correlation_energy});
      else
        console.write_free({"                  CORRELACION (MP2) = NO DEFINIDA"});
      if (!storage.scf_converged) console.write_free({"                  SOBRE UNA REFERENCIA HF NO CONVERGIDA"});
    }
  }
  console.write_free({});
}

void run_case_steps(RunFiles& files, CaseStorage& storage, Console& console) {
  files.data_file->read_line();  // separator: its content is not used
  const std::filesystem::path case_path = case_file_path(files, storage.case_number);
  read_case_data(*files.data_file, storage, files.result_folder);
  if (is_run_output_name(files, storage.integral_file_name))
    throw case_stop(storage.case_number, "EL FICHERO DE INTEGRALES \"" + storage.integral_file_name +
                                             "\" SUSTITUIRIA UN FICHERO DE RESULTADOS DE ESTE CALCULO");
  TextFileWriter case_file(case_path);
  LineSink& summary = *files.summary_file;

  const double t0 = wall_clock_seconds();
  run_integral_phase(storage, console);
  const double t1 = wall_clock_seconds();
  const HoursMinutesSeconds integral_time = split_seconds_hms(t1 - t0);
  console.out.write(integral_time_line, {integral_time.hours, integral_time.minutes, integral_time.seconds});
  console.out.write_blank_lines(3);

  if (asks_single_integral(storage.single_integral_flag)) {
    summary.write(case_banner, {storage.case_number});
    write_single_integral_summary(storage, summary);
  } else {
    case_file.write(star_rule, {});
    case_file.write(case_banner, {storage.case_number});
    case_file.write(authors_line, {});
    case_file.write(star_rule, {});
    summary.write(case_banner, {storage.case_number});
    write_case_echo_and_matrices(storage, case_file, summary);
    run_scf_phase(storage, case_file, summary, console);
  }
  const double t2 = wall_clock_seconds();

  write_timing(case_file, t1 - t0, t2 - t1);
  summary.write_blank_lines(1);
  write_timing(summary, t1 - t0, t2 - t1);
  case_file.close();
  append_case_results(files, case_path);
  files.summary_file->flush();  // a run stopped later keeps the summaries of its finished cases
  write_console_summary(console.out, storage);
}

}  // namespace

bool data_left_for_another_case(const TextFileReader& data_file) {
  return data_file.has_data_left() && !data_file.only_blank_lines_left();
}

// The run result and summary files hold whole cases only: a case whose lines
// could not all be written there (a full disk) is taken out of both again.
// A fatal stop met deep in a stage, where the case is not known, is named
// by its case here.
void run_case(RunFiles& files, CaseStorage& storage, Console& console) {
  const CaseStart start = case_start(files);
  try {
    run_case_steps(files, storage, console);
  } catch (const CaseStop&) {
    throw;
  } catch (const FatalStop& stop) {
    throw case_stop(storage.case_number, stop.what());
  } catch (const std::bad_alloc&) {
    throw case_stop(storage.case_number, no_memory_message());
  } catch (const FileError&) {
    try {
      remove_unfinished_case(files, start);
    } catch (const FileError&) {
      // The first failure is the one to report.
    }
    throw;
  }
}

}  // namespace kalp
