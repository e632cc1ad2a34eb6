#pragma once
// Products of the engine's square matrices.
#include "engine/common/matrix.h"

namespace kalp {

// P = Q R, P(i, j) = sum over k = 1 .. n of Q(i, k) R(k, j), each element
// summed from zero in the order of k. Throws std::invalid_argument when the
// dimensions differ.
SquareMatrix matmul_square(const SquareMatrix& Q, const SquareMatrix& R);

}  // namespace kalp
