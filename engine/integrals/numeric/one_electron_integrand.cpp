#include "engine/integrals/numeric/one_electron_integrand.h"

#include "engine/integrals/angular_codes.h"

namespace kalp {
namespace {

// The point about a function's centre; the azimuth only where something
// reads it: a function with a phi factor, or an operator that rebuilds the
// point from it.
SphericalPoint about(const CartesianPoint& P, const CartesianPoint& centre, bool azimuth) {
  return cartesian_to_spherical(P[0] - centre[0], P[1] - centre[1], P[2] - centre[2], azimuth);
}

bool has_azimuth(const NumericIntegration& integration, int i) {
  return angular_m(integration.input.function(i).angular_code) != 0;
}

}  // namespace

double one_electron_integrand(const NumericIntegration& integration, const FunctionPair& pair, const SphericalPoint& s,
                              const CartesianPoint& P, double rho) {
  const NumericBasis& basis = integration.basis;
  const char letter = integration.context.current_operator_letter;
  const bool rebuilds_point = letter == 'V' || letter == 'H';
  const SphericalPoint s_i = about(P, pair.centre_i, has_azimuth(integration, pair.i));
  const double phi_i = basis.basis_function_value(pair.i, s_i);
  const bool square = (letter == 'S' || letter == 'J') && pair.i == pair.j && pair.centre_i == pair.centre_j;
  if (square) return phi_i * (s.r * s.r / rho) * phi_i;  // one evaluation for both factors
  const SphericalPoint s_j = about(P, pair.centre_j, rebuilds_point || has_azimuth(integration, pair.j));
  double operated = 0.0;
  switch (letter) {
    case 'T': operated = basis.kinetic_operator_value(pair.j, s_j); break;
    case 'V': operated = basis.nuclear_attraction_value(pair.j, s_j, pair.centre_j); break;
    case 'H':
      operated = basis.kinetic_operator_value(pair.j, s_j) + basis.nuclear_attraction_value(pair.j, s_j, pair.centre_j);
      break;
    case 'X': operated = basis.multipole_operator_value(pair.j, s_j, P, integration.context.moment); break;
    default: operated = basis.basis_function_value(pair.j, s_j); break;  // "S", "J"
  }
  return phi_i * (s.r * s.r / rho) * operated;
}

}  // namespace kalp
