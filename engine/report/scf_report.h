#pragma once
// The energy and orbital sections of the final SCF report. The generator
// reads the report back: the first "ENERGIA TOTAL" line of the summary
// file, and the coefficient blocks of the occupied orbitals, found by their
// lines beginning "ORBITAL" and read five coefficients to a line. Captions,
// their single blanks and the order of the blocks are therefore fixed.
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/correlation/mp2.h"
#include "engine/report/report_rule.h"
#include "engine/text/text_file.h"

namespace kalp {

// The electronic energy, the nuclear repulsion and the total, to the case
// file and then the summary, and the rule in the case file.
void write_hf_energies(double electronic_energy, double repulsion, double total_energy, LineSink& case_file,
                       LineSink& summary);

// The three MP2 energies to the case file (followed by the rule) and the
// summary. An undefined correlation energy (a zero denominator) prints no
// number: the lines say so and name the orbitals, on the console too.
void write_mp2_energies(const Mp2Result& mp2, double electronic_energy, double hf_total_energy, LineSink& case_file,
                        LineSink& summary, LineSink& console);

// "ORBITAL m, ENERGIA = e U.A." and row m of C, five coefficients to a line,
// a coefficient below 1e-8 in magnitude written as 0.
void write_coefficient_block(LineSink& sink, int m, double energy, const SquareMatrix& C);

// The blocks of the orbitals m whose occupation is not `left_out`, in order.
void write_coefficient_blocks(LineSink& sink, const SquareMatrix& C, const std::vector<double>& energies,
                              const std::vector<int>& occupation, int left_out);

}  // namespace kalp
