/*
 * Writes the closing part of each Hartree-Fock report in two calls per solver: first the energies,
 * to the case file and the summary, then the orbital coefficient blocks and the properties, to the
 * case file only. The closed-shell path adds a table comparing the last two iterations and lists
 * the alpha orbitals against the total occupations. The unrestricted path lists alpha and beta
 * blocks against each spin's own occupations. Section rules come from write_rule here and from
 * write_hf_energies, which closes its own section.
 */
#include "engine/report/scf_final_report.h"

#include <cstddef>
#include <vector>

#include "engine/report/scf_properties.h"
#include "engine/report/scf_report.h"
#include "engine/scf/orbital_comparison.h"

namespace kalp {
namespace {

// The two caption styles differ in spacing: 4X against spelled-out blanks, and a blank before the
// colon. Captions and their single blanks are fixed by the rules in scf_report.h, so neither style
// is to be brought into line with the other.
const Layout closed_shell_occupied_caption{R"(/,4X,"COEFICIENTES DE LOS ORBITALES OCUPADOS:")"};
const Layout closed_shell_virtual_caption{R"(/,/,4X,"COEFICIENTES DE LOS ORBITALES VIRTUALES:")"};
const Layout unrestricted_occupied_caption{R"(/,"    COEFICIENTES DE LOS ORBITALES OCUPADOS :")"};
const Layout unrestricted_virtual_caption{R"(/,"    COEFICIENTES DE LOS ORBITALES VIRTUALES :")"};
const Layout alpha_heading{R"(/,"    PARA ESPIN ALFA:")"};
const Layout beta_heading{R"(/,"    PARA ESPIN BETA:")"};
// A lone slash writes one empty line.
const Layout empty_lines{"/"};

// The coefficients of the last two iterations side by side, the orbital
// energies beside those of the first pass (or of the last console display),
// and the last two electronic energies.
void write_final_table(LineSink& case_file, const CaseStorage& storage, const ScfResult& result) {
  // n is the basis size and orbital m runs from 1 to n; the energy vectors are read at m-1, so
  // they must hold at least n entries.
  const int n = storage.input.basis_count();
  write_comparison_header(case_file, result.iteration.iteration);
  write_comparison_underline(case_file);
  for (int m = 1; m <= n; ++m) {
    write_orbital_coefficients(case_file, storage.input, m, storage.scf.previous_coefficients_alpha,
                               storage.scf.coefficients_alpha);
    // An empty line closes each orbital's pair of coefficient rows.
    case_file.write(empty_lines, {});
  }
  for (int m = 1; m <= n; ++m)
    write_orbital_energy_comparison(case_file, m, result.previous_orbital_energies[static_cast<std::size_t>(m - 1)],
                                    storage.scf.orbital_energies_alpha[static_cast<std::size_t>(m - 1)]);
  write_electronic_energy_comparison(case_file, result.iteration.previous_electronic_energy,
                                     result.iteration.electronic_energy);
}

// The blocks of one section: alpha, then beta with its heading only when
// there is a second electron (the beta blocks come all the same).
void write_spin_blocks(LineSink& case_file, const CaseStorage& storage, int left_out) {
  case_file.write(alpha_heading, {});
  // left_out selects by exact match: with 0 every orbital of that spin whose occupation is not 0
  // is listed, and with 1 every one whose occupation is not 1.
  write_coefficient_blocks(case_file, storage.scf.coefficients_alpha, storage.scf.orbital_energies_alpha,
                           storage.input.occupation_alpha, left_out);
  if (storage.input.electron_count >= 2) case_file.write(beta_heading, {});
  write_coefficient_blocks(case_file, storage.scf.coefficients_beta, storage.scf.orbital_energies_beta,
                           storage.input.occupation_beta, left_out);
}

}  // namespace

void write_closed_shell_energies(const CaseStorage& storage, const ScfResult& result, LineSink& case_file,
                                 LineSink& summary) {
  // The case file gets a rule, the comparison table, a rule, then the energies, whose own rule
  // closes the section.
  write_rule(case_file);
  write_final_table(case_file, storage, result);
  write_rule(case_file);
  write_hf_energies(result.iteration.electronic_energy, result.nuclear_repulsion, storage.scf.hf_total_energy,
                    case_file, summary);
}

void write_closed_shell_orbitals(const CaseStorage& storage, const ScfResult& result, LineSink& case_file) {
  case_file.write(closed_shell_occupied_caption, {});
  // With left_out 0 every orbital whose total occupation is not 0 is listed; with 2 every one not
  // doubly occupied, so an orbital with occupation 1 appears under both captions.
  write_coefficient_blocks(case_file, storage.scf.coefficients_alpha, storage.scf.orbital_energies_alpha,
                           storage.scf.occupation_total, 0);
  case_file.write(closed_shell_virtual_caption, {});
  write_coefficient_blocks(case_file, storage.scf.coefficients_alpha, storage.scf.orbital_energies_alpha,
                           storage.scf.occupation_total, 2);

  write_properties(case_file, result.properties);
}

void write_unrestricted_energies(const CaseStorage& storage, const ScfResult& result, LineSink& case_file,
                                 LineSink& summary) {
  // There is no comparison table here, only a rule before the energies.
  write_rule(case_file);
  write_hf_energies(result.iteration.electronic_energy, result.nuclear_repulsion, storage.scf.hf_total_energy,
                    case_file, summary);
}

void write_unrestricted_orbitals(const CaseStorage& storage, const ScfResult& result, LineSink& case_file) {
  case_file.write(unrestricted_occupied_caption, {});
  write_spin_blocks(case_file, storage, 0);
  case_file.write(unrestricted_virtual_caption, {});
  write_spin_blocks(case_file, storage, 1);

  write_properties(case_file, result.properties);
}

}  // namespace kalp
