/*
 * Runs what follows the integral phase: either the single-integral summary, or the case echo with
 * matrix listings followed by the SCF that scf_kind selects.
 */
#include "engine/core/case_report.h"

#include "engine/core/case_echo.h"
#include "engine/core/scf_closed_shell.h"
#include "engine/core/scf_unrestricted.h"
#include "engine/core/single_integral_summary.h"

namespace kalp {

void write_single_integral_report(CaseStorage& storage, LineSink& summary) {
  write_single_integral_summary(storage, summary);
}

void write_case_report_and_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  write_case_echo_and_matrices(storage, case_file, summary);
  // Only "RHF" and "UHF" start an SCF; any other kind writes the echo and listings alone.
  if (storage.scf_kind == "RHF")
    scf_closed_shell(storage, case_file, summary, console);
  else if (storage.scf_kind == "UHF")
    scf_unrestricted(storage, case_file, summary, console);
}

}  // namespace kalp
