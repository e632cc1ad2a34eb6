/*
 * Writes the input echo and listings, then dispatches on scf_kind: "RHF" runs the closed-shell
 * solver and "UHF" the unrestricted one, each result passed directly to its report; any other kind
 * gets the echo alone.
 */
#include "engine/run/case_report.h"

#include "engine/report/case_echo.h"
#include "engine/report/scf_final_report.h"
#include "engine/scf/scf_closed_shell.h"
#include "engine/scf/scf_unrestricted.h"

namespace kalp {

void write_case_report_and_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  write_case_echo_and_matrices(storage, case_file, summary);
  if (storage.scf_kind == "RHF")
    write_closed_shell_report(storage, scf_closed_shell(storage, case_file, summary, console), case_file, summary, console);
  else if (storage.scf_kind == "UHF")
    write_unrestricted_report(storage, scf_unrestricted(storage, case_file, summary, console), case_file, summary, console);
}

}  // namespace kalp
