#include "engine/common/matrix_product.h"

#include <stdexcept>

namespace kalp {

SquareMatrix matmul_square(const SquareMatrix& Q, const SquareMatrix& R) {
  const int n = Q.dimension();
  if (R.dimension() != n) throw std::invalid_argument("matmul_square: matrices of different dimensions");
  SquareMatrix P(n);
  // k outside j walks R and P by rows; each P(i, j) still receives its terms
  // in the order of k.
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k) {
      const double q = Q(i, k);
      for (int j = 1; j <= n; ++j) P(i, j) += q * R(k, j);
    }
  return P;
}

}  // namespace kalp
