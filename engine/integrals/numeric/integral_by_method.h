#pragma once
// Every numerical integral goes through here, so that the normalisation
// and the error of "HAM" are formed in one place.
#include <cstdint>

#include "engine/integrals/numeric/numeric_context.h"

namespace kalp {

// N_i <i|op|j> N_j with its error, op the context's operator, the functions
// at their own centres. "HAM" has no error of its own: a second run with a
// tenth of the points gives 0.1 |v - v'|, and the case's point count is
// rounded down to a multiple of 10 from then on.
IntegralEstimate integral_by_method(NumericIntegration& integration, int i, int j);

// N_i N_j N_k N_l (ij|kl) with its error, sampled with point_count points
// ("HAM": and a tenth of them for the error); the case is not changed, so
// that integrals can be sampled side by side.
IntegralEstimate two_electron_integral_by_method(NumericIntegration& integration, int i, int j, int k, int l,
                                                 std::int64_t point_count);

// The point count of every "HAM" integral after the first.
std::int64_t rounded_point_count(const IntegralSet& integrals);

// 1 / sqrt(<i|i>) of the unnormalised function, with the full point count.
// An overlap that is not positive is a fatal stop: the function vanishes
// wherever the points fall.
double normalisation_constant_numeric(NumericIntegration& integration, int i);

}  // namespace kalp
