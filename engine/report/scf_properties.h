#pragma once
// The properties section of the final SCF report: mean kinetic and
// potential energies with the virial ratios, the dipole moment, and the
// electronic charge assigned to each nucleus. Lengths in bohr, energies and
// dipole components in atomic units.
#include "engine/case/case_storage.h"
#include "engine/text/text_file.h"

namespace kalp {

inline constexpr double debye_per_atomic_unit = 2.541765;

struct ReportDensities {
  SquareMatrix kinetic;     // density whose trace with T gives <T>
  SquareMatrix properties;  // density of the dipole moment and the charge table
};

// A basis function belongs to nucleus A when its centre lies closer to A
// than the radius; to two nuclei when it lies within the radius of both.
// The charge table gives the gross population of each nucleus's functions,
// P(A) = sum over i on A and all j of P(i, j) S(i, j) (from 1e-10, which
// keeps the centroid defined for a nucleus without functions), and the
// centroid of that charge with its offset from the nucleus.
//
// With <T> = 0 (no occupied orbital) the ratios are undefined and print as
// asterisks.
void write_properties(LineSink& case_file, const CaseStorage& storage, const ReportDensities& densities,
                      double electronic_energy, double hf_total_energy, double assignment_radius);

}  // namespace kalp
