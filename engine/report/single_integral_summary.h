#pragma once
// The report of a case that asks for one integral only: what the summary
// file shows instead of the echo and the SCF.
#include "engine/case/case_storage.h"
#include "engine/text/text_file.h"

namespace kalp {

// The method and its sampling settings, the nuclear charges, the integral's
// letter, indices and value, and for the numerical methods its error
// estimate.
void write_single_integral_summary(const CaseStorage& storage, LineSink& summary);

}  // namespace kalp
