#pragma once
// The final report of each Hartree-Fock solver, after its iteration, in two
// parts around MP2 (engine/run/scf_phase.h): first the closing table and the
// Hartree-Fock energies, then the orbital coefficients and the properties.
// An MP2 that cannot finish so leaves the converged energies written.
#include "engine/case/case_storage.h"
#include "engine/scf/scf_result.h"
#include "engine/text/text_file.h"

namespace kalp {

void write_closed_shell_energies(const CaseStorage& storage, const ScfResult& result, LineSink& case_file,
                                 LineSink& summary);
void write_closed_shell_orbitals(const CaseStorage& storage, const ScfResult& result, LineSink& case_file);

void write_unrestricted_energies(const CaseStorage& storage, const ScfResult& result, LineSink& case_file,
                                 LineSink& summary);
void write_unrestricted_orbitals(const CaseStorage& storage, const ScfResult& result, LineSink& case_file);

}  // namespace kalp
