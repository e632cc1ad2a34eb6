#pragma once
// The one-electron integrals of a numerical method, with their console
// lines and the mean and largest error estimates the reports print.
#include "engine/integrals/numeric/numeric_context.h"
#include "engine/text/text_file.h"

namespace kalp {

// Fills the overlap (diagonal exactly 1), kinetic, attraction, core and
// moment matrices and the S, T, V, H error cells; the core matrix takes
// the external potential, its console lines do not. Progress is told as
// a share of the whole integral phase, two-electron integrals included
// for more than one electron.
void one_electron_integrals_numeric(NumericIntegration& integration, LineSink& console);

}  // namespace kalp
