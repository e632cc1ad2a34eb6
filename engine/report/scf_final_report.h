#pragma once
// The final report of each Hartree-Fock solver, after its iteration: the
// closing table, the energies (with MP2's when it was computed), the
// orbital coefficients and the properties.
#include <optional>

#include "engine/case/case_storage.h"
#include "engine/correlation/mp2.h"
#include "engine/scf/scf_result.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

void write_closed_shell_report(const CaseStorage& storage, const ScfResult& result, const std::optional<Mp2Result>& mp2,
                               LineSink& case_file, LineSink& summary, Console& console);

void write_unrestricted_report(const CaseStorage& storage, const ScfResult& result, const std::optional<Mp2Result>& mp2,
                               LineSink& case_file, LineSink& summary, Console& console);

}  // namespace kalp
