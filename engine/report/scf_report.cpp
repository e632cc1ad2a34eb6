/*
 * Formats the energy lines and orbital coefficient blocks that both solvers' final reports share.
 * Energies go to the case file and the summary alike, with the section rule only in the case file.
 * An undefined MP2 also reaches the console. A coefficient block prints one orbital as a row of C,
 * and the blocks are filtered by occupation.
 */
#include "engine/report/scf_report.h"

#include <cmath>
#include <cstddef>

namespace kalp {
namespace {

const Layout hf_electronic{R"(/,4X,"ENERGIA ELECTRONICA (HF) =",T35,F14.7,/,4X,"REPULSION NUCLEAR =",T35,F14.7)"};
const Layout hf_total{R"(/,4X,"ENERGIA TOTAL (HF) =",T35,F14.7)"};
const Layout mp2_correlation{R"(/,4X,"ENERGIA DE CORRELACION (MP2) =",T35,F14.7)"};
const Layout mp2_electronic{R"(/,4X,"ENERGIA ELECTRONICA (MP2) =",T35,F14.7)"};
const Layout mp2_total{R"(/,4X,"ENERGIA TOTAL (MP2) =",T35,F14.7)"};
// Neither line may begin with "ORBITAL" nor hold " TOTAL": the generator
// takes the first such word of the summary for the Hartree-Fock energy.
const Layout mp2_undefined{
    R"(/,4X,"ENERGIA DE CORRELACION (MP2) NO DEFINIDA:",/,4X,"DENOMINADOR NULO PARA LOS OCUPADOS",2I5," Y LOS VIRTUALES",2I5)"};
const Layout orbital_line{R"(/,4X,"ORBITAL",I2,", ENERGIA =",F15.6," U.A.")"};
const Layout coefficient_line{R"(4X,F11.8,2X,F11.8,2X,F11.8,2X,F11.8,2X,F11.8)"};

// Below this a coefficient is printed as zero, so that rounding noise of
// symmetry-forbidden mixing does not show as -0.00000000.
constexpr double coefficient_print_floor = 1e-8;

}  // namespace

void write_hf_energies(double electronic_energy, double repulsion, double total_energy, LineSink& case_file,
                       LineSink& summary) {
  for (LineSink* sink : {&case_file, &summary}) {
    sink->write(hf_electronic, {electronic_energy, repulsion});
    sink->write(hf_total, {total_energy});
  }
  write_rule(case_file);
}

void write_mp2_energies(const Mp2Result& mp2, double electronic_energy, double hf_total_energy, LineSink& case_file,
                        LineSink& summary, LineSink& console) {
  if (!mp2.defined()) {
    // When defined() is false the code relies on zero_denominator holding the orbitals; they print
    // as the occupied pair i, j and the virtual pair a, b.
    const ZeroDenominator& zero = *mp2.zero_denominator;
    for (LineSink* sink : {&case_file, &summary, &console})
      sink->write(mp2_undefined, {zero.i, zero.j, zero.a, zero.b});
    write_rule(case_file);
    return;
  }
  const double correlation = mp2.correlation_energy;
  for (LineSink* sink : {&case_file, &summary}) {
    sink->write(mp2_correlation, {correlation});
    // The MP2 energies are the HF ones plus the correlation: for example, -0.035 with an HF total
    // of -1.128 gives an MP2 total of -1.163.
    sink->write(mp2_electronic, {correlation + electronic_energy});
    sink->write(mp2_total, {correlation + hf_total_energy});
  }
  write_rule(case_file);
}

void write_coefficient_block(LineSink& sink, int m, double energy, const SquareMatrix& C) {
  sink.write(orbital_line, {m, energy});
  std::vector<FieldValue> row;
  // Orbital m is read as row m, C(m, i) for i = 1 to dimension; a value such as -3e-9 is replaced
  // by 0.0 before formatting.
  for (int i = 1; i <= C.dimension(); ++i)
    row.emplace_back(std::abs(C(m, i)) < coefficient_print_floor ? 0.0 : C(m, i));
  sink.write(coefficient_line, row);
}

void write_coefficient_blocks(LineSink& sink, const SquareMatrix& C, const std::vector<double>& energies,
                              const std::vector<int>& occupation, int left_out) {
  // energies and occupation are indexed at m-1, so both must be at least as long as C's dimension.
  for (int m = 1; m <= C.dimension(); ++m)
    if (occupation[static_cast<std::size_t>(m - 1)] != left_out)
      write_coefficient_block(sink, m, energies[static_cast<std::size_t>(m - 1)], C);
}

}  // namespace kalp
