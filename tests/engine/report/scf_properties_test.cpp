// The dipole moment and the charge table of the properties section, on a
// molecule off every axis, so that each component is its own number.
#include "engine/report/scf_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/recording_console.h"

namespace kalp {
namespace {

// Nuclei of charge 3 at (0.5, -1, 0.25) and 1 at (-0.75, 2, 1), one function
// on each, with these S, x, y, z matrices and density P:
//   S = [1 .25; .25 1]            P = [1.5 .25; .25 .5]
//   x = [.5 -.0625; -.0625 -.75]  y = [-1 .25; .25 2]  z = [.25 .15625; .15625 1]
// By hand: nuclear dipole sum Z R = (0.75, -1, 1.75); electronic -tr(P r) =
// (-0.34375, 0.375, -0.953125); total (0.40625, -0.625, 0.796875), modulus
// 1.091180 au = 2.773523 D. Charge on nucleus 1: P11 S11 + P12 S12 = 1.5625,
// centroid (P11 r11 + P12 r12) / 1.5625 = (0.47, -0.92, 0.265), offset
// (-0.03, 0.08, 0.015); on nucleus 2: 0.5625, centroid (-0.69444, 1.88889,
// 0.95833), offset (0.05556, -0.11111, -0.04167).
CaseStorage off_axis_molecule() {
  CaseStorage storage;
  storage.basis_count = 2;
  storage.nucleus_count = 2;
  allocate_case_arrays(storage);
  storage.nuclei = {{1, 0.5, -1.0, 0.25, 3.0}, {2, -0.75, 2.0, 1.0, 1.0}};
  storage.function(1).centre = {0.5, -1.0, 0.25};
  storage.function(2).centre = {-0.75, 2.0, 1.0};
  const struct {
    PackedSymmetricMatrix& matrix;
    double first, mixed, second;
  } matrices[] = {
      {storage.overlap_matrix, 1.0, 0.25, 1.0},
      {storage.dipole_x_matrix, 0.5, -0.0625, -0.75},
      {storage.dipole_y_matrix, -1.0, 0.25, 2.0},
      {storage.dipole_z_matrix, 0.25, 0.15625, 1.0},
  };
  for (const auto& m : matrices) {
    m.matrix(1, 1) = m.first;
    m.matrix(1, 2) = m.mixed;
    m.matrix(2, 2) = m.second;
  }
  return storage;
}

TEST(Properties, DipoleAndChargeTableOfAMoleculeOffEveryAxis) {
  const CaseStorage storage = off_axis_molecule();
  SquareMatrix density(2);
  density(1, 1) = 1.5;
  density(1, 2) = density(2, 1) = 0.25;
  density(2, 2) = 0.5;
  test_support::RecordingSink case_file;
  write_properties(case_file, storage, ReportDensities{density, density}, -1.0, -1.0, 0.5);

  const std::vector<std::string> expected{
      "    COMPONENTES DEL MOMENTO DIPOLAR ELECTRONICO (u.a.) :",
      "    X-> -0.3437500       Y->  0.3750000       Z-> -0.9531250    ",
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR NUCLEAR (u.a.) :",
      "    X->  0.7500000       Y->  -1.000000       Z->   1.750000    ",
      "",
      "    COMPONENTES DEL MOMENTO DIPOLAR TOTAL (u.a.) :",
      "    X->  0.4062500       Y-> -0.6250000       Z->  0.7968750    ",
      "",
      "     MODULO DEL MOMENTO DIPOLAR:   1.09118 U.A. (=  2.77352 DEBYES)",
      "",
      "  " + std::string(66, '-'),
      "",
      "    DISTRIBUCION DE LA CARGA ELECTRONICA :",
      "",
      "    ATOMO   P(A)     X(A)    (DX)     Y(A)    (DY)     Z(A)    (DZ)",
      "    -----   ----     ----    ----     ----    ----     ----    ----",
      "      1    1.563    0.4700 (-.0300) -0.9200 (0.0800)  0.2650 (0.0150)",
      "      2    0.563   -0.6944 (0.0556)  1.8889 (-.1111)  0.9583 (-.0417)",
  };
  const auto first = std::find(case_file.lines.begin(), case_file.lines.end(), expected.front());
  ASSERT_NE(first, case_file.lines.end());
  const auto length = static_cast<std::ptrdiff_t>(expected.size());
  ASSERT_GE(case_file.lines.end() - first, length);
  EXPECT_EQ(std::vector<std::string>(first, first + length), expected);
}

}  // namespace
}  // namespace kalp
