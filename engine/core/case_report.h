#pragma once
// What follows the integral phase of a case: the single-integral report, or
// the input echo with the integral listings and the SCF.
#include "engine/core/case_storage.h"
#include "engine/core/engine_main.h"

namespace kalp {

void write_single_integral_report(CaseStorage& storage, LineSink& summary);
void write_case_report_and_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console);

}  // namespace kalp
