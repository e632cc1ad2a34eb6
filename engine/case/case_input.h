#pragma once
// What a case is, as its readers leave it: the data file's scalars, the
// basis functions, the nuclei, the occupations and initial coefficients.
//
// Units are atomic units. Record arrays (basis_functions, nuclei,
// occupations) are std::vector indexed from 0, so function i of the
// equations is basis_functions[i - 1]; matrices keep the 1-based indices of
// the equations (engine/common/matrix.h).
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
  int centre_number = 0;                           // among the distinct centres
  std::array<double, 3> centre{};                  // x, y, z
  double cutoff_radius = 0.0;                      // R0
  double cutoff_width = 0.0;                       // D
  double n = 0.0;                                  // radial part R^n exp(-a R - b R^2)
  double a = 0.0;
  double b = 0.0;
};

struct NucleusRecord {
  int number = 0;  // own position
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double charge = 0.0;
};

// What the case is: the data file's values and, for a case that reads its
// integrals back ("LEE"), those its integral file restores. The stages after
// the readers only read it.
struct CaseInput {
  IntegralMethod integral_method = IntegralMethod::analytic;  // as the data file asks
  int convergence_control = 0;                                // 0 on screen, 1 energy, 2 coefficients, -1 none
  std::string correlation_keyword;                            // "MP2" adds MP2
  double convergence_level = 0.0;
  double damping_factor = 0.0;
  int damping_start = 0;
  std::string integral_file_name;  // trailing blanks removed
  std::filesystem::path integral_file_path;
  char radial_kind = ' ';  // 'E'/'e' exponential, 'G'/'g' typed expression
  int gaussians_per_function = 0;
  char single_integral_flag = ' ';  // 'S'/'s' computes one integral only
  char single_integral_letter = ' ';
  std::array<int, 4> single_integral_indices{};
  char polygon_count = '0';  // digit
  double polygon_start = 0.0;
  double polygon_end = 0.0;
  int polygon_segments = 0;                    // vertices minus 1
  int cutoff_kind = 0;                         // 0 none, 1 rigid box, 2 soft box
  std::array<double, 3> external_potential{};  // Cx, Cy, Cz of Cx x + Cy y + Cz z
  std::int64_t point_count = 0;
  int sequence_seed = 0;
  int electron_count = 0;  // derived from the occupations
  ScfKind scf_kind = ScfKind::closed_shell;

  std::vector<BasisFunctionRecord> basis_functions;
  std::vector<NucleusRecord> nuclei;
  std::vector<int> occupation_alpha;
  std::vector<int> occupation_beta;
  SquareMatrix initial_coefficients_alpha;  // C(orbital, basis function)
  SquareMatrix initial_coefficients_beta;

  int basis_count() const { return static_cast<int>(basis_functions.size()); }
  int nucleus_count() const { return static_cast<int>(nuclei.size()); }
  PackedIndex packed_length() const { return packed_size(basis_count()); }
  PackedIndex two_electron_length() const { return two_electron_size(basis_count()); }

  BasisFunctionRecord& function(int i) { return basis_functions[static_cast<std::size_t>(i - 1)]; }
  const BasisFunctionRecord& function(int i) const { return basis_functions[static_cast<std::size_t>(i - 1)]; }
  NucleusRecord& nucleus(int k) { return nuclei[static_cast<std::size_t>(k - 1)]; }
  const NucleusRecord& nucleus(int k) const { return nuclei[static_cast<std::size_t>(k - 1)]; }
};

}  // namespace kalp
