/*
 * Turns each case function, in input order, into a contracted Gaussian stored at index i - 1. Each
 * function is first checked for an expansion. Then the STO-nG table of its N and l is taken, and
 * each table pair (c, d) becomes a primitive with exponent a² c + b and coefficient d a^(1-n+l).
 * Any refusal stops the whole expansion with a FatalStop, so a partial basis is never returned.
 */
#include "engine/integrals/gaussian/gaussian_basis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/case/case_kinds.h"
#include "engine/common/errors.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/gaussian/sto_ng_expansion.h"

namespace kalp {

std::vector<ContractedGaussian> expand_basis(const CaseInput& input, int gaussians_per_function, GaussianCountRule rule,
                                             LineSink& console) {
  // Generic radial kinds are refused before any function is read.
  if (is_generic_kind(input.radial_kind))
    throw FatalStop(" EL METODO GSS SOLO DESARROLLA FUNCIONES R^n*EXP(-aR-bR**2), NO FUNCIONES GENERICAS");
  if (gaussians_per_function < 1)
    throw FatalStop(" NUMERO DE GAUSSIANAS NO VALIDO PARA EL METODO GSS: " + std::to_string(gaussians_per_function));
  std::vector<ContractedGaussian> basis;
  for (int i = 1; i <= input.basis_count(); ++i) {
    const BasisFunctionRecord& function = input.function(i);
    if (!(function.a > 0.0))
      throw FatalStop(" LA FUNCION " + std::to_string(i) + " NO ADMITE EL METODO GSS: EXPONENTE a <= 0");
    // The expansion tables hold whole n alone; a fraction would pick the
    // table of the n below it and scale by the n given.
    if (!std::isfinite(function.n) || function.n != std::floor(function.n))
      throw FatalStop(" LA FUNCION " + std::to_string(i) + " NO ADMITE EL METODO GSS: n NO ES ENTERO");
    const int l = angular_l(function.angular_code);
    // Clamped before the conversion: any N above 7 is refused alike.
    const int N = static_cast<int>(std::clamp(std::trunc(function.n + 1.0), -1.0, 8.0));
    const StoNgTable& orbital = sto_ng_orbital(N, l, console);
    // With lowered_to_each_orbital, a count of 18 against an orbital whose last_count is 6 gives
    // that function 6 Gaussians. as_given keeps 18 and leaves the refusal to sto_ng_expansion.
    const int gaussian_count = rule == GaussianCountRule::as_given
                                   ? gaussians_per_function
                                   : std::min(gaussians_per_function, orbital.last_count);
    // For example, n = 1 and l = 1 give a^1, while n = 2 and l = 1 give a^0 = 1.
    const double scale = std::pow(function.a, 1.0 - function.n + l);
    ContractedGaussian contracted{function.centre, function.angular_code, {}};
    for (const StoNgPair& pair : sto_ng_expansion(orbital, gaussian_count))
      contracted.primitives.push_back({function.a * function.a * pair.exponent + function.b, pair.coefficient * scale});
    basis.push_back(std::move(contracted));
  }
  return basis;
}

}  // namespace kalp
