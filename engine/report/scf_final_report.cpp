#include "engine/report/scf_final_report.h"

#include <cstddef>
#include <vector>

#include "engine/report/scf_properties.h"
#include "engine/report/scf_report.h"
#include "engine/scf/fock_matrices.h"
#include "engine/scf/orbital_comparison.h"

namespace kalp {
namespace {

// Radii within which a basis function counts towards a nucleus's charge;
// the unrestricted report's is its own, smaller one.
constexpr double closed_shell_assignment_radius = 0.5;  // bohr
constexpr double unrestricted_assignment_radius = 0.2;  // bohr

const Layout closed_shell_occupied_caption{R"(/,4X,"COEFICIENTES DE LOS ORBITALES OCUPADOS:")"};
const Layout closed_shell_virtual_caption{R"(/,/,4X,"COEFICIENTES DE LOS ORBITALES VIRTUALES:")"};
const Layout unrestricted_occupied_caption{R"(/,"    COEFICIENTES DE LOS ORBITALES OCUPADOS :")"};
const Layout unrestricted_virtual_caption{R"(/,"    COEFICIENTES DE LOS ORBITALES VIRTUALES :")"};
const Layout alpha_heading{R"(/,"    PARA ESPIN ALFA:")"};
const Layout beta_heading{R"(/,"    PARA ESPIN BETA:")"};
const Layout empty_lines{"/"};

// The coefficients of the last two iterations side by side, the orbital
// energies beside those of the first pass (or of the last console display),
// and the last two electronic energies.
void write_final_table(LineSink& case_file, const CaseStorage& storage, const ScfResult& result) {
  const int n = storage.basis_count;
  write_comparison_header(case_file, result.iteration.iteration);
  write_comparison_underline(case_file);
  for (int m = 1; m <= n; ++m) {
    write_orbital_coefficients(case_file, storage, m, storage.previous_coefficients_alpha, storage.coefficients_alpha);
    case_file.write(empty_lines, {});
  }
  for (int m = 1; m <= n; ++m)
    write_orbital_energy_comparison(case_file, m, result.previous_orbital_energies[static_cast<std::size_t>(m - 1)],
                                    storage.orbital_energies_alpha[static_cast<std::size_t>(m - 1)]);
  write_electronic_energy_comparison(case_file, result.iteration.previous_electronic_energy,
                                     result.iteration.electronic_energy);
}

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

void write_closed_shell_energies(const CaseStorage& storage, const ScfResult& result, LineSink& case_file,
                                 LineSink& summary) {
  write_rule(case_file);
  write_final_table(case_file, storage, result);
  write_rule(case_file);
  write_hf_energies(result.iteration.electronic_energy, result.nuclear_repulsion, storage.hf_total_energy, case_file,
                    summary);
}

void write_closed_shell_orbitals(const CaseStorage& storage, const ScfResult& result, LineSink& case_file) {
  case_file.write(closed_shell_occupied_caption, {});
  write_coefficient_blocks(case_file, storage.coefficients_alpha, storage.orbital_energies_alpha, storage.occupation_total, 0);
  case_file.write(closed_shell_virtual_caption, {});
  write_coefficient_blocks(case_file, storage.coefficients_alpha, storage.orbital_energies_alpha, storage.occupation_total, 2);

  const SquareMatrix P = weighted_density(storage.coefficients_alpha, occupation_weights(storage.occupation_total));
  write_properties(case_file, storage, ReportDensities{P, P}, result.iteration.electronic_energy, storage.hf_total_energy,
                   closed_shell_assignment_radius);
}

void write_unrestricted_energies(const CaseStorage& storage, const ScfResult& result, LineSink& case_file,
                                 LineSink& summary) {
  write_rule(case_file);
  write_hf_energies(result.iteration.electronic_energy, result.nuclear_repulsion, storage.hf_total_energy, case_file,
                    summary);
}

void write_unrestricted_orbitals(const CaseStorage& storage, const ScfResult& result, LineSink& case_file) {
  case_file.write(unrestricted_occupied_caption, {});
  write_spin_blocks(case_file, storage, 0);
  case_file.write(unrestricted_virtual_caption, {});
  write_spin_blocks(case_file, storage, 1);

  // <T> from the orbitals of occupation exactly 1, as the energy; the
  // dipole and the charges weigh each orbital with its occupation value.
  const SquareMatrix kinetic_density =
      two_spin_density(storage.coefficients_alpha, spin_occupation_weights(storage.occupation_alpha), storage.coefficients_beta,
                       spin_occupation_weights(storage.occupation_beta));
  const SquareMatrix P = two_spin_density(storage.coefficients_alpha, occupation_weights(storage.occupation_alpha),
                                          storage.coefficients_beta, occupation_weights(storage.occupation_beta));
  write_properties(case_file, storage, ReportDensities{kinetic_density, P}, result.iteration.electronic_energy,
                   storage.hf_total_energy, unrestricted_assignment_radius);
}

}  // namespace kalp
