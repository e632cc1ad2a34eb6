#pragma once
// What follows the input echo of an ordinary case: the SCF its occupations
// ask for, MP2 after it when the case asks for that, and their final report.
#include "engine/case/case_storage.h"
#include "engine/correlation/mp2.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

// The MP2 form that follows a solver when the case asks for MP2: the real
// ones by default, a stand-in in tests of what happens when it fails.
using Mp2Form = Mp2Result (*)(const CaseInput& input, const IntegralSet& integrals, ScfState& scf);

// Closed shell when the alpha and beta occupations are equal, unrestricted
// otherwise (scf_kind).
void run_scf_phase(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console);

// Each solver with its MP2 form and its report, whose Hartree-Fock energies
// are written before MP2 starts.
void run_closed_shell_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console,
                          Mp2Form mp2 = mp2_closed_shell);
void run_unrestricted_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console,
                          Mp2Form mp2 = mp2_spin_orbital);

}  // namespace kalp
