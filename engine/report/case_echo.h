#pragma once
// The report of an ordinary case after its integral phase: the echo of its
// input, then its integrals (engine/report/integral_listings.h). The SCF
// sections follow it.
#include "engine/case/case_storage.h"
#include "engine/text/text_file.h"

namespace kalp {

// Writes the whole report to the case file and the method, sampling
// settings, cut-off sizes and nuclear charges to the summary file. The
// centres are those the reader numbered (engine/case/centre_numbering.h).
void write_case_echo_and_matrices(const CaseStorage& storage, LineSink& case_file, LineSink& summary);

}  // namespace kalp
