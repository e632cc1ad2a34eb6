#pragma once
// Eigenvalues and eigenvectors of a real symmetric matrix by the classical
// Jacobi method: each rotation annihilates the largest off-diagonal element.
#include <cstdint>

#include "engine/common/matrix.h"
#include "engine/text/text_file.h"

namespace kalp {

// The matrix counts as diagonal when its largest off-diagonal magnitude is
// below this (absolute) value.
inline constexpr double jacobi_threshold = 1e-15;

// 5 n² rotations for an n x n matrix.
std::int64_t jacobi_rotation_limit(int n);

struct JacobiResult {
  bool converged = false;
  std::int64_t rotation_counter = 1;  // starts at 1: rotations done + 1
  double largest_off_diagonal = 0.0;  // found by the last pivot search
};

// A (symmetric, read and overwritten) is brought to diagonal form by
// rotations; on return A(i, i) is eigenvalue i and column i of V its unit
// eigenvector, eigenvalues in ascending order (equal ones in the order the
// rotations left them). A keeps what the rotations left off the diagonal,
// permuted with the eigenvalues, so that A = Vᵀ A(on entry) V holds
// throughout. When the rotation limit is reached first, the eigen-pairs come
// back sorted all the same and the console gets a line saying so.
JacobiResult jacobi_diagonalise(SquareMatrix& A, SquareMatrix& V, LineSink& console);
JacobiResult jacobi_diagonalise(SquareMatrix& A, SquareMatrix& V, LineSink& console, std::int64_t rotation_limit);

}  // namespace kalp
