#pragma once
// What follows the input echo of an ordinary case: the SCF its occupations
// ask for, MP2 after it when the case asks for that, and their final report.
#include "engine/case/case_storage.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

// Closed shell when the alpha and beta occupations are equal, unrestricted
// otherwise (scf_kind).
void run_scf_phase(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console);

// Each solver with its MP2 form and its report.
void run_closed_shell_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console);
void run_unrestricted_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console);

}  // namespace kalp
