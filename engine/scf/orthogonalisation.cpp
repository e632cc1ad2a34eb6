#include "engine/scf/orthogonalisation.h"

#include <cmath>

#include "engine/scf/jacobi.h"
#include "engine/common/matrix_product.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

void warn_of_small_eigenvalue(double eigenvalue, LineSink& console) {
  static const Layout negative{
      R"(/,/," ATENCION: LA MATRIZ DE SOLAPAMIENTO",/," TIENE VALORES PROPIOS NEGATIVOS",/,/,)"
      R"(" EL REMEDIO ADOPTADO PODRIA NO SER VALIDO",/,/)"};
  static const Layout small{
      R"(/,/," ATENCION: LA MATRIZ DE SOLAPAMIENTO",/," TIENE VALORES PROPIOS INFERIORES A",E12.5,/,/,)"
      R"(" EL REMEDIO ADOPTADO PODRIA NO SER VALIDO",/,/)"};
  if (eigenvalue < 0.0)
    console.write(negative, {});
  else
    console.write(small, {overlap_eigenvalue_floor});
}

}  // namespace

void inverse_sqrt_overlap(const PackedSymmetricMatrix& S, SquareMatrix& X, LineSink& console,
                          const ConsoleReader& read_answer) {
  const int n = S.dimension();
  SquareMatrix M(n);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) M(i, j) = M(j, i) = S(i, j);
  SquareMatrix V;
  jacobi_diagonalise(M, V, console);

  for (int i = 1; i <= n; ++i)
    if (M(i, i) <= overlap_eigenvalue_floor) {
      warn_of_small_eigenvalue(M(i, i), console);
      ask_to_continue(console, read_answer);
    }

  SquareMatrix W(n);  // Vᵀ
  for (int i = 1; i <= n; ++i) {
    // The eigenvalues are ascending, so the replaced ones come first and
    // receive floor, 2 floor, 3 floor, ...; every root below is of at least
    // the floor.
    if (M(i, i) < overlap_eigenvalue_floor) M(i, i) = i * overlap_eigenvalue_floor;
    M(i, i) = 1.0 / std::sqrt(M(i, i));
    for (int k = 1; k <= n; ++k) W(i, k) = V(k, i);
  }
  // The off-diagonal remainder of M (below the Jacobi threshold) stays in the
  // product.
  X = matmul_square(matmul_square(V, M), W);
}

}  // namespace kalp
