#pragma once
// Coulomb and exchange matrices from one pass over the stored unique
// two-electron integrals.
//
// J[P](a, b) = sum over c, d of P(c, d) (ab|cd)
// K[D](a, b) = sum over c, d of D(c, d) (ac|bd)
//
// Each unique (ij|kl) (i >= j, k >= l, pair ij >= pair kl, read in the
// order of the packed list) is weighed by 1/2 for each of i = j, k = l and
// ij = kl, and scattered as all eight of its orderings would be: to the
// Coulomb elements (ij) and (kl), and to the exchange elements (ik), (il),
// (jk) and (jl). Sums over every ordering of a quadruple then count each
// ordered quadruple exactly once.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/common/matrix.h"

namespace kalp {

template <std::size_t spins>
struct CoulombExchange {
  PackedSymmetricMatrix coulomb;                      // J[P]
  std::array<PackedSymmetricMatrix, spins> exchange;  // K[D_s], s = 1 .. spins
};

// `integrals` is the packed list of a basis of n = coulomb_density's
// dimension functions, (ij|kl) at two_electron_index(i, j, k, l) - 1. The
// densities are symmetric.
CoulombExchange<1> coulomb_exchange(const std::vector<double>& integrals, const SquareMatrix& coulomb_density,
                                    const SquareMatrix& exchange_density);
CoulombExchange<2> coulomb_exchange(const std::vector<double>& integrals, const SquareMatrix& coulomb_density,
                                    const SquareMatrix& exchange_density_alpha,
                                    const SquareMatrix& exchange_density_beta);

}  // namespace kalp
