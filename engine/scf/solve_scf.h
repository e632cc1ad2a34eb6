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

// X = S^-1/2 of the case's overlap matrix (see inverse_sqrt_overlap); the
// warnings the run went on past stand in the case file and the summary too.
inline SquareMatrix orthogonalising_matrix(const CaseStorage& storage, LineSink& case_file, LineSink& summary,
                                           Console& console) {
  SquareMatrix X(storage.basis_count);
  for (const double eigenvalue :
       inverse_sqrt_overlap(storage.overlap_matrix, storage.overlap_error_max, X, console.out, console.read_line))
    for (LineSink* sink : {&case_file, &summary}) write_overlap_warning(eigenvalue, *sink);
  return X;
}

// Coincident nuclei are refused before any work; then the steps, made from
// the storage, the console and X, iterate under the case's control and level.
// Leaves hf_total_energy, the electronic energy plus the nuclear repulsion,
// in the storage, once require_finite_energy has passed it, and whether the
// iteration ended short of its limit.
template <class Steps>
ScfResult solve_scf(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  const double repulsion = nuclear_repulsion(storage);
  Steps steps(storage, console, orthogonalising_matrix(storage, case_file, summary, console));
  const ScfIterationResult iteration = run_scf_iteration(steps, storage.convergence_control, storage.convergence_level,
                                                         ElectronRepulsionGuard(storage), case_file, summary, console);
  storage.hf_total_energy = iteration.electronic_energy + repulsion;
  storage.scf_converged = !iteration.limit_reached;
  require_finite_energy(storage.hf_total_energy, " LA ENERGIA TOTAL (HF)");
  return {iteration, repulsion, steps.previous_orbital_energies()};
}

}  // namespace kalp
