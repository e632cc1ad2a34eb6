#pragma once
// The sampled function of the numerical integrators at one point.
#include "engine/integrals/numeric/numeric_context.h"

namespace kalp {

// phi_i(P) (op phi_j)(P) r^2 / rho, op the context's operator ("J" and "S"
// multiply by 1), r the radius of s about the sampling centre and P the
// absolute point; rho the sampling density there.
double one_electron_integrand(const NumericIntegration& integration, const FunctionPair& pair, const SphericalPoint& s,
                              const CartesianPoint& P, double rho);

}  // namespace kalp
