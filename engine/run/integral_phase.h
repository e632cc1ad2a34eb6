#pragma once
// Obtains the case's integrals by the method its code selects, or restores
// them from the integral file for "LEE".
#include "engine/case/case_storage.h"
#include "engine/text/console.h"

namespace kalp {

// The whole storage: a "LEE" case's file restores parts of its input too.
void run_integral_phase(CaseStorage& storage, Console& console);

}  // namespace kalp
