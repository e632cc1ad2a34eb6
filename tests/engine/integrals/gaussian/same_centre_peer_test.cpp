// Functions that share a centre against psi4 on the same Gaussians: two 1s
// of one n and a with another b, one exponent under four angular parts, and
// single integrals between functions of different norms. The values are
// the output of tools/reference/gaussian_psi4_same_centre.py (psi4 1.3.2,
// Debian's, run by hand), kept in psi4_same_centre.txt beside this file.
// One Gaussian per function, from the pinned entries of the tables, so that
// a refit leaves the values valid.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/common/packed_indices.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"
#include "tests/engine/integrals/gaussian/molecule_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

constexpr std::array<double, 3> centre_A{0.1, -0.2, 0.3}, centre_B{1.3, 0.4, -0.9};

CaseStorage shared_centres() {
  return test_support::molecule_case({{1, centre_A[0], centre_A[1], centre_A[2], 2.0},
                                      {2, centre_B[0], centre_B[1], centre_B[2], 2.0}},
                                     {{0, 1.3, 0, 0, centre_A},
                                      {0, 1.3, 0.4, 0, centre_A},
                                      {1, 1.1, 0, 0, centre_A},
                                      {1, 1.1, 0, 3, centre_A},
                                      {1, 1.1, 0, 1, centre_A},
                                      {2, 1.1, 0, 5, centre_A},
                                      {0, 1.24, 0, 0, centre_B},
                                      {1, 0.9, 0, 2, centre_B}},
                                     1, 2);
}

struct Psi4Values {
  std::map<char, std::vector<std::vector<double>>> one_electron;  // lower triangles by letter
  std::map<std::array<int, 4>, double> two_electron;
};

Psi4Values psi4_values() {
  std::ifstream table(PROJECT_SOURCE_DIR "/tests/engine/integrals/gaussian/psi4_same_centre.txt");
  Psi4Values values;
  char letter = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.starts_with("#")) continue;
    if (line.size() == 1) {
      letter = line[0];
      continue;
    }
    std::istringstream fields(line);
    if (letter == 'J') {
      std::array<int, 4> ijkl{};
      double value = 0.0;
      fields >> ijkl[0] >> ijkl[1] >> ijkl[2] >> ijkl[3] >> value;
      values.two_electron[ijkl] = value;
    } else {
      std::vector<double>& row = values.one_electron[letter].emplace_back();
      for (double value = 0.0; fields >> value;) row.push_back(value);
    }
  }
  return values;
}

const PackedSymmetricMatrix& matrix_of(const CaseStorage& storage, char letter) {
  switch (letter) {
    case 'S': return storage.integrals.overlap_matrix;
    case 'T': return storage.integrals.kinetic_matrix;
    case 'V': return storage.integrals.attraction_matrix;
    case 'X': return storage.integrals.dipole_x_matrix;
    case 'Y': return storage.integrals.dipole_y_matrix;
    default: return storage.integrals.dipole_z_matrix;
  }
}

void compute(CaseStorage& storage) {
  IntegralProgress progress;
  test_support::RecordingSink console;
  gaussian_integrals_driver(
      storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console,
      GaussianCountRule::as_given);
}

TEST(GaussianPeer, FunctionsSharingACentreAgreeWithPsi4) {
  const Psi4Values psi4 = psi4_values();
  ASSERT_EQ(psi4.one_electron.size(), 6u) << "the psi4 table is missing or cut";
  CaseStorage storage = shared_centres();
  compute(storage);
  for (const auto& [letter, lower] : psi4.one_electron) {
    ASSERT_EQ(lower.size(), 8u) << letter;
    for (std::size_t i = 0; i < lower.size(); ++i)
      for (std::size_t j = 0; j <= i; ++j)
        EXPECT_NEAR(matrix_of(storage, letter)(static_cast<int>(i + 1), static_cast<int>(j + 1)), lower[i][j], 1e-12)
            << letter << "(" << i + 1 << ", " << j + 1 << ")";
  }
  EXPECT_EQ(static_cast<PackedIndex>(psi4.two_electron.size()), storage.input.two_electron_length())
      << "every integral";
  for (const auto& [ijkl, value] : psi4.two_electron) {
    const auto [i, j, k, l] = ijkl;
    EXPECT_NEAR(storage.integrals.two_electron(two_electron_index(i, j, k, l)), value, 1e-13)
        << "(" << i << " " << j << "|" << k << " " << l << ")";
  }
}

// A case that asks for one integral alone, between functions of different
// norms: each takes its own.
TEST(GaussianPeer, SingleIntegralsBetweenFunctionsOfDifferentNormsAgreeWithPsi4) {
  const Psi4Values psi4 = psi4_values();
  ASSERT_EQ(psi4.one_electron.size(), 6u) << "the psi4 table is missing or cut";
  struct Row {
    char letter;
    std::array<int, 4> indices;
  };
  const Row rows[] = {{'S', {3, 1, 0, 0}}, {'T', {7, 2, 0, 0}}, {'V', {8, 6, 0, 0}}, {'H', {7, 3, 0, 0}},
                      {'X', {5, 1, 0, 0}}, {'Y', {8, 2, 0, 0}}, {'Z', {4, 3, 0, 0}}, {'J', {8, 5, 6, 2}}};
  for (const Row& row : rows) {
    CaseStorage storage = shared_centres();
    storage.input.single_integral_flag = 'S';
    storage.input.single_integral_letter = row.letter;
    storage.input.single_integral_indices = row.indices;
    compute(storage);
    // Plain names, not a structured binding: clang 14 cannot capture one.
    const int i = row.indices[0], j = row.indices[1], k = row.indices[2], l = row.indices[3];
    const auto element = [&](char letter) {
      return psi4.one_electron.at(letter)[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    };
    const double expected = row.letter == 'J'   ? psi4.two_electron.at({i, j, k, l})
                            : row.letter == 'H' ? element('T') + element('V')
                                                : element(row.letter);
    EXPECT_NEAR(storage.integrals.single_integral_value, expected, 1e-12) << row.letter << " " << i << " " << j;
    EXPECT_GT(std::abs(expected), 1e-3) << row.letter << ": a zero would not tell the norms apart";
  }
}

}  // namespace
}  // namespace kalp
