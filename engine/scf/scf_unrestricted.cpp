/*
 * Provides the unrestricted steps the shared SCF driver calls. Each pass builds alpha and beta
 * Fock matrices from both coefficient sets, optionally damps them against the previous pass, and
 * diagonalises each one with roothaan_step using the same X. The class keeps the last Fock
 * matrices for damping, plus the one-electron energy that energy() stores as a side effect. It
 * writes coefficients, previous coefficients and orbital energies into the shared SCF state.
 * scf_unrestricted runs the driver and then computes the properties from the state the driver
 * left.
 */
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
  // previous_orbital_energies_ starts as basis_count zeros.
  UnrestrictedSteps(const CaseInput& input, const IntegralSet& integrals, ScfState& scf, Console& console,
                    SquareMatrix X)
      : input_(input), integrals_(integrals), scf_(scf), console_(console), X_(std::move(X)),
        previous_orbital_energies_(static_cast<std::size_t>(input.basis_count()), 0.0) {}

  double first_pass() override {
    // The first pass builds from the previous coefficients, which start_scf_state set from the
    // case's initial ones. Its Fock matrices are kept so the first iterate can damp against them.
    // Only the coefficients of this diagonalisation are kept; its orbital energies are discarded.
    previous_fock_ = build_fock_unrestricted(input_, integrals_, scf_, scf_.previous_coefficients_alpha,
                                             scf_.previous_coefficients_beta);
    scf_.coefficients_alpha = roothaan_step(previous_fock_.alpha, X_, console_.out).coefficients;
    scf_.coefficients_beta = roothaan_step(previous_fock_.beta, X_, console_.out).coefficients;
    return energy(previous_fock_);
  }

  double iterate(int iteration) override {
    // The current coefficients are saved before the build, so that the movement test and the
    // interactive mixing compare against the coefficients that built this pass's Fock matrices.
    scf_.previous_coefficients_alpha = scf_.coefficients_alpha;
    scf_.previous_coefficients_beta = scf_.coefficients_beta;
    SpinFockMatrices F =
        build_fock_unrestricted(input_, integrals_, scf_, scf_.coefficients_alpha, scf_.coefficients_beta);
    // Damping needs both a positive convergence_control and an iteration that has reached
    // damping_start.
    if (input_.convergence_control > 0 && iteration >= scf_.damping_start) {
      damp_fock(F.alpha, previous_fock_.alpha, scf_.damping_factor);
      damp_fock(F.beta, previous_fock_.beta, scf_.damping_factor);
    }
    RoothaanSolution alpha = roothaan_step(F.alpha, X_, console_.out);
    RoothaanSolution beta = roothaan_step(F.beta, X_, console_.out);
    scf_.coefficients_alpha = std::move(alpha.coefficients);
    scf_.orbital_energies_alpha = std::move(alpha.orbital_energies);
    scf_.coefficients_beta = std::move(beta.coefficients);
    scf_.orbital_energies_beta = std::move(beta.orbital_energies);
    // The stored matrices are the damped ones, so each damping step mixes with the previous damped
    // result.
    previous_fock_ = F;
    return energy(F);
  }

  double one_electron_energy() const override { return one_electron_energy_; }

  // Reports movement when either spin's occupied coefficients moved beyond the level.
  bool occupied_coefficient_moved(double level) const override {
    return kalp::occupied_coefficient_moved(scf_.coefficients_alpha, scf_.previous_coefficients_alpha,
                                            input_.occupation_alpha, level) ||
           kalp::occupied_coefficient_moved(scf_.coefficients_beta, scf_.previous_coefficients_beta,
                                            input_.occupation_beta, level);
  }

  // The alpha spin only.
  void show_iteration(LineSink& console, int iteration, double previous_energy, double energy) override {
    console.write(alpha_heading, {});
    console.write_blank_lines(1);
    show_orbitals_on_console(console, input_, iteration, scf_.previous_coefficients_alpha, scf_.coefficients_alpha,
                             input_.occupation_alpha, scf_.orbital_energies_alpha, previous_orbital_energies_);
    console.write(total_energy_line, {previous_energy, energy});
  }

  // A factor of zero or below leaves both coefficient sets as they are.
  void accept_interactive_factor(double omg) override {
    if (omg <= 0.0) return;
    mix_coefficients(scf_.coefficients_alpha, scf_.previous_coefficients_alpha, omg);
    mix_coefficients(scf_.coefficients_beta, scf_.previous_coefficients_beta, omg);
  }

  const std::vector<double>& previous_orbital_energies() const { return previous_orbital_energies_; }

 private:
  // E = 1/2 sum over i, j of (D_a + D_b) H + D_a F_a + D_b F_b, with the
  // densities that built the Fock matrices and the matrices diagonalised;
  // its one-electron part is sum over i, j of (D_a + D_b) H.
  double energy(const SpinFockMatrices& F) {
    // These densities must be the ones that built F, so energy() must run after
    // build_fock_unrestricted in the same pass. Both loops are 1-based up to basis_count.
    const SquareMatrix& Da = scf_.density_alpha;
    const SquareMatrix& Db = scf_.density_beta;
    double sum = 0.0;
    double one_electron = 0.0;
    for (int i = 1; i <= input_.basis_count(); ++i)
      for (int j = 1; j <= input_.basis_count(); ++j) {
        sum += (Da(i, j) + Db(i, j)) * integrals_.core_hamiltonian(i, j) + Da(i, j) * F.alpha(i, j) +
               Db(i, j) * F.beta(i, j);
        one_electron += (Da(i, j) + Db(i, j)) * integrals_.core_hamiltonian(i, j);
      }
    // one_electron_energy() returns this value, so it reflects the most recent call of energy().
    one_electron_energy_ = one_electron;
    return 0.5 * sum;
  }

  const CaseInput& input_;
  const IntegralSet& integrals_;
  ScfState& scf_;
  Console& console_;
  SquareMatrix X_;
  SpinFockMatrices previous_fock_;
  std::vector<double> previous_orbital_energies_;
  double one_electron_energy_ = 0.0;
};

}  // namespace

ScfResult scf_unrestricted(int case_number, const CaseInput& input, const IntegralSet& integrals, ScfState& scf,
                           LineSink& case_file, LineSink& summary, Console& console) {
  ScfResult result = solve_scf<UnrestrictedSteps>(case_number, input, integrals, scf, case_file, summary, console);
  // The properties come after solve_scf because mean_energies reads the hf_total_energy that
  // solve_scf leaves in the state.
  result.properties = unrestricted_properties(input, integrals, scf, result.iteration.electronic_energy);
  return result;
}

}  // namespace kalp
