/*
 * Runs the solver matching the case's scf_kind, then writes its Hartree-Fock energies, then MP2
 * when the correlation keyword asks for it, and last the orbitals. Everything goes to the case
 * file and some of it to the summary. MP2 reads the integrals and the SCF state that the solver
 * leaves in storage.
 */
#include "engine/run/scf_phase.h"

#include "engine/case/case_kinds.h"
#include "engine/correlation/mp2.h"
#include "engine/report/scf_final_report.h"
#include "engine/report/scf_report.h"
#include "engine/scf/scf_closed_shell.h"
#include "engine/scf/scf_unrestricted.h"

namespace kalp {
namespace {

void write_mp2_when_asked(CaseStorage& storage, Mp2Form mp2, const ScfResult& result, LineSink& case_file,
                          LineSink& summary, Console& console) {
  // A case that does not ask for MP2 makes no MP2 call, so the Mp2Form is never run.
  if (!asks_mp2(storage.input.correlation_keyword)) return;
  write_mp2_energies(mp2(storage.input, storage.integrals, storage.scf), result.iteration.electronic_energy,
                     storage.scf.hf_total_energy, case_file, summary, console.out);
}

}  // namespace

void run_closed_shell_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console, Mp2Form mp2) {
  const ScfResult result =
      scf_closed_shell(storage.case_number, storage.input, storage.integrals, storage.scf, case_file, summary, console);
  // The energies go out before MP2 runs, so a failing MP2 still leaves them in the case file.
  write_closed_shell_energies(storage, result, case_file, summary);
  write_mp2_when_asked(storage, mp2, result, case_file, summary, console);
  write_closed_shell_orbitals(storage, result, case_file);
}

void run_unrestricted_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console, Mp2Form mp2) {
  const ScfResult result =
      scf_unrestricted(storage.case_number, storage.input, storage.integrals, storage.scf, case_file, summary, console);
  write_unrestricted_energies(storage, result, case_file, summary);
  write_mp2_when_asked(storage, mp2, result, case_file, summary, console);
  write_unrestricted_orbitals(storage, result, case_file);
}

void run_scf_phase(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  // Both calls take the default MP2 form of their solver.
  switch (storage.input.scf_kind) {
    case ScfKind::closed_shell: run_closed_shell_scf(storage, case_file, summary, console); break;
    case ScfKind::unrestricted: run_unrestricted_scf(storage, case_file, summary, console); break;
  }
}

}  // namespace kalp
