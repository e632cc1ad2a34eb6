#pragma once
// The steps of an SCF iteration that both Hartree-Fock solvers take alike:
// solving F C = S C e in the orthogonalised basis, damping the Fock matrix,
// and mixing two sets of coefficients.
#include <vector>

#include "engine/common/matrix.h"
#include "engine/text/text_file.h"

namespace kalp {

struct RoothaanSolution {
  std::vector<double> orbital_energies;  // ascending
  SquareMatrix coefficients;             // orbital m in row m
};

// F' = X F X is diagonalised (the diagonaliser reports on the console when it
// runs out of rotations); the eigenvalues are the orbital energies and
// C(a, b) = sum over k of V(k, a) X(k, b) the orbitals in the original basis.
// X is the symmetric S^-1/2.
RoothaanSolution roothaan_step(const PackedSymmetricMatrix& F, const SquareMatrix& X, LineSink& console);

// F := (1 - w) F + w F_previous, element by element; w = 0 leaves F as it is.
void damp_fock(PackedSymmetricMatrix& F, const PackedSymmetricMatrix& previous, double w);

// C := C_previous + factor (C - C_previous); factor 1 leaves C as it is.
void mix_coefficients(SquareMatrix& C, const SquareMatrix& previous, double factor);

// Whether a coefficient of an occupied orbital (occupation above 0) moved by
// more than level; empty orbitals never keep the iteration going.
bool occupied_coefficient_moved(const SquareMatrix& C, const SquareMatrix& previous, const std::vector<int>& occupation,
                                double level);

}  // namespace kalp
