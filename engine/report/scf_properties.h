#pragma once
// The properties section of the final SCF report, as the solver computed
// them (engine/scf/scf_properties.h): mean energies and virial ratios, the
// dipole moment, and the charge table, one line per nucleus.
#include "engine/scf/scf_properties.h"
#include "engine/text/text_file.h"

namespace kalp {

void write_properties(LineSink& case_file, const ScfProperties& properties);

}  // namespace kalp
