/*
 * Computes the properties of converged orbitals: mean energies and virial ratios from a kinetic
 * trace, the dipole moment from the density traced against the dipole integrals plus the nuclear
 * charges, and a population and charge centroid for each nucleus. The two public entry points
 * build the densities and pick the assignment radius, then hand everything to one shared assembly
 * routine. The closed-shell entry uses its single density both for the kinetic trace and for the
 * other properties. The unrestricted entry builds a separate kinetic density from spin occupation
 * weights. Nothing is kept between calls.
 */
#include "engine/scf/scf_properties.h"

#include <cmath>
#include <limits>

#include "engine/scf/fock_matrices.h"

namespace kalp {
namespace {

// within() compares the distance strictly, so a function lying exactly at this radius from a
// nucleus is not assigned to it.
constexpr double closed_shell_assignment_radius = 0.5;  // bohr
constexpr double unrestricted_assignment_radius = 0.2;  // bohr

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

// Sums P(i, j) M(i, j) over all 1-based i, j up to P's dimension, which is the trace of PM for
// symmetric matrices; M must be at least that large.
double trace_product(const SquareMatrix& P, const PackedSymmetricMatrix& M) {
  double sum = 0.0;
  for (int i = 1; i <= P.dimension(); ++i)
    for (int j = 1; j <= P.dimension(); ++j) sum += P(i, j) * M(i, j);
  return sum;
}

// The zero test is exact. Example: kinetic 2 and electronic energy -4 give potential -6 and first
// ratio 3; with an HF total of -3.5 the second ratio is (2 + 3.5) / 2 = 2.75.
MeanEnergies mean_energies(double kinetic, double electronic_energy, double hf_total_energy) {
  const double potential = electronic_energy - kinetic;
  const bool defined = kinetic != 0.0;
  return {kinetic, potential, defined ? -potential / kinetic : undefined,
          defined ? (kinetic - hf_total_energy) / kinetic : undefined};
}

// Electronic components are minus the density traces, since electrons carry negative charge;
// nuclear components are charge times position about the coordinate origin.
DipoleMoment dipole_moment(const CaseInput& input, const IntegralSet& integrals, const SquareMatrix& P) {
  DipoleMoment dipole;
  dipole.electronic = {-trace_product(P, integrals.dipole_x_matrix), -trace_product(P, integrals.dipole_y_matrix),
                       -trace_product(P, integrals.dipole_z_matrix)};
  // The nuclear components start at zero from their member initialisers.
  for (int a = 1; a <= input.nucleus_count(); ++a) {
    const NucleusRecord& A = input.nucleus(a);
    dipole.nuclear[0] += A.charge * A.x;
    dipole.nuclear[1] += A.charge * A.y;
    dipole.nuclear[2] += A.charge * A.z;
  }
  for (std::size_t k = 0; k < 3; ++k) dipole.total[k] = dipole.electronic[k] + dipole.nuclear[k];
  const std::array<double, 3>& t = dipole.total;
  dipole.modulus = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  dipole.modulus_debye = debye_per_atomic_unit * dipole.modulus;
  return dipole;
}

bool within(const BasisFunctionRecord& function, const NucleusRecord& A, double radius) {
  const double dx = function.centre[0] - A.x, dy = function.centre[1] - A.y, dz = function.centre[2] - A.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) < radius;
}

// Loops over nuclei in order. For each one, sums the rows i of the functions centred within the
// radius, against every column j, of P times the overlap and of P times each dipole integral. The
// centroid is those dipole sums divided by the population. Example: one such function with P(1,1)
// = 2, S(1,1) = 1 and x integral 1 gives population about 2 and centroid x = 2 / 2 = 1 bohr.
std::vector<NucleusCharge> charge_distribution(const CaseInput& input, const IntegralSet& integrals,
                                               const SquareMatrix& P, double radius) {
  const int n = input.basis_count();
  std::vector<NucleusCharge> charges;
  for (int a = 1; a <= input.nucleus_count(); ++a) {
    const NucleusRecord& A = input.nucleus(a);
    double population = 1e-10, x = 0.0, y = 0.0, z = 0.0;
    for (int i = 1; i <= n; ++i) {
      if (!within(input.function(i), A, radius)) continue;
      for (int j = 1; j <= n; ++j) {
        population += P(i, j) * integrals.overlap_matrix(i, j);
        x += P(i, j) * integrals.dipole_x_matrix(i, j);
        y += P(i, j) * integrals.dipole_y_matrix(i, j);
        z += P(i, j) * integrals.dipole_z_matrix(i, j);
      }
    }
    // A nucleus with no function in range keeps population 1e-10 and centroid (0, 0, 0), so its
    // offset is minus its own position.
    x /= population;
    y /= population;
    z /= population;
    charges.push_back({population, {x, y, z}, {x - A.x, y - A.y, z - A.z}});
  }
  return charges;
}

// The kinetic density feeds only the kinetic trace; P feeds the dipole and the charges.
ScfProperties properties(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf,
                         const SquareMatrix& kinetic_density, const SquareMatrix& P, double electronic_energy,
                         double assignment_radius) {
  return {mean_energies(trace_product(kinetic_density, integrals.kinetic_matrix), electronic_energy,
                        scf.hf_total_energy),
          dipole_moment(input, integrals, P), charge_distribution(input, integrals, P, assignment_radius)};
}

}  // namespace

ScfProperties closed_shell_properties(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf,
                                      double electronic_energy) {
  const SquareMatrix P = weighted_density(scf.coefficients_alpha, occupation_weights(scf.occupation_total));
  return properties(input, integrals, scf, P, P, electronic_energy, closed_shell_assignment_radius);
}

ScfProperties unrestricted_properties(const CaseInput& input, const IntegralSet& integrals, const ScfState& scf,
                                      double electronic_energy) {
  // Both densities use the same coefficients and differ only in their weights:
  // spin_occupation_weights for the kinetic trace, occupation_weights for P.
  const SquareMatrix kinetic_density =
      two_spin_density(scf.coefficients_alpha, spin_occupation_weights(input.occupation_alpha), scf.coefficients_beta,
                       spin_occupation_weights(input.occupation_beta));
  const SquareMatrix P = two_spin_density(scf.coefficients_alpha, occupation_weights(input.occupation_alpha),
                                          scf.coefficients_beta, occupation_weights(input.occupation_beta));
  return properties(input, integrals, scf, kinetic_density, P, electronic_energy, unrestricted_assignment_radius);
}

}  // namespace kalp
