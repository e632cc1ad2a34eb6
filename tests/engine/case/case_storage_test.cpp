#include "engine/case/case_storage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kalp {
namespace {

bool all_zero(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v == 0.0; });
}

// A second case gets arrays of its own size, every number zero again, even
// those its reader never fills.
TEST(CaseStorage, EveryCaseStartsWithZeroedArraysOfItsOwnSize) {
  CaseStorage storage;
  storage.basis_count = 5;
  storage.nucleus_count = 2;
  allocate_case_arrays(storage);
  EXPECT_EQ(storage.packed_length, 15);
  EXPECT_EQ(storage.two_electron_length, 120);
  storage.two_electron(120) = 1.0;
  storage.overlap_matrix(5, 1) = 2.0;
  storage.previous_coefficients_beta(5, 5) = 3.0;
  storage.function(5).normalisation = 4.0;
  storage.occupation_alpha[4] = 1;

  storage.basis_count = 2;
  storage.nucleus_count = 0;
  allocate_case_arrays(storage);
  EXPECT_EQ(storage.packed_length, 3);
  EXPECT_EQ(storage.two_electron_integrals.size(), 6u);
  EXPECT_TRUE(storage.nuclei.empty());
  EXPECT_EQ(storage.basis_functions.size(), 2u);
  EXPECT_EQ(storage.function(2).normalisation, 0.0);
  EXPECT_EQ(storage.function(2).expression, std::string(100, ' '));
  EXPECT_TRUE(all_zero(storage.two_electron_integrals));
  EXPECT_TRUE(all_zero(storage.overlap_matrix.values()));
  EXPECT_EQ(storage.previous_coefficients_beta.dimension(), 2);
  EXPECT_TRUE(all_zero(storage.previous_coefficients_beta.values()));
  EXPECT_EQ(storage.occupation_alpha, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace kalp
