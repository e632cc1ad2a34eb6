#pragma once
// The basis of the method "GSS": every function R^n exp(-a R - b R^2) times
// its real harmonic, with the radial factor replaced by its STO-nG
// expansion scaled to the function,
//
//   chi(r) = P(x, y, z) sum_k coefficient_k exp(-exponent_k |r - A|^2),
//   exponent_k = a^2 c_k + b,   coefficient_k = d_k a^(1 - n + l),
//
// P the Cartesian form of the harmonic (cartesian_harmonics.h), x, y, z
// measured from the centre A, (c_k, d_k) the expansion of the orbital of
// principal number N = trunc(n + 1) and l. Primitives are not normalised
// one by one; the factor a^(1 - n + l), common to a function, cancels in
// every normalised integral.
#include <array>
#include <vector>

#include "engine/case/case_input.h"
#include "engine/text/text_file.h"

namespace kalp {

struct GaussianPrimitive {
  double exponent;
  double coefficient;
};

struct ContractedGaussian {
  std::array<double, 3> centre;
  int angular_code;
  std::vector<GaussianPrimitive> primitives;
};

// How many Gaussians each function gets: the case's count, or, for a case
// that gave none (an "ANL" case moved to "GSS", a restored file of one),
// that count lowered for each function to its orbital's largest.
enum class GaussianCountRule { as_given, lowered_to_each_orbital };

// The generator's count, taken when a case gives none.
inline constexpr int default_gaussian_count = 18;

// Expands every function, each into as many Gaussians as the rule gives it. Stops before anything
// is computed for typed radial functions, a count below 1, a below or equal
// to 0, and an orbital or count without expansion (sto_ng_expansion.h).
std::vector<ContractedGaussian> expand_basis(const CaseInput& input, int gaussians_per_function, GaussianCountRule rule,
                                             LineSink& console);

}  // namespace kalp
