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
  ClosedShellSteps(CaseStorage& storage, Console& console, SquareMatrix X)
      : storage_(storage), console_(console), X_(std::move(X)) {
    storage.scf.occupation_total.assign(storage.input.occupation_alpha.size(), 0);
    for (std::size_t m = 0; m < storage.input.occupation_alpha.size(); ++m)
      storage.scf.occupation_total[m] = 2 * storage.input.occupation_alpha[m];
  }

  double first_pass() override {
    previous_fock_ = build_fock_closed_shell(storage_, storage_.scf.previous_coefficients_alpha);
    const RoothaanSolution solution = roothaan_step(previous_fock_, X_, console_.out);
    storage_.scf.coefficients_alpha = solution.coefficients;
    previous_orbital_energies_ = solution.orbital_energies;
    return energy(previous_fock_);
  }

  double iterate(int iteration) override {
    storage_.scf.previous_coefficients_alpha = storage_.scf.coefficients_alpha;
    PackedSymmetricMatrix F = build_fock_closed_shell(storage_, storage_.scf.coefficients_alpha);
    if (storage_.input.convergence_control > 0 && iteration >= storage_.scf.damping_start)
      damp_fock(F, previous_fock_, storage_.scf.damping_factor);
    const RoothaanSolution solution = roothaan_step(F, X_, console_.out);
    storage_.scf.coefficients_alpha = solution.coefficients;
    storage_.scf.orbital_energies_alpha = solution.orbital_energies;
    previous_fock_ = F;
    return energy(F);
  }

  double one_electron_energy() const override { return one_electron_energy_; }

  bool occupied_coefficient_moved(double level) const override {
    return kalp::occupied_coefficient_moved(storage_.scf.coefficients_alpha, storage_.scf.previous_coefficients_alpha,
                                            storage_.scf.occupation_total, level);
  }

  void show_iteration(LineSink& console, int iteration, double previous_energy, double energy) override {
    show_orbitals_on_console(console, storage_, iteration, storage_.scf.previous_coefficients_alpha,
                             storage_.scf.coefficients_alpha, storage_.scf.occupation_total,
                             storage_.scf.orbital_energies_alpha, previous_orbital_energies_);
    write_electronic_energy_comparison(console, previous_energy, energy);
  }

  void accept_interactive_factor(double omg) override {
    storage_.scf.damping_factor = omg;
    storage_.scf.damping_start = 0;
    if (omg > 0.0) mix_coefficients(storage_.scf.coefficients_alpha, storage_.scf.previous_coefficients_alpha, omg);
  }

  const std::vector<double>& previous_orbital_energies() const { return previous_orbital_energies_; }

 private:
  // E = sum over i, j of D(i, j) (H(i, j) + F(i, j)), D the half density of
  // the orbitals just obtained and F the matrix they diagonalise; its
  // one-electron part is sum over i, j of 2 D(i, j) H(i, j).
  double energy(const PackedSymmetricMatrix& F) {
    const SquareMatrix D =
        weighted_density(storage_.scf.coefficients_alpha, half_occupation_weights(storage_.scf.occupation_total));
    double sum = 0.0;
    double one_electron = 0.0;
    for (int i = 1; i <= storage_.input.basis_count(); ++i)
      for (int j = 1; j <= storage_.input.basis_count(); ++j) {
        sum += D(i, j) * (storage_.integrals.core_hamiltonian(i, j) + F(i, j));
        one_electron += 2.0 * D(i, j) * storage_.integrals.core_hamiltonian(i, j);
      }
    one_electron_energy_ = one_electron;
    return sum;
  }

  CaseStorage& storage_;
  Console& console_;
  SquareMatrix X_;
  PackedSymmetricMatrix previous_fock_;
  std::vector<double> previous_orbital_energies_;
  double one_electron_energy_ = 0.0;
};

}  // namespace

ScfResult scf_closed_shell(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  ScfResult result = solve_scf<ClosedShellSteps>(storage, case_file, summary, console);
  result.properties = closed_shell_properties(storage, result.iteration.electronic_energy);
  return result;
}

}  // namespace kalp
