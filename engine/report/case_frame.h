#pragma once
// The lines around each case's report: its banner in the case and summary
// files, the integration and SCF times after it, and the console's closing
// summary of the case.
#include <string>

#include "engine/case/case_storage.h"
#include "engine/text/text_file.h"

namespace kalp {

void write_case_file_banner(LineSink& case_file, int case_number);
void write_summary_banner(LineSink& summary, int case_number);

// On the console, as soon as the integrals are done.
void write_integral_time(LineSink& console, double integral_seconds);
// In the case file and, after an empty line, in the summary, closing the case.
void write_timing(LineSink& case_file, LineSink& summary, double integral_seconds, double scf_seconds);

// Where the case's results are, and its integral value or its energies.
void write_console_summary(LineSink& console, const CaseStorage& storage, const std::string& case_file_name);

}  // namespace kalp
