#pragma once
// The frame that both Hartree-Fock solvers iterate in: a first pass from the
// initial coefficients, then iterations until the case's convergence
// control is satisfied, the user ends them on the console, or the iteration
// limit is reached; with the trace of the energies in the case file.
//
// Convergence controls: 0 on the console (the user's factor OMG after each
// iteration), 1 the energy, 2 the coefficients of the occupied orbitals; any
// other value stops after one iteration (and traces it only when above 0).
#include <optional>
#include <string>

#include "engine/scf/electron_repulsion_guard.h"
#include "engine/text/console.h"
#include "engine/text/text_file.h"

namespace kalp {

inline constexpr int scf_iteration_limit = 9999;

// What a solver does at each point of the frame.
class ScfSteps {
 public:
  virtual ~ScfSteps() = default;
  // From the initial coefficients; returns the electronic energy.
  virtual double first_pass() = 0;
  // Iteration 1, 2, ...; returns its electronic energy.
  virtual double iterate(int iteration) = 0;
  // The one-electron part of the last energy: sum over i, j of P(i, j)
  // H(i, j), with the density that energy was formed from.
  virtual double one_electron_energy() const = 0;
  // True when the last iteration moved a coefficient of an occupied orbital
  // by more than `level`.
  virtual bool occupied_coefficient_moved(double level) const = 0;
  // The console display of control 0, shown before the question.
  virtual void show_iteration(LineSink& console, int iteration, double previous_energy, double energy) = 0;
  // The user's answer OMG: positive, the next iteration starts from
  // C_previous + OMG (C - C_previous); otherwise the iteration ends.
  virtual void accept_interactive_factor(double omg) = 0;
};

struct ScfIterationResult {
  int iteration = 0;                        // the last one
  double electronic_energy = 0.0;           // of the last iteration
  double previous_electronic_energy = 0.0;  // of the one before (the first pass after one iteration)
  bool limit_reached = false;               // reported as not converged
};

// The last guard against integrals beyond the arithmetic's range: a fatal
// stop "<what> NO ES UN NUMERO FINITO (NaN)" for an energy that is not a
// finite number, before it is printed as a result.
void require_finite_energy(double energy, const std::string& what);

// Runs the frame; each iteration's energy passes require_finite_energy and
// its electron repulsion the guard.
// Under control 1 the iteration has converged when two successive energies
// differ by at most `level`; under control 2 when no
// occupied coefficient moved by more than `level`. Reaching the limit is
// reported as not converged in the case file and the summary, even when the
// last iteration met the criterion.
ScfIterationResult run_scf_iteration(ScfSteps& steps, int control, double level, const ElectronRepulsionGuard& guard,
                                     LineSink& case_file, LineSink& summary, Console& console);

// Iterations 1 to 499 are traced, from 500 on only those 1 to 5 past a
// multiple of 50 (501-505, 551-555, ...).
bool trace_line_shown(int iteration);

// The console question of control 0: three lines, one real number read in
// free form (blank lines are passed over, an answer that is not a number
// asks again), then 25 blank lines. nullopt at the end of input: nobody is
// there to answer, so the iteration ends, and the console says so.
std::optional<double> ask_interactive_factor(Console& console);

}  // namespace kalp
