#pragma once
// The energy of the nuclei among themselves and in the external field.
#include "engine/case/case_storage.h"

namespace kalp {

// Sum over pairs of nuclei A < B of Z_A Z_B / |R_A - R_B|, plus the external
// potential's sum over A of Z_A (Cx x_A + Cy y_A + Cz z_A); 0 without nuclei.
// A pair with a charge of zero (a ghost centre) adds nothing wherever it
// stands. Two charged nuclei at one position have no finite repulsion: a
// FatalStop naming them.
double nuclear_repulsion(const CaseInput& input);

}  // namespace kalp
