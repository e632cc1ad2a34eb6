#pragma once
// Spin-unrestricted Hartree-Fock: separate alpha and beta orbitals for a
// case whose two occupation lists differ.
#include "engine/case/case_storage.h"
#include "engine/scf/scf_result.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

// Starts from previous_coefficients_alpha and previous_coefficients_beta,
// iterates under the case's convergence_control and convergence_level, with
// the trace in the case file. Leaves both coefficient sets, their previous
// sets, both orbital-energy lists, density_alpha and density_beta (of the
// coefficients that built the last Fock matrices) in the SCF state for the
// final report, and returns the properties of its orbitals. Fock damping and the interactive factor act as in the
// closed-shell solver, on both spins; damping_factor and damping_start are
// only read.
ScfResult scf_unrestricted(int case_number, const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                           LineSink& case_file, LineSink& summary, Console& console);

}  // namespace kalp
