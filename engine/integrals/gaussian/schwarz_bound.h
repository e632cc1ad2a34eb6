#pragma once
// The screening's bound of a primitive pair: the largest sqrt((ab|ab)) of
// its own product functions over the components of the two shells. The
// Coulomb integral is an inner product, so by the Cauchy-Schwarz inequality
// |(ab|cd)| <= sqrt((ab|ab)) sqrt((cd|cd)): the product of two pairs'
// bounds bounds what their primitive quartet adds to each component of the
// block, for every l, diffuse or tight, on any centres. A prefactor of the
// quartet alone would not: it leaves out the angular factors, which grow
// as the exponents fall.
#include "engine/integrals/gaussian/shell_pair.h"

namespace kalp {

double schwarz_bound(const GaussianShell& a, const GaussianShell& b, const GaussianPrimitive& ga,
                     const GaussianPrimitive& gb);

// The shell pair the screening reads, each primitive pair with its bound.
ShellPair screened_shell_pair(const GaussianShell& a, const GaussianShell& b);

}  // namespace kalp
