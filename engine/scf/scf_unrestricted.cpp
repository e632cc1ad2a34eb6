#include "engine/scf/scf_unrestricted.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/scf/fock_matrices.h"
#include "engine/scf/nuclear_repulsion.h"
#include "engine/scf/orbital_comparison.h"
#include "engine/scf/orthogonalisation.h"
#include "engine/scf/roothaan_step.h"
#include "engine/scf/scf_iteration.h"
#include "engine/report/scf_properties.h"
#include "engine/report/scf_report.h"

namespace kalp {
namespace {

// The unrestricted report's own radius, smaller than the closed-shell one.
constexpr double assignment_radius = 0.2;  // bohr

const Layout alpha_heading{R"(/,"    PARA ESPIN ALFA:")"};
const Layout beta_heading{R"(/,"    PARA ESPIN BETA:")"};
const Layout occupied_caption{R"(/,"    COEFICIENTES DE LOS ORBITALES OCUPADOS :")"};
const Layout virtual_caption{R"(/,"    COEFICIENTES DE LOS ORBITALES VIRTUALES :")"};
const Layout total_energy_line{R"(/,4X,"ENERGIA TOTAL : ",G14.7,5X,G14.7)"};

class UnrestrictedSteps : public ScfSteps {
 public:
  UnrestrictedSteps(CaseStorage& storage, Console& console)
      : storage_(storage), console_(console), previous_orbital_energies_(static_cast<std::size_t>(storage.basis_count), 0.0) {
    X_ = SquareMatrix(storage.basis_count);
    inverse_sqrt_overlap(storage.overlap_matrix, X_, console.out, console.read_line);
  }

  double first_pass() override {
    previous_fock_ = build_fock_unrestricted(storage_, storage_.previous_coefficients_alpha, storage_.previous_coefficients_beta);
    storage_.coefficients_alpha = roothaan_step(previous_fock_.alpha, X_, console_.out).coefficients;
    storage_.coefficients_beta = roothaan_step(previous_fock_.beta, X_, console_.out).coefficients;
    return energy(previous_fock_);
  }

  double iterate(int iteration) override {
    storage_.previous_coefficients_alpha = storage_.coefficients_alpha;
    storage_.previous_coefficients_beta = storage_.coefficients_beta;
    SpinFockMatrices F = build_fock_unrestricted(storage_, storage_.coefficients_alpha, storage_.coefficients_beta);
    if (storage_.convergence_control > 0 && iteration >= storage_.damping_start) {
      damp_fock(F.alpha, previous_fock_.alpha, storage_.damping_factor);
      damp_fock(F.beta, previous_fock_.beta, storage_.damping_factor);
    }
    RoothaanSolution alpha = roothaan_step(F.alpha, X_, console_.out);
    RoothaanSolution beta = roothaan_step(F.beta, X_, console_.out);
    storage_.coefficients_alpha = std::move(alpha.coefficients);
    storage_.orbital_energies_alpha = std::move(alpha.orbital_energies);
    storage_.coefficients_beta = std::move(beta.coefficients);
    storage_.orbital_energies_beta = std::move(beta.orbital_energies);
    previous_fock_ = F;
    return energy(F);
  }

  bool occupied_coefficient_moved(double level) const override {
    return kalp::occupied_coefficient_moved(storage_.coefficients_alpha, storage_.previous_coefficients_alpha,
                                            storage_.occupation_alpha, level) ||
           kalp::occupied_coefficient_moved(storage_.coefficients_beta, storage_.previous_coefficients_beta,
                                            storage_.occupation_beta, level);
  }

  // The alpha spin only.
  void show_iteration(LineSink& console, int iteration, double previous_energy, double energy) override {
    console.write(alpha_heading, {});
    console.write_blank_lines(1);
    show_orbitals_on_console(console, storage_, iteration, storage_.previous_coefficients_alpha, storage_.coefficients_alpha,
                             storage_.occupation_alpha, storage_.orbital_energies_alpha, previous_orbital_energies_);
    console.write(total_energy_line, {previous_energy, energy});
  }

  void accept_interactive_factor(double omg) override {
    if (omg <= 0.0) return;
    mix_coefficients(storage_.coefficients_alpha, storage_.previous_coefficients_alpha, omg);
    mix_coefficients(storage_.coefficients_beta, storage_.previous_coefficients_beta, omg);
  }

 private:
  // E = 1/2 sum over i, j of (D_a + D_b) H + D_a F_a + D_b F_b, with the
  // densities that built the Fock matrices and the matrices diagonalised.
  double energy(const SpinFockMatrices& F) const {
    const SquareMatrix& Da = storage_.density_alpha;
    const SquareMatrix& Db = storage_.density_beta;
    double sum = 0.0;
    for (int i = 1; i <= storage_.basis_count; ++i)
      for (int j = 1; j <= storage_.basis_count; ++j)
        sum += (Da(i, j) + Db(i, j)) * storage_.core_hamiltonian(i, j) + Da(i, j) * F.alpha(i, j) + Db(i, j) * F.beta(i, j);
    return 0.5 * sum;
  }

  CaseStorage& storage_;
  Console& console_;
  SquareMatrix X_;
  SpinFockMatrices previous_fock_;
  std::vector<double> previous_orbital_energies_;
};

// The blocks of one section: alpha, then beta with its heading only when
// there is a second electron (the beta blocks come all the same).
void write_spin_blocks(LineSink& case_file, const CaseStorage& storage, int left_out) {
  case_file.write(alpha_heading, {});
  write_coefficient_blocks(case_file, storage.coefficients_alpha, storage.orbital_energies_alpha, storage.occupation_alpha,
                           left_out);
  if (storage.electron_count >= 2) case_file.write(beta_heading, {});
  write_coefficient_blocks(case_file, storage.coefficients_beta, storage.orbital_energies_beta, storage.occupation_beta,
                           left_out);
}

}  // namespace

void scf_unrestricted(CaseStorage& storage, LineSink& case_file, LineSink& summary, Console& console) {
  const double repulsion = nuclear_repulsion(storage);  // refuses coincident nuclei before any work
  UnrestrictedSteps steps(storage, console);
  const ScfIterationResult result =
      run_scf_iteration(steps, storage.convergence_control, storage.convergence_level, case_file, summary, console);

  write_rule(case_file);
  write_hf_energies(storage, result.electronic_energy, repulsion, case_file, summary);
  if (asks_mp2(storage))
    write_mp2_energies(mp2_spin_orbital(storage), result.electronic_energy, storage.hf_total_energy, case_file, summary,
                       console.out);

  case_file.write(occupied_caption, {});
  write_spin_blocks(case_file, storage, 0);
  case_file.write(virtual_caption, {});
  write_spin_blocks(case_file, storage, 1);

  // <T> from the orbitals of occupation exactly 1, as the energy; the
  // dipole and the charges weigh each orbital with its occupation value.
  const SquareMatrix kinetic_density =
      two_spin_density(storage.coefficients_alpha, spin_occupation_weights(storage.occupation_alpha), storage.coefficients_beta,
                       spin_occupation_weights(storage.occupation_beta));
  const SquareMatrix P = two_spin_density(storage.coefficients_alpha, occupation_weights(storage.occupation_alpha),
                                          storage.coefficients_beta, occupation_weights(storage.occupation_beta));
  write_properties(case_file, storage, ReportDensities{kinetic_density, P}, result.electronic_energy, storage.hf_total_energy,
                   assignment_radius);
}

}  // namespace kalp
