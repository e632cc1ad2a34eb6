/*
 * Restricted Hartree-Fock as a ScfSteps implementation driven by solve_scf. Each pass builds the
 * closed-shell Fock matrix from the total occupations and the current alpha coefficients,
 * optionally damps it, and solves it through roothaan_step with the fixed X. It stores the new
 * coefficients and energies in the shared ScfState. The energy is formed from the new orbitals and
 * the Fock matrix that produced them, and its one-electron part is kept for the repulsion guard.
 * Afterwards the closed-shell properties are computed from the final state.
 */
#include "engine/scf/scf_closed_shell.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/scf/fock_matrices.h"
#include "engine/scf/orbital_comparison.h"
#include "engine/scf/roothaan_step.h"
#include "engine/scf/scf_iteration.h"
#include "engine/scf/scf_properties.h"
#include "engine/scf/solve_scf.h"

namespace kalp {
namespace {

class ClosedShellSteps : public ScfSteps {
 public:
  ClosedShellSteps(const CaseInput& input, const IntegralSet& integrals, ScfState& scf, Console& console,
                   SquareMatrix X)
      : input_(input), integrals_(integrals), scf_(scf), console_(console), X_(std::move(X)) {
    // Each spatial orbital holds one alpha and one beta electron, so the total occupation is twice
    // the alpha one; an alpha occupation of 1 gives 2.
    scf.occupation_total.assign(input.occupation_alpha.size(), 0);
    for (std::size_t m = 0; m < input.occupation_alpha.size(); ++m)
      scf.occupation_total[m] = 2 * input.occupation_alpha[m];
  }

  double first_pass() override {
    // The first pass starts from previous_coefficients_alpha. Its Fock matrix becomes
    // previous_fock_, the matrix that damping blends with in iteration 1. Its energies seed the
    // comparison column of the first console display.
    previous_fock_ = build_fock_closed_shell(integrals_, scf_.occupation_total, scf_.previous_coefficients_alpha);
    const RoothaanSolution solution = roothaan_step(previous_fock_, X_, console_.out);
    scf_.coefficients_alpha = solution.coefficients;
    previous_orbital_energies_ = solution.orbital_energies;
    return energy(previous_fock_);
  }

  double iterate(int iteration) override {
    // Saving the coefficients before they are overwritten lets occupied_coefficient_moved and the
    // console display compare this iteration with the last.
    scf_.previous_coefficients_alpha = scf_.coefficients_alpha;
    PackedSymmetricMatrix F = build_fock_closed_shell(integrals_, scf_.occupation_total, scf_.coefficients_alpha);
    // Under control 0 there is no damping here; the user's OMG acts on the coefficients in
    // accept_interactive_factor instead.
    if (input_.convergence_control > 0 && iteration >= scf_.damping_start)
      damp_fock(F, previous_fock_, scf_.damping_factor);
    const RoothaanSolution solution = roothaan_step(F, X_, console_.out);
    scf_.coefficients_alpha = solution.coefficients;
    scf_.orbital_energies_alpha = solution.orbital_energies;
    // The damped matrix, not the raw one, becomes the next iteration's blending partner.
    previous_fock_ = F;
    return energy(F);
  }

  double one_electron_energy() const override { return one_electron_energy_; }

  bool occupied_coefficient_moved(double level) const override {
    return kalp::occupied_coefficient_moved(scf_.coefficients_alpha, scf_.previous_coefficients_alpha,
                                            scf_.occupation_total, level);
  }

  void show_iteration(LineSink& console, int iteration, double previous_energy, double energy) override {
    show_orbitals_on_console(console, input_, iteration, scf_.previous_coefficients_alpha, scf_.coefficients_alpha,
                             scf_.occupation_total, scf_.orbital_energies_alpha, previous_orbital_energies_);
    write_electronic_energy_comparison(console, previous_energy, energy);
  }

  void accept_interactive_factor(double omg) override {
    scf_.damping_factor = omg;
    // damping_start 0 makes every later iteration satisfy iteration >= damping_start, though the
    // damping itself still applies only under controls above 0.
    scf_.damping_start = 0;
    // An OMG of 1 leaves the coefficients untouched because mix_coefficients returns early. An OMG
    // of 0.5 sets them halfway between the previous and the new ones.
    if (omg > 0.0) mix_coefficients(scf_.coefficients_alpha, scf_.previous_coefficients_alpha, omg);
  }

  const std::vector<double>& previous_orbital_energies() const { return previous_orbital_energies_; }

 private:
  // E = sum over i, j of D(i, j) (H(i, j) + F(i, j)), D the half density of
  // the orbitals just obtained and F the matrix they diagonalise; its
  // one-electron part is sum over i, j of 2 D(i, j) H(i, j).
  double energy(const PackedSymmetricMatrix& F) {
    const SquareMatrix D = weighted_density(scf_.coefficients_alpha, half_occupation_weights(scf_.occupation_total));
    double sum = 0.0;
    double one_electron = 0.0;
    for (int i = 1; i <= input_.basis_count(); ++i)
      for (int j = 1; j <= input_.basis_count(); ++j) {
        // The one-electron sum doubles D because D is half the total density. Example: one basis
        // function with D 0.5, H -1 and F -0.4 gives an energy of -0.7 and a one-electron part of
        // -1.
        sum += D(i, j) * (integrals_.core_hamiltonian(i, j) + F(i, j));
        one_electron += 2.0 * D(i, j) * integrals_.core_hamiltonian(i, j);
      }
    // Stored as a side effect, so one_electron_energy reports the part of the energy just
    // returned, as the guard needs after each iterate.
    one_electron_energy_ = one_electron;
    return sum;
  }

  const CaseInput& input_;
  const IntegralSet& integrals_;
  ScfState& scf_;
  Console& console_;
  SquareMatrix X_;
  PackedSymmetricMatrix previous_fock_;
  std::vector<double> previous_orbital_energies_;
  double one_electron_energy_ = 0.0;
};

}  // namespace

ScfResult scf_closed_shell(int case_number, const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                           LineSink& case_file, LineSink& summary, Console& console) {
  ScfResult result = solve_scf<ClosedShellSteps>(case_number, input, integrals, scf, case_file, summary, console);
  // The properties use the last iteration's electronic energy and the orbitals left in scf.
  result.properties = closed_shell_properties(input, integrals, scf, result.iteration.electronic_energy);
  return result;
}

}  // namespace kalp
