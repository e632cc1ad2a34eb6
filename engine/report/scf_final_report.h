#pragma once
// The final report of each Hartree-Fock solver, after its iteration: the
// closing table, the energies (with MP2 when the case asks for it), the
// orbital coefficients and the properties. Each sets hf_total_energy and,
// for MP2, the correlation energy in the storage.
#include "engine/case/case_storage.h"
#include "engine/scf/scf_result.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

void write_closed_shell_report(CaseStorage& storage, const ScfResult& result, LineSink& case_file, LineSink& summary,
                               Console& console);

void write_unrestricted_report(CaseStorage& storage, const ScfResult& result, LineSink& case_file, LineSink& summary,
                               Console& console);

}  // namespace kalp
