/*
 * Every case starts from sized_case, which gives the requested numbers of basis functions and
 * nuclei and a blank radial kind. Each named case then overwrites the method, functions,
 * normalisation, nuclei, occupations and packed matrices with fixed numbers. fill writes a lower
 * triangle straight into a packed matrix, and occupy sets both occupation vectors and recomputes
 * the electron count from them. In each case the core Hamiltonian entries equal kinetic plus
 * attraction, and where errors are set, the core errors are also kinetic plus attraction.
 */
#pragma once
// Small cases whose reports are kept as golden files: each builder fills the
// storage as the reader and the integral phase would leave it.
#include <string>
#include <vector>

#include "engine/case/case_storage.h"
#include "tests/support/case_builder.h"

namespace kalp::echo_cases {

inline CaseStorage sized_case(int basis_count, int nucleus_count) {
  // The blank kind stays in place unless a case or test sets 'E', 'G' or another kind itself.
  return test_support::built_case({.radial_kind = ' ',
                                   .basis_count = basis_count,
                                   .nuclei = std::vector<NucleusRecord>(static_cast<std::size_t>(nucleus_count))});
}

// Lower triangle of a symmetric matrix, row by row: (1,1), (2,1), (2,2), ...
inline void fill(PackedSymmetricMatrix& matrix, const std::vector<double>& lower_triangle) {
  // The vector replaces the matrix's values as given, so it must hold n(n+1)/2 entries for n
  // functions: three for the two-function cases below.
  matrix.values() = lower_triangle;
}

inline BasisFunctionRecord exponential_function(int angular_code, std::array<double, 3> centre, double n, double a,
                                                double b) {
  BasisFunctionRecord f;
  f.angular_code = angular_code;
  f.centre = centre;
  f.n = n;
  f.a = a;
  f.b = b;
  return f;
}

inline NucleusRecord nucleus(double charge, std::array<double, 3> position) {
  // The leading 0 fills the record's first member, ahead of the three coordinates and the charge.
  return NucleusRecord{0, position[0], position[1], position[2], charge};
}

// The electron count is the sum over both spins, so {1,0},{1,0} gives 2 and {1,0},{0,0} gives 1.
// beta is read at alpha's positions, so it must be at least as long as alpha.
inline void occupy(CaseStorage& storage, std::vector<int> alpha, std::vector<int> beta) {
  storage.input.occupation_alpha = alpha;
  storage.input.occupation_beta = beta;
  storage.input.electron_count = 0;
  for (std::size_t k = 0; k < alpha.size(); ++k) storage.input.electron_count += alpha[k] + beta[k];
}

constexpr std::array<double, 3> origin{0.0, 0.0, 0.0};

// Helium-like atom, analytic method: an s and a p function on the nucleus.
inline CaseStorage atom_case() {
  // Code 3 is the function the label table shows as Pz. The core entries are 1.423828125 - 3.375 =
  // -1.951171875 and 0.5 - 1.0 = -0.5.
  CaseStorage s = sized_case(2, 1);
  s.integrals.method = kalp::IntegralMethod::analytic;
  s.input.radial_kind = 'E';
  s.input.basis_functions = {exponential_function(0, origin, 0.0, 1.6875, 0.0),
                             exponential_function(3, origin, 1.0, 1.0, 0.0)};
  s.integrals.normalisation = {2.1921304, 0.28209479};
  s.input.nuclei = {nucleus(2.0, origin)};
  occupy(s, {1, 0}, {1, 0});
  fill(s.integrals.overlap_matrix, {1.0, 0.0, 1.0});
  fill(s.integrals.kinetic_matrix, {1.423828125, 0.0, 0.5});
  fill(s.integrals.attraction_matrix, {-3.375, 0.0, -1.0});
  fill(s.integrals.core_hamiltonian, {-1.951171875, 0.0, -0.5});
  // Two functions form three pairs, and the unique pairs of pairs number 3·4/2 = 6 two-electron
  // values.
  s.integrals.two_electron_integrals = {1.0546875, 0.0, 0.0345678, 0.654321, 0.0, -0.000123};
  return s;
}

// H2 at 1.4 bohr by Gaussians (one-electron and two-electron values of the
// STO-3G textbook case), under a small field along y.
inline CaseStorage molecule_case() {
  CaseStorage s = sized_case(2, 2);
  s.integrals.method = kalp::IntegralMethod::gaussian;
  s.integrals.gaussians_per_function = 3;
  s.input.radial_kind = 'E';
  s.input.basis_functions = {exponential_function(0, {0.0, 0.0, -0.7}, 0.0, 1.24, 0.0),
                             exponential_function(0, {0.0, 0.0, 0.7}, 0.0, 1.24, 0.0)};
  s.integrals.normalisation = {0.9686532, 0.9686532};
  s.input.nuclei = {nucleus(1.0, {0.0, 0.0, -0.7}), nucleus(1.0, {0.0, 0.0, 0.7})};
  // The field has only a y component, matching the field along y in the comment above.
  s.input.external_potential = {0.0, 0.01, 0.0};
  occupy(s, {1, 0}, {1, 0});
  fill(s.integrals.overlap_matrix, {1.0, 0.6593182, 1.0});
  fill(s.integrals.kinetic_matrix, {0.7600319, 0.236456, 0.7600319});
  fill(s.integrals.attraction_matrix, {-1.880441, -1.194835, -1.880441});
  fill(s.integrals.core_hamiltonian, {-1.120410, -0.958380, -1.120410});
  s.integrals.two_electron_integrals = {0.7746, 0.4441, 0.2970, 0.5697, 0.4441, 0.7746};
  return s;
}

// Atom by seeded sampling inside a rigid cut-off box, with error estimates.
inline CaseStorage sampled_case() {
  CaseStorage s = sized_case(2, 1);
  s.integrals.method = kalp::IntegralMethod::haselgrove;
  s.integrals.point_count = 100000;
  s.input.sequence_seed = 17;
  s.input.radial_kind = 'E';
  // Cut-off kind 1 comes with a radius and width for each function, set after basis_functions
  // because function(k) counts from 1.
  s.input.cutoff_kind = 1;
  s.input.basis_functions = {exponential_function(0, origin, 0.0, 1.6875, 0.0),
                             exponential_function(0, origin, 1.0, 0.5, 0.1)};
  s.integrals.normalisation = {2.1921304, 0.5};
  s.input.function(1).cutoff_radius = 8.0;
  s.input.function(1).cutoff_width = 0.5;
  s.input.function(2).cutoff_radius = 12.0;
  s.input.function(2).cutoff_width = 1.25;
  s.input.nuclei = {nucleus(2.0, origin)};
  occupy(s, {1, 0}, {1, 0});
  // The (2,1) overlap is the same 1.23454e-5 as overlap_error_max.
  fill(s.integrals.overlap_matrix, {0.99998, 1.23454e-5, 1.0001});
  fill(s.integrals.kinetic_matrix, {1.424, -0.0025, 0.3125});
  fill(s.integrals.attraction_matrix, {-3.3748, -1.6, -1.25});
  fill(s.integrals.core_hamiltonian, {-1.9508, -1.6025, -0.9375});
  s.integrals.two_electron_integrals = {1.0547, 0.4123, 0.2, 0.55, 0.3333, 0.625};
  s.integrals.overlap_error_mean = 1.0e-5;
  s.integrals.overlap_error_max = 1.23454e-5;
  s.integrals.kinetic_error_mean = 0.0012;
  s.integrals.kinetic_error_max = 0.0034;
  s.integrals.attraction_error_mean = 0.01;
  s.integrals.attraction_error_max = 0.025;
  // The core errors add the kinetic and attraction ones: 0.0012 + 0.01 = 0.0112 and 0.0034 + 0.025
  // = 0.0284.
  s.integrals.core_error_mean = 0.0112;
  s.integrals.core_error_max = 0.0284;
  s.integrals.two_electron_error_mean = 0.00321;
  s.integrals.two_electron_error_max = 0.01234;
  return s;
}

// Pads with blanks to 100 characters, so text must not be longer than 100.
inline std::string expression(const std::string& text) { return text + std::string(100 - text.size(), ' '); }

// Typed radial parts integrated along one polygonal of ten vertices.
inline CaseStorage generic_case() {
  CaseStorage s = sized_case(2, 1);
  s.integrals.method = kalp::IntegralMethod::halton;
  s.integrals.point_count = 20000;
  s.input.radial_kind = 'G';
  // The polygon count is a character, '1', not the number 1.
  s.input.polygon_count = '1';
  s.input.polygon_segments = 9;
  s.input.polygon_start = 0.0;
  s.input.polygon_end = 10.0;
  s.input.basis_functions = {exponential_function(0, origin, 0.0, 0.0, 0.0),
                             exponential_function(8, origin, 0.0, 0.0, 0.0)};
  s.integrals.normalisation = {0.5641896, 0.0196419};
  s.input.function(1).expression = expression("EXP(-R)");
  s.input.function(2).expression = expression("R**2*EXP(-R/3)");
  s.input.nuclei = {nucleus(1.0, origin)};
  occupy(s, {1, 0}, {1, 0});
  fill(s.integrals.overlap_matrix, {1.0, 0.0, 1.0});
  fill(s.integrals.kinetic_matrix, {0.5, 0.0, 0.0555556});
  fill(s.integrals.attraction_matrix, {-1.0, 0.0, -0.111111});
  fill(s.integrals.core_hamiltonian, {-0.5, 0.0, -0.0555556});
  s.integrals.two_electron_integrals = {0.625, 0.0, 0.012, 0.21, 0.0, 0.09};
  return s;
}

// Hydrogen atom, one electron, in a field along z; the x coefficient of
// exactly 1e-15 counts as no field.
inline CaseStorage one_electron_case() {
  CaseStorage s = sized_case(2, 1);
  s.integrals.method = kalp::IntegralMethod::hammersley;
  s.integrals.point_count = 5000;
  s.input.radial_kind = 'E';
  s.input.basis_functions = {exponential_function(0, origin, 0.0, 1.0, 0.0),
                             exponential_function(3, origin, 1.0, 0.5, 0.0)};
  s.integrals.normalisation = {0.5641896, 0.0705297};
  s.input.nuclei = {nucleus(1.0, origin)};
  // With x at 1e-15 and y at zero, only the z component counts as a field, which is why the z
  // dipole matrix is filled.
  s.input.external_potential = {1e-15, 0.0, 0.05};
  // Beta is all zero, so the electron count is 1 and no two-electron values are set.
  occupy(s, {1, 0}, {0, 0});
  fill(s.integrals.overlap_matrix, {1.0, 0.0, 1.0});
  fill(s.integrals.dipole_z_matrix, {0.0, 1.29, 0.0});
  fill(s.integrals.kinetic_matrix, {0.5, 0.0, 0.125});
  fill(s.integrals.attraction_matrix, {-1.0, 0.0, -0.25});
  fill(s.integrals.core_hamiltonian, {-0.5, 0.0, -0.125});
  s.integrals.overlap_error_mean = 2e-5;
  s.integrals.overlap_error_max = 2e-5;
  s.integrals.kinetic_error_mean = 0.0001;
  s.integrals.kinetic_error_max = 0.0002;
  s.integrals.attraction_error_mean = 0.0003;
  s.integrals.attraction_error_max = 0.0005;
  s.integrals.core_error_mean = 0.0004;
  s.integrals.core_error_max = 0.0007;
  return s;
}

}  // namespace kalp::echo_cases
