#include "engine/common/matrix_product.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/matrices.h"

namespace kalp {
namespace {

using test_support::square;

TEST(MatmulSquare, MultipliesRowsByColumns) {
  const SquareMatrix Q = square({{1, 2}, {3, 4}});
  const SquareMatrix R = square({{5, 6}, {7, 8}});
  EXPECT_EQ(matmul_square(Q, R).values(), (std::vector<double>{19, 22, 43, 50}));
  EXPECT_EQ(matmul_square(R, Q).values(), (std::vector<double>{23, 34, 31, 46}));
  EXPECT_EQ(matmul_square(SquareMatrix(0), SquareMatrix(0)).dimension(), 0);
}

// 1e16 + 1 rounds back to 1e16 (its neighbours are 2 apart), so summing
// in the order of k gives 0 where another order would give 1.
TEST(MatmulSquare, SumsEachElementInTheOrderOfK) {
  const SquareMatrix Q = square({{1e16, 1, -1e16}, {0, 0, 0}, {0, 0, 0}});
  const SquareMatrix R = square({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
  EXPECT_EQ(matmul_square(Q, R)(1, 1), 0.0);
}

TEST(MatmulSquare, RefusesDifferentDimensions) {
  try {
    matmul_square(SquareMatrix(2), SquareMatrix(3));
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "matmul_square: matrices of different dimensions");
  }
}

}  // namespace
}  // namespace kalp
