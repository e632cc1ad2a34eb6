#include "engine/integrals/numeric/one_electron_integrand.h"

namespace kalp {
namespace {

SphericalPoint about(const CartesianPoint& P, const CartesianPoint& centre) {
  return cartesian_to_spherical(P[0] - centre[0], P[1] - centre[1], P[2] - centre[2]);
}

}  // namespace

double one_electron_integrand(const NumericIntegration& integration, const FunctionPair& pair, const SphericalPoint& s,
                              const CartesianPoint& P, double rho) {
  const NumericBasis& basis = integration.basis;
  const SphericalPoint s_i = about(P, pair.centre_i);
  const SphericalPoint s_j = about(P, pair.centre_j);
  double operated = 0.0;
  switch (integration.context.current_operator_letter) {
    case 'T': operated = basis.kinetic_operator_value(pair.j, s_j); break;
    case 'V': operated = basis.nuclear_attraction_value(pair.j, s_j, pair.centre_j); break;
    case 'H':
      operated = basis.kinetic_operator_value(pair.j, s_j) + basis.nuclear_attraction_value(pair.j, s_j, pair.centre_j);
      break;
    case 'X': operated = basis.multipole_operator_value(pair.j, s_j, P, integration.context.moment); break;
    default: operated = basis.basis_function_value(pair.j, s_j); break;  // "S", "J"
  }
  return basis.basis_function_value(pair.i, s_i) * (s.r * s.r / rho) * operated;
}

}  // namespace kalp
