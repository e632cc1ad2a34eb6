/*
 * roothaan_step copies the packed Fock matrix to full form, transforms it with X, diagonalises it
 * and carries the eigenvectors back into row-wise orbital coefficients. damp_fock and
 * mix_coefficients blend a matrix with its previous one element by element.
 * occupied_coefficient_moved compares two coefficient sets for the coefficient convergence test.
 */
#include "engine/scf/roothaan_step.h"

#include <cmath>
#include <cstddef>

#include "engine/scf/jacobi.h"
#include "engine/common/matrix_product.h"

namespace kalp {

RoothaanSolution roothaan_step(const PackedSymmetricMatrix& F, const SquareMatrix& X, LineSink& console) {
  const int n = X.dimension();
  SquareMatrix full(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) full(i, j) = F(i, j);
  // X is taken as symmetric, so X F X stands for Xᵀ F X.
  SquareMatrix transformed = matmul_square(matmul_square(X, full), X);
  SquareMatrix V(n);
  jacobi_diagonalise(transformed, V, console);

  RoothaanSolution solution{std::vector<double>(static_cast<std::size_t>(n)), SquareMatrix(n)};
  // The diagonaliser leaves the eigenvalues ascending on the diagonal, so orbital a's energy is
  // transformed(a, a) and its eigenvector is column a of V.
  for (int a = 1; a <= n; ++a) solution.orbital_energies[static_cast<std::size_t>(a - 1)] = transformed(a, a);
  // k outside b walks X and C by rows; each C(a, b) still sums in the order of k.
  for (int a = 1; a <= n; ++a)
    for (int k = 1; k <= n; ++k) {
      const double v = V(k, a);
      for (int b = 1; b <= n; ++b) solution.coefficients(a, b) += v * X(k, b);
    }
  return solution;
}

void damp_fock(PackedSymmetricMatrix& F, const PackedSymmetricMatrix& previous, double w) {
  if (w == 0.0) return;
  std::vector<double>& values = F.values();
  // F and previous must share one packed layout and size. Example: w = 0.5 with F 2 and previous 4
  // gives 3.
  for (std::size_t p = 0; p < values.size(); ++p) values[p] = (1.0 - w) * values[p] + w * previous.values()[p];
}

void mix_coefficients(SquareMatrix& C, const SquareMatrix& previous, double factor) {
  if (factor == 1.0) return;  // the standard iteration, not even a rounding apart
  std::vector<double>& values = C.values();
  for (std::size_t p = 0; p < values.size(); ++p)
    values[p] = previous.values()[p] + factor * (values[p] - previous.values()[p]);
}

bool occupied_coefficient_moved(const SquareMatrix& C, const SquareMatrix& previous, const std::vector<int>& occupation,
                                double level) {
  const int n = C.dimension();
  for (int m = 1; m <= n; ++m) {
    if (occupation[static_cast<std::size_t>(m - 1)] <= 0) continue;
    for (int i = 1; i <= n; ++i)
      if (std::abs(C(m, i) - previous(m, i)) > level) return true;
  }
  return false;
}

}  // namespace kalp
