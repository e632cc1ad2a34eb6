#pragma once
// Everything the engine knows about the current case: the scalars the case
// reader fills, the per-case arrays, and what the integral methods and the
// SCF leave behind. One case is in memory at a time.
//
// Units are atomic units. Record arrays (basis_functions, nuclei,
// occupations, orbital energies) are std::vector indexed from 0, so function
// i of the equations is basis_functions[i - 1]; matrices keep the 1-based
// indices of the equations (engine/common/matrix.h); two-electron integral
// (ij|kl) is two_electron(two_electron_index(i, j, k, l)).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/case/case_kinds.h"

#include "engine/common/matrix.h"
#include "engine/common/packed_indices.h"

namespace kalp {

struct BasisFunctionRecord {
  std::string expression = std::string(100, ' ');  // typed radial part, kind G, code page 1252
  int index = 0;                                   // own position, kind G only
  int angular_code = 0;                            // 0 S, 1-3 P, 4-8 D, 9-15 F
  double normalisation = 0.0;
  int centre_number = 0;                           // among the distinct centres
  std::array<double, 3> centre{};                  // x, y, z
  double cutoff_radius = 0.0;                      // R0
  double cutoff_width = 0.0;                       // D
  std::array<double, 3> cutoff_coefficients{};
  double n = 0.0;                                  // radial part R^n exp(-a R - b R^2)
  double a = 0.0;
  double b = 0.0;
  int gaussian_count = 0;
  int shell_number = 0;
};

struct NucleusRecord {
  int number = 0;  // own position
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double charge = 0.0;
};

struct CaseStorage {
  // --- Scalars read from the data file ---------------------------------
  IntegralMethod integral_method = IntegralMethod::analytic;
  int convergence_control = 0;      // 0 on screen, 1 energy, 2 coefficients, -1 none
  std::string correlation_keyword;  // "MP2" adds MP2
  double convergence_level = 0.0;
  double damping_factor = 0.0;
  int damping_start = 0;
  std::string integral_file_name;   // trailing blanks removed
  std::filesystem::path integral_file_path;
  int nucleus_count = 0;
  int basis_count = 0;
  char radial_kind = ' ';           // 'E'/'e' exponential, 'G'/'g' typed expression
  int gaussians_per_function = 0;
  char single_integral_flag = ' ';  // 'S'/'s' computes one integral only
  char single_integral_letter = ' ';
  std::array<int, 4> single_integral_indices{};
  char polygon_count = '0';         // digit
  double polygon_start = 0.0;
  double polygon_end = 0.0;
  int polygon_segments = 0;         // vertices minus 1
  int cutoff_kind = 0;              // 0 none, 1 rigid box, 2 soft box
  std::array<double, 3> external_potential{};  // Cx, Cy, Cz of Cx x + Cy y + Cz z
  std::int64_t point_count = 0;
  int sequence_seed = 0;

  // --- Derived by the reader -------------------------------------------
  int electron_count = 0;
  ScfKind scf_kind = ScfKind::closed_shell;

  // --- Case arrays -----------------------------------------------------
  PackedIndex packed_length = 0;
  PackedIndex two_electron_length = 0;
  std::vector<BasisFunctionRecord> basis_functions;
  std::vector<NucleusRecord> nuclei;
  PackedSymmetricMatrix overlap_matrix;
  PackedSymmetricMatrix core_hamiltonian;
  PackedSymmetricMatrix kinetic_matrix;
  PackedSymmetricMatrix attraction_matrix;
  std::vector<double> two_electron_integrals;  // by serial - 1
  PackedSymmetricMatrix dipole_x_matrix;
  PackedSymmetricMatrix dipole_y_matrix;
  PackedSymmetricMatrix dipole_z_matrix;
  std::vector<double> orbital_energies_alpha;
  std::vector<double> orbital_energies_beta;
  std::vector<int> occupation_total;
  std::vector<int> occupation_alpha;
  std::vector<int> occupation_beta;
  SquareMatrix coefficients_alpha;
  SquareMatrix coefficients_beta;
  SquareMatrix previous_coefficients_alpha;
  SquareMatrix previous_coefficients_beta;
  SquareMatrix density_alpha;
  SquareMatrix density_beta;

  // --- Results of the integral methods and the SCF ---------------------
  double single_integral_value = 0.0;
  double single_integral_error = 0.0;
  double overlap_error_mean = 0.0, overlap_error_max = 0.0;
  double kinetic_error_mean = 0.0, kinetic_error_max = 0.0;
  double attraction_error_mean = 0.0, attraction_error_max = 0.0;
  double core_error_mean = 0.0, core_error_max = 0.0;
  double two_electron_error_mean = 0.0, two_electron_error_max = 0.0;
  double hf_total_energy = 0.0;
  bool scf_converged = true;  // false when the iteration limit ended the SCF
  double mp2_correlation_energy = 0.0;
  bool mp2_energy_defined = true;  // false after a zero energy denominator

  int case_number = 0;

  double& two_electron(PackedIndex serial) { return two_electron_integrals[static_cast<std::size_t>(serial - 1)]; }
  double two_electron(PackedIndex serial) const { return two_electron_integrals[static_cast<std::size_t>(serial - 1)]; }
  BasisFunctionRecord& function(int i) { return basis_functions[static_cast<std::size_t>(i - 1)]; }
  const BasisFunctionRecord& function(int i) const { return basis_functions[static_cast<std::size_t>(i - 1)]; }
  NucleusRecord& nucleus(int k) { return nuclei[static_cast<std::size_t>(k - 1)]; }
  const NucleusRecord& nucleus(int k) const { return nuclei[static_cast<std::size_t>(k - 1)]; }
};

// Replaces the previous case's arrays by new ones sized from basis_count,
// every element zero (records at their defaults), and empties the nuclei,
// which the reader adds as it reads their lines, so that a count the file
// does not hold touches no memory. Sizes are computed in 64 bits; what the
// counts need is checked against the machine's memory first, and memory that
// cannot be had is a fatal stop naming the count, as in
// "NO HAY MEMORIA SUFICIENTE PARA <n> FUNCIONES DE BASE" or
// "NO HAY MEMORIA SUFICIENTE PARA <N> NUCLEOS".
void allocate_case_arrays(CaseStorage& storage);

// The progress of the integral phase, passed between the case loop, the
// integral methods and the integral file: stage 0 nothing computed, 3 the
// one-electron integrals stored, 4 the two-electron phase entered; counter
// the number of two-electron integrals stored so far.
struct IntegralProgress {
  int integral_stage = 0;
  PackedIndex two_electron_counter = 0;
};

}  // namespace kalp
