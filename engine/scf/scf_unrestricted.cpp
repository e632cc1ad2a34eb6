#include "engine/scf/scf_unrestricted.h"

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

const Layout alpha_heading{R"(/,"    PARA ESPIN ALFA:")"};
const Layout total_energy_line{R"(/,4X,"ENERGIA TOTAL : ",G14.7,5X,G14.7)"};

class UnrestrictedSteps : public ScfSteps {
 public:
  UnrestrictedSteps(CaseStorage& storage, Console& console, SquareMatrix X)
      : storage_(storage), console_(console), X_(std::move(X)),
        previous_orbital_energies_(static_cast<std::size_t>(storage.input.basis_count()), 0.0) {}

  double first_pass() override {
    previous_fock_ = build_fock_unrestricted(storage_, storage_.scf.previous_coefficients_alpha,
                                             storage_.scf.previous_coefficients_beta);
    storage_.scf.coefficients_alpha = roothaan_step(previous_fock_.alpha, X_, console_.out).coefficients;
    storage_.scf.coefficients_beta = roothaan_step(previous_fock_.beta, X_, console_.out).coefficients;
    return energy(previous_fock_);
  }

  double iterate(int iteration) override {
    storage_.scf.previous_coefficients_alpha = storage_.scf.coefficients_alpha;
    storage_.scf.previous_coefficients_beta = storage_.scf.coefficients_beta;
    SpinFockMatrices F =
        build_fock_unrestricted(storage_, storage_.scf.coefficients_alpha, storage_.scf.coefficients_beta);
    if (storage_.input.convergence_control > 0 && iteration >= storage_.scf.damping_start) {
      damp_fock(F.alpha, previous_fock_.alpha, storage_.scf.damping_factor);
      damp_fock(F.beta, previous_fock_.beta, storage_.scf.damping_factor);
    }
    RoothaanSolution alpha = roothaan_step(F.alpha, X_, console_.out);
    RoothaanSolution beta = roothaan_step(F.beta, X_, console_.out);
    storage_.scf.coefficients_alpha = std::move(alpha.coefficients);
    storage_.scf.orbital_energies_alpha = std::move(alpha.orbital_energies);
    storage_.scf.coefficients_beta = std::move(beta.coefficients);
    storage_.scf.orbital_energies_beta = std::move(beta.orbital_energies);
    previous_fock_ = F;
    return energy(F);
  }

  double one_electron_energy() const override { return one_electron_energy_; }

  bool occupied_coefficient_moved(double level) const override {
    return kalp::occupied_coefficient_moved(storage_.scf.coefficients_alpha, storage_.scf.previous_coefficients_alpha,
                                            storage_.input.occupation_alpha, level) ||
           kalp::occupied_coefficient_moved(storage_.scf.coefficients_beta, storage_.scf.previous_coefficients_beta,
                                            storage_.input.occupation_beta, level);
  }

  // The alpha spin only.
  void show_iteration(LineSink& console, int iteration, double previous_energy, double energy) override {
    console.write(alpha_heading, {});
    console.write_blank_lines(1);
    show_orbitals_on_console(console, storage_, iteration, storage_.scf.previous_coefficients_alpha,
                             storage_.scf.coefficients_alpha, storage_.input.occupation_alpha,
                             storage_.scf.orbital_energies_alpha, previous_orbital_energies_);
    console.write(total_energy_line, {previous_energy, energy});
  }

  void accept_interactive_factor(double omg) override {
    if (omg <= 0.0) return;
    mix_coefficients(storage_.scf.coefficients_alpha, storage_.scf.previous_coefficients_alpha, omg);
    mix_coefficients(storage_.scf.coefficients_beta, storage_.scf.previous_coefficients_beta, omg);
  }

  const std::vector<double>& previous_orbital_energies() const { return previous_orbital_energies_; }

 private:
  // E = 1/2 sum over i, j of (D_a + D_b) H + D_a F_a + D_b F_b, with the
  // densities that built the Fock matrices and the matrices diagonalised;
  // its one-electron part is sum over i, j of (D_a + D_b) H.
  double energy(const SpinFockMatrices& F) {
    const SquareMatrix& Da = storage_.scf.density_alpha;
    const SquareMatrix& Db = storage_.scf.density_beta;
    double sum = 0.0;
    double one_electron = 0.0;
    for (int i = 1; i <= storage_.input.basis_count(); ++i)
      for (int j = 1; j <= storage_.input.basis_count(); ++j) {
        sum += (Da(i, j) + Db(i, j)) * storage_.integrals.core_hamiltonian(i, j) + Da(i, j) * F.alpha(i, j) +
               Db(i, j) * F.beta(i, j);
        one_electron += (Da(i, j) + Db(i, j)) * storage_.integrals.core_hamiltonian(i, j);
      }
    one_electron_energy_ = one_electron;
    return 0.5 * sum;
  }

  CaseStorage& storage_;
  Console& console_;
  SquareMatrix X_;
  SpinFockMatrices previous_fock_;
  std::vector<double> previous_orbital_energies_;
  double one_electron_energy_ = 0.0;
};

}  // namespace

ScfResult scf_unrestricted(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  ScfResult result = solve_scf<UnrestrictedSteps>(storage, case_file, summary, console);
  result.properties = unrestricted_properties(storage, result.iteration.electronic_energy);
  return result;
}

}  // namespace kalp
