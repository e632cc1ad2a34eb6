#include "engine/scf/orthogonalisation.h"

#include <cmath>

#include "engine/common/errors.h"
#include "engine/common/matrix_product.h"
#include "engine/scf/jacobi.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

// The overlap matrix of real functions has no negative eigenvalue. Rounding
// gives a sound basis's some 1e-16 below zero, well within the 1e-6 allowed
// here; sampled integrals move every element by up to their largest error,
// and by Weyl's inequality the eigenvalues by at most the norm of those
// errors, n times the largest. An eigenvalue below minus their sum comes
// from a damaged integral file or integrals too inaccurate to use.
double least_sound_overlap_eigenvalue(int n, double overlap_error_max) {
  return -(1e-6 + n * std::fabs(overlap_error_max));
}

}  // namespace

void write_overlap_warning(double eigenvalue, LineSink& sink) {
  static const Layout negative{R"(/,/," ATENCION: LA MATRIZ DE SOLAPAMIENTO",/," TIENE VALORES PROPIOS NEGATIVOS",/,/,)"
                               R"(" EL REMEDIO ADOPTADO PODRIA NO SER VALIDO",/,/)"};
  static const Layout small{
      R"(/,/," ATENCION: LA MATRIZ DE SOLAPAMIENTO",/," TIENE VALORES PROPIOS INFERIORES A",E12.5,/,/,)"
      R"(" EL REMEDIO ADOPTADO PODRIA NO SER VALIDO",/,/)"};
  if (eigenvalue < 0.0)
    sink.write(negative, {});
  else
    sink.write(small, {overlap_eigenvalue_floor});
}

std::vector<double> inverse_sqrt_overlap(const PackedSymmetricMatrix& S, double overlap_error_max, SquareMatrix& X,
                                         LineSink& console, const ConsoleReader& read_answer) {
  const int n = S.dimension();
  SquareMatrix M(n);
  for (int i = 1; i <= n; ++i)
    for (int j = i; j <= n; ++j) M(i, j) = M(j, i) = S(i, j);
  SquareMatrix V;
  jacobi_diagonalise(M, V, console);

  // Unsorted when the rotations ran out: the least is looked for.
  double least = M(1, 1);
  for (int i = 2; i <= n; ++i) least = std::min(least, M(i, i));
  if (least < least_sound_overlap_eigenvalue(n, overlap_error_max)) {
    write_overlap_warning(least, console);
    throw FatalStop(" LA MATRIZ DE SOLAPAMIENTO TIENE EL VALOR PROPIO " + free_form_real(least) +
                    ": EL FICHERO DE INTEGRALES ESTA DA\xD1"
                    "ADO O LAS INTEGRALES NO SON BASTANTE PRECISAS");
  }

  std::vector<double> warned;
  for (int i = 1; i <= n; ++i)
    if (M(i, i) <= overlap_eigenvalue_floor) {
      write_overlap_warning(M(i, i), console);
      ask_to_continue(console, read_answer);
      warned.push_back(M(i, i));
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
  return warned;
}

}  // namespace kalp
