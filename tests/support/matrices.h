#pragma once
// Small dense matrices written out row by row in tests.
#include <vector>

#include "engine/common/matrix.h"

namespace test_support {

inline kalp::SquareMatrix square(const std::vector<std::vector<double>>& rows) {
  kalp::SquareMatrix M(static_cast<int>(rows.size()));
  for (int i = 1; i <= M.dimension(); ++i)
    for (int j = 1; j <= M.dimension(); ++j) M(i, j) = rows[i - 1][j - 1];
  return M;
}

}  // namespace test_support
