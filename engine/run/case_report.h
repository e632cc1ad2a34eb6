#pragma once
// What follows the integral phase of an ordinary case: the input echo with
// the integral listings, then the SCF its occupations ask for.
#include "engine/case/case_storage.h"
#include "engine/run/engine_main.h"

namespace kalp {

void write_case_report_and_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console);

}  // namespace kalp
