#include "engine/run/case_loop.h"

#include <new>

#include "engine/case/case_kinds.h"
#include "engine/case/case_reader.h"
#include "engine/common/errors.h"
#include "engine/common/memory.h"
#include "engine/common/wall_clock.h"
#include "engine/report/case_echo.h"
#include "engine/report/case_frame.h"
#include "engine/report/single_integral_summary.h"
#include "engine/run/integral_phase.h"
#include "engine/run/scf_phase.h"

namespace kalp {
namespace {

void run_case_steps(RunFiles& files, CaseAdditions& additions, CaseStorage& storage, Console& console) {
  files.data_file->read_line();  // separator: its content is not used
  const std::filesystem::path case_path = case_file_path(files, storage.case_number);
  read_case_data(*files.data_file, storage, files.result_folder);
  if (is_run_output_name(files, storage.input.integral_file_name))
    throw case_stop(storage.case_number, "EL FICHERO DE INTEGRALES \"" + storage.input.integral_file_name +
                                             "\" SUSTITUIRIA UN FICHERO DE RESULTADOS DE ESTE CALCULO");
  TextFileWriter case_file(case_path);
  LineSink& summary = additions.summary();

  const double t0 = wall_clock_seconds();
  run_integral_phase(storage, console);
  const double t1 = wall_clock_seconds();
  write_integral_time(console.out, t1 - t0);

  if (asks_single_integral(storage.input.single_integral_flag)) {
    write_summary_banner(summary, storage.case_number);
    write_single_integral_summary(storage, summary);
  } else {
    write_case_file_banner(case_file, storage.case_number);
    write_summary_banner(summary, storage.case_number);
    write_case_echo_and_matrices(storage, case_file, summary);
    run_scf_phase(storage, case_file, summary, console);
  }
  const double t2 = wall_clock_seconds();

  write_timing(case_file, summary, t1 - t0, t2 - t1);
  case_file.close();
  additions.publish(case_path);
  write_console_summary(console.out, storage, case_file_name(storage.case_number));
}

// A stop met deep in a stage, where the case is not known, is named by its
// case here.
[[noreturn]] void rethrow_naming_the_case(int case_number) {
  try {
    throw;
  } catch (const CaseStop&) {
    throw;
  } catch (const FatalStop& stop) {
    throw case_stop(case_number, stop.what());
  } catch (const std::bad_alloc&) {
    throw case_stop(case_number, no_memory_message());
  }
}

}  // namespace

bool data_left_for_another_case(const TextFileReader& data_file) {
  return data_file.has_data_left() && !data_file.only_blank_lines_left();
}

// The run result and summary files hold whole cases only: a case whose lines
// could not all be written there (a full disk) leaves nothing in them. A case
// stopped otherwise (a fatal stop, the user's answer) keeps the summary lines
// it wrote.
void run_case(RunFiles& files, CaseStorage& storage, Console& console) {
  CaseAdditions additions(files);
  try {
    run_case_steps(files, additions, storage, console);
  } catch (const FileError&) {
    throw;
  } catch (...) {
    // A failure here would hide the stop, which is the one to report.
    try {
      additions.publish_summary();
    } catch (const FileError&) {
    } catch (const std::bad_alloc&) {
    }
    rethrow_naming_the_case(storage.case_number);
  }
}

}  // namespace kalp
