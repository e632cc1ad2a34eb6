#pragma once
// One case of the run, from its separator line to its console summary.
#include "engine/case/case_storage.h"
#include "engine/text/console.h"
#include "engine/run/run_files.h"

namespace kalp {

// True while the data file holds another case: any line left that is not
// blank (blank lines after the last case end the run normally).
bool data_left_for_another_case(const TextFileReader& data_file);

// Reads, computes and reports the case storage.case_number.
void run_case(RunFiles& files, CaseStorage& storage, Console& console);

}  // namespace kalp
