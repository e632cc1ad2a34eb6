#include "engine/run/scf_phase.h"

#include <optional>

#include "engine/case/case_kinds.h"
#include "engine/correlation/mp2.h"
#include "engine/report/scf_final_report.h"
#include "engine/scf/scf_closed_shell.h"
#include "engine/scf/scf_unrestricted.h"

namespace kalp {
namespace {

template <typename Mp2Method>
std::optional<Mp2Result> mp2_when_asked(CaseStorage& storage, Mp2Method mp2) {
  if (!asks_mp2(storage.correlation_keyword)) return std::nullopt;
  return mp2(storage);
}

}  // namespace

void run_closed_shell_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  const ScfResult result = scf_closed_shell(storage, case_file, summary, console);
  const std::optional<Mp2Result> mp2 = mp2_when_asked(storage, mp2_closed_shell);
  write_closed_shell_report(storage, result, mp2, case_file, summary, console);
}

void run_unrestricted_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  const ScfResult result = scf_unrestricted(storage, case_file, summary, console);
  const std::optional<Mp2Result> mp2 = mp2_when_asked(storage, mp2_spin_orbital);
  write_unrestricted_report(storage, result, mp2, case_file, summary, console);
}

void run_scf_phase(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  switch (storage.scf_kind) {
    case ScfKind::closed_shell: run_closed_shell_scf(storage, case_file, summary, console); break;
    case ScfKind::unrestricted: run_unrestricted_scf(storage, case_file, summary, console); break;
  }
}

}  // namespace kalp
