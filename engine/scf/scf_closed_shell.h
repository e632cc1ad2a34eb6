#pragma once
// Closed-shell (restricted) Hartree-Fock: the Roothaan equations of a case
// whose alpha and beta occupations are equal.
#include "engine/case/case_storage.h"
#include "engine/scf/scf_result.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

// Starts from previous_coefficients_alpha (the data file's initial
// orbitals; all zero gives the core-Hamiltonian guess), iterates under the
// case's convergence_control and convergence_level, with the trace in the
// case file. Leaves occupation_total, coefficients_alpha,
// previous_coefficients_alpha and orbital_energies_alpha in the SCF state for
// the final report, and returns the properties of its orbitals.
//
// Fock damping F := (1 - w) F + w F_previous with w = damping_factor
// applies under controls above 0 from iteration damping_start on. Under
// control 0 the user's OMG mixes the coefficients instead, and is kept in
// damping_factor with damping_start 0.
ScfResult scf_closed_shell(int case_number, const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                           LineSink& case_file, LineSink& summary, Console& console);

}  // namespace kalp
