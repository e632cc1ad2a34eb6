#pragma once
// The properties of the converged orbitals, which the final report writes
// after the orbital coefficients: mean kinetic and potential energies with
// the virial ratios, the dipole moment, and the electronic charge assigned
// to each nucleus. Lengths in bohr, energies and dipole components in
// atomic units.
#include <array>
#include <vector>

#include "engine/case/case_storage.h"

namespace kalp {

inline constexpr double debye_per_atomic_unit = 2.541765;

// With <T> = 0 (no occupied orbital) both ratios are undefined: quiet NaN,
// which the report prints as asterisks.
struct MeanEnergies {
  double kinetic = 0.0;
  double potential = 0.0;
  double virial_without_repulsion = 0.0;  // -<V>/<T>
  double virial_with_repulsion = 0.0;     // -U/<T>, U the total energy
};

struct DipoleMoment {
  std::array<double, 3> electronic{};
  std::array<double, 3> nuclear{};
  std::array<double, 3> total{};
  double modulus = 0.0;
  double modulus_debye = 0.0;
};

// The gross population of a nucleus's functions, P(A) = sum over i on A and
// all j of P(i, j) S(i, j) (from 1e-10, which keeps the centroid defined for
// a nucleus without functions), and the centroid of that charge with its
// offset from the nucleus.
struct NucleusCharge {
  double population = 0.0;
  std::array<double, 3> centroid{};
  std::array<double, 3> offset{};
};

struct ScfProperties {
  MeanEnergies energies;
  DipoleMoment dipole;
  std::vector<NucleusCharge> charges;  // nucleus 1 first
};

// From the orbitals, occupations and hf_total_energy the solver left in the
// SCF state, and its last electronic energy. The closed-shell density weighs
// each orbital with occupation_total, and a basis function belongs to a
// nucleus within 0.5 bohr of its centre (to two nuclei when within the
// radius of both).
ScfProperties closed_shell_properties(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf,
                                      double electronic_energy);

// <T> from the orbitals of occupation exactly 1, as the energy; the dipole
// and the charges weigh each orbital with its occupation value. Its
// assignment radius is its own, smaller one: 0.2 bohr.
ScfProperties unrestricted_properties(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf,
                                      double electronic_energy);

}  // namespace kalp
