#pragma once
// The road both Hartree-Fock solvers share, whatever their steps.
#include <string>

#include "engine/case/case_storage.h"
#include "engine/common/errors.h"
#include "engine/scf/nuclear_repulsion.h"
#include "engine/scf/orthogonalisation.h"
#include "engine/scf/scf_iteration.h"
#include "engine/scf/scf_result.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

// The SCF starts from the case's initial coefficients and damping.
inline void start_scf_state(const CaseInput& input, ScfState& scf) {
  scf.previous_coefficients_alpha = input.initial_coefficients_alpha;
  scf.previous_coefficients_beta = input.initial_coefficients_beta;
  scf.damping_factor = input.damping_factor;
  scf.damping_start = input.damping_start;
}

// X = S^-1/2 of the case's overlap matrix (see inverse_sqrt_overlap); the
// warnings the run went on past stand in the case file and the summary too.
inline SquareMatrix orthogonalising_matrix(const IntegralSet& integrals, LineSink& case_file, LineSink& summary,
                                           Console& console) {
  SquareMatrix X(integrals.overlap_matrix.dimension());
  for (const double eigenvalue :
       inverse_sqrt_overlap(integrals.overlap_matrix, integrals.overlap_error_max, X, console.out, console.read_line))
    for (LineSink* sink : {&case_file, &summary}) write_overlap_warning(eigenvalue, *sink);
  return X;
}

// Coincident nuclei are refused before any work; then the steps, made from
// the case, its integrals, the SCF state, the console and X, iterate under
// the case's control and level.
// Leaves hf_total_energy, the electronic energy plus the nuclear repulsion,
// in the SCF state, once require_finite_energy has passed it, and whether the
// iteration ended short of its limit.
template <class Steps>
ScfResult solve_scf(int case_number, const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                    LineSink& case_file, LineSink& summary, Console& console) {
  const double repulsion = nuclear_repulsion(input);
  start_scf_state(input, scf);
  Steps steps(input, integrals, scf, console, orthogonalising_matrix(integrals, case_file, summary, console));
  const ScfIterationResult iteration =
      run_scf_iteration(steps, input.convergence_control, input.convergence_level,
                        ElectronRepulsionGuard(case_number, input, integrals), case_file, summary, console);
  scf.hf_total_energy = iteration.electronic_energy + repulsion;
  scf.scf_converged = !iteration.limit_reached;
  require_finite_energy(scf.hf_total_energy, " LA ENERGIA TOTAL (HF)");
  return {iteration, repulsion, steps.previous_orbital_energies()};
}

}  // namespace kalp
