#pragma once
// Tables that set the orbitals of two successive iterations side by side:
// the console display of convergence control 0 and the closed-shell final
// table.
#include <vector>

#include "engine/case/case_input.h"
#include "engine/text/text_file.h"

namespace kalp {

// "ORB. FUNC. LNUM" with the numbers of the two iterations, iteration - 1
// and iteration.
void write_comparison_header(LineSink& sink, int iteration);
// The hyphens under the header, for the final table.
void write_comparison_underline(LineSink& sink);
// One line per basis function i: m, i, its angular code, C_previous(m, i)
// and C(m, i). Returns the largest |C(m, i) - C_previous(m, i)|.
double write_orbital_coefficients(LineSink& sink, const CaseInput& input, int m, const SquareMatrix& previous,
                                  const SquareMatrix& current);
void write_orbital_energy_comparison(LineSink& sink, int m, double previous, double current);
void write_electronic_energy_comparison(LineSink& sink, double previous, double current);

// The console display of one spin: the header; for every orbital a blank
// line and, when its occupation is not 0, its coefficient lines; the
// largest change among them; the energy lines of those orbitals, beside
// previous_energies, which then receive the current energies.
void show_orbitals_on_console(LineSink& console, const CaseInput& input, int iteration, const SquareMatrix& previous,
                              const SquareMatrix& current, const std::vector<int>& occupation,
                              const std::vector<double>& energies, std::vector<double>& previous_energies);

}  // namespace kalp
