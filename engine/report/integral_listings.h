#pragma once
// The integral part of a case's report: the one-electron matrices with their
// error estimates, the normalisation constants and the two-electron
// integrals, as the case file shows them after the input echo.
#include "engine/case/case_storage.h"
#include "engine/report/report_rule.h"
#include "engine/text/text_file.h"

namespace kalp {

// Row i holds M(i, 1 .. n), five values to a line, each line indented by
// four blanks; every row starts a new line. Both triangles are shown.
void write_full_matrix(LineSink& sink, const PackedSymmetricMatrix& matrix);

// Every stored integral (ij|kl) up to five functions; beyond that only the
// (ii|kk), k <= i, whose count grows as n^2 rather than n^4. Three to a line.
void write_two_electron_listing(LineSink& sink, const CaseStorage& storage);

// Everything from the overlap matrix to the closing rule of the two-electron
// section. The error lines print the cells as the integral phase left them.
void write_integral_listings(const CaseStorage& storage, LineSink& case_file);

}  // namespace kalp
