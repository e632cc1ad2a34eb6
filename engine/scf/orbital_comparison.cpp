/*
 * Writes side-by-side tables of two iterations' orbitals through fixed layouts: a header naming
 * iterations iteration - 1 and iteration, one coefficient line per basis function, and energy
 * lines. show_orbitals_on_console combines these for one spin. It takes the largest coefficient
 * change over the orbitals it shows, then overwrites previous_energies so the next call compares
 * against this iteration's energies.
 */
#include "engine/scf/orbital_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalp {
namespace {

const Layout header{R"(/,4X,"ORB.",2X,"FUNC.",1X,"LNUM",T30,"C(I,J) ITER.",I4,3X,"C(I,J) ITER.",I4)"};
const Layout underline{R"(4X,"----",2X,"-----",1X,"----",T30,"----------------",3X,"----------------")"};
const Layout coefficient_line{R"(4X,I3,3X,I3,3X,I3,T30,G15.8,4X,G15.8)"};
const Layout largest_change_line{R"(" MAXIMA VARIACION DE UN COEFICIENTE: ",G10.5,/)"};
const Layout orbital_energy_line{R"(4X,"ENERGIA ORBITAL ",I2,1X,":",T30,G15.8,4X,G15.8)"};
const Layout electronic_energy_line{R"(/,4X,"ENERGIA ELECTRONICA:",T30,G15.8,4X,G15.8)"};

}  // namespace

// With iteration 7 the header's two numbers read 6 and 7, with the previous column first.
void write_comparison_header(LineSink& sink, int iteration) { sink.write(header, {iteration - 1, iteration}); }

void write_comparison_underline(LineSink& sink) { sink.write(underline, {}); }

double write_orbital_coefficients(LineSink& sink, const CaseInput& input, int m, const SquareMatrix& previous,
                                  const SquareMatrix& current) {
  double largest = 0.0;
  for (int i = 1; i <= input.basis_count(); ++i) {
    sink.write(coefficient_line, {m, i, input.function(i).angular_code, previous(m, i), current(m, i)});
    // Only the magnitude of the change counts, so a coefficient going from 0.3 to -0.2 gives 0.5.
    largest = std::max(largest, std::abs(current(m, i) - previous(m, i)));
  }
  return largest;
}

void write_orbital_energy_comparison(LineSink& sink, int m, double previous, double current) {
  sink.write(orbital_energy_line, {m, previous, current});
}

void write_electronic_energy_comparison(LineSink& sink, double previous, double current) {
  sink.write(electronic_energy_line, {previous, current});
}

void show_orbitals_on_console(LineSink& console, const CaseInput& input, int iteration, const SquareMatrix& previous,
                              const SquareMatrix& current, const std::vector<int>& occupation,
                              const std::vector<double>& energies, std::vector<double>& previous_energies) {
  const int n = input.basis_count();
  // occupation is indexed from 0 while orbitals count from 1, so orbital m reads element m - 1;
  // the vector needs at least basis_count entries.
  auto shown = [&](int m) { return occupation[static_cast<std::size_t>(m - 1)] != 0; };
  write_comparison_header(console, iteration);
  double largest = 0.0;
  for (int m = 1; m <= n; ++m) {
    console.write_blank_lines(1);
    // Every orbital gets its blank line whether occupied or not; largest stays 0 when no orbital
    // is occupied.
    if (shown(m)) largest = std::max(largest, write_orbital_coefficients(console, input, m, previous, current));
  }
  console.write(largest_change_line, {largest});
  for (int m = 1; m <= n; ++m)
    if (shown(m))
      write_orbital_energy_comparison(console, m, previous_energies[static_cast<std::size_t>(m - 1)],
                                      energies[static_cast<std::size_t>(m - 1)]);
  // Done only after the energy lines, which still need the old values.
  previous_energies = energies;
}

}  // namespace kalp
