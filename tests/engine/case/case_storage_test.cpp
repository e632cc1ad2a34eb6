/*
 * Checks that allocate_case_arrays, called again on a storage that already held a case, resizes
 * each array to the new basis size and refills it with zeros or blanks, so nothing written for one
 * case survives into the next.
 */
#include "engine/case/case_storage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalp {
namespace {

// Also true for an empty vector, which is why the test checks sizes before relying on it.
bool all_zero(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v == 0.0; });
}

// A second case gets arrays of its own size, every number zero again, even
// those its reader never fills.
TEST(CaseStorage, EveryCaseStartsWithZeroedArraysOfItsOwnSize) {
  CaseStorage storage;
  allocate_case_arrays(storage, 5, 2);
  // Five functions give 5·6/2 = 15 packed pairs, and those give 15·16/2 = 120 two-electron
  // entries.
  EXPECT_EQ(storage.input.packed_length(), 15);
  EXPECT_EQ(storage.input.two_electron_length(), 120);
  // Each write goes to the last position of its array, so the checks below see whether the new
  // arrays start from zero.
  storage.integrals.two_electron(120) = 1.0;
  storage.integrals.overlap_matrix(5, 1) = 2.0;
  storage.scf.previous_coefficients_beta(5, 5) = 3.0;
  storage.input.initial_coefficients_alpha(5, 5) = 3.0;
  storage.integrals.normalisation_of(5) = 4.0;
  storage.input.occupation_alpha[4] = 1;

  allocate_case_arrays(storage, 2, 0);
  EXPECT_EQ(storage.input.packed_length(), 3);
  // Two functions give 3 pairs and 3·4/2 = 6 integrals.
  EXPECT_EQ(storage.integrals.two_electron_integrals.size(), 6u);
  EXPECT_TRUE(storage.input.nuclei.empty());
  EXPECT_EQ(storage.input.basis_functions.size(), 2u);
  EXPECT_EQ(storage.integrals.normalisation_of(2), 0.0);
  EXPECT_EQ(storage.input.function(2).expression, std::string(100, ' '));
  EXPECT_TRUE(all_zero(storage.integrals.two_electron_integrals));
  EXPECT_TRUE(all_zero(storage.integrals.overlap_matrix.values()));
  EXPECT_EQ(storage.scf.previous_coefficients_beta.dimension(), 2);
  EXPECT_TRUE(all_zero(storage.scf.previous_coefficients_beta.values()));
  EXPECT_EQ(storage.input.initial_coefficients_alpha.dimension(), 2);
  EXPECT_TRUE(all_zero(storage.input.initial_coefficients_alpha.values()));
  EXPECT_EQ(storage.input.occupation_alpha, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace kalp
