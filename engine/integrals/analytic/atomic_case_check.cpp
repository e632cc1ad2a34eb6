/*
 * Checks a case against what the analytic one-centre method can integrate, throwing FatalStop with
 * the reason on the first problem found. check_atomic_case tests the nucleus count, then each
 * function from 1 upward. check_atomic_single_integral tests the indices of one requested integral
 * and, for two-electron letters, whether every radial order it needs is defined.
 */
#include "engine/integrals/analytic/atomic_case_check.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "engine/case/case_kinds.h"
#include "engine/common/errors.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/analytic/atomic_two_electron.h"

namespace kalp {
namespace {

// The message names the 1-based function index.
[[noreturn]] void refuse_function(int i, const std::string& reason) {
  throw FatalStop(" LA FUNCION " + std::to_string(i) + " NO ADMITE INTEGRACION ANALITICA: " + reason);
}

}  // namespace

void check_atomic_case(const CaseInput& input, bool two_electron_phase) {
  if (input.nuclei.size() != 1)
    throw FatalStop(" EL METODO ANL ADMITE UN SOLO NUCLEO, Y ESTE CASO TIENE " + std::to_string(input.nuclei.size()));
  const NucleusRecord& nucleus = input.nucleus(1);
  for (int i = 1; i <= input.basis_count(); ++i) {
    const BasisFunctionRecord& function = input.function(i);
    const int l = angular_l(function.angular_code);
    // Coordinates must match exactly; there is no tolerance.
    if (function.centre[0] != nucleus.x || function.centre[1] != nucleus.y || function.centre[2] != nucleus.z)
      refuse_function(i, "NO ESTA CENTRADA EN EL NUCLEO");
    if (function.b != 0.0) refuse_function(i, "EXPONENTE b DISTINTO DE 0");
    // Written as a negation so that a NaN exponent is also refused.
    if (!(function.a > 0.0)) refuse_function(i, "EXPONENTE a <= 0");
    // The finiteness test comes first, so infinity and NaN are refused as non-integers. 2.5 is
    // refused; 3.0 passes.
    if (!std::isfinite(function.n) || function.n != std::floor(function.n)) refuse_function(i, "n NO ES ENTERO");
    // Runs after the integer test, so -1.0 reaches this message.
    if (function.n < 0.0) refuse_function(i, "n < 0");
    // Only in the two-electron phase: a function with l = 2 and n = 1 is refused there but
    // accepted otherwise.
    if (two_electron_phase && function.n < l) refuse_function(i, "n < l EN LAS INTEGRALES BIELECTRONICAS");
  }
}

void check_atomic_single_integral(const CaseInput& input, char letter, int i, int j, int k, int l) {
  const bool two_electron = asks_two_electron_integral(letter);
  const std::array<int, 4> indices{i, j, k, l};
  // One-electron letters check only i and j; k and l are ignored.
  for (const int index : std::span(indices).first(two_electron ? 4 : 2)) {
    if (index < 1 || index > input.basis_count())
      throw FatalStop(" LA INTEGRAL PEDIDA USA LA FUNCION " + std::to_string(index) + ", Y EL CASO TIENE " +
                      std::to_string(input.basis_count()) + " FUNCIONES");
  }
  // Reached only with every index in range, so the radial test sees valid functions.
  if (two_electron && !radial_orders_defined(input, i, j, k, l))
    throw FatalStop(" LA INTEGRAL (" + std::to_string(i) + " " + std::to_string(j) + "|" + std::to_string(k) + " " +
                    std::to_string(l) + ") NO ADMITE INTEGRACION ANALITICA: ORDEN MULTIPOLAR k MAYOR QUE n + n' + 1");
}

}  // namespace kalp
