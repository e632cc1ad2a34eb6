/*
 * Arithmetic on fixed-size Polynomial values returned by value; a product's degree is checked
 * against maximum_degree before any coefficient is written.
 */
#include "engine/integrals/gaussian/polynomial.h"

#include <algorithm>

#include "engine/common/errors.h"

namespace kalp {

Polynomial polynomial_product(const Polynomial& a, const Polynomial& b) {
  Polynomial result;
  result.degree = a.degree + b.degree;
  if (result.degree > Polynomial::maximum_degree) throw FatalStop("EL GRADO DEL POLINOMIO EXCEDE A LO PREVISTO");
  // result starts with every coefficient 0, so the double loop accumulates the convolution in
  // place.
  for (int e = 0; e <= a.degree; ++e)
    for (int k = 0; k <= b.degree; ++k)
      result.coefficients[static_cast<std::size_t>(e + k)] +=
          a.coefficients[static_cast<std::size_t>(e)] * b.coefficients[static_cast<std::size_t>(k)];
  return result;
}

Polynomial polynomial_power(const Polynomial& base, int k) {
  if (k <= 0) {
    Polynomial one;
    one.coefficients[0] = 1.0;
    return one;
  }
  if (k == 1) return base;
  // The recursion makes k - 1 products, so k times base's degree must stay within the limit.
  return polynomial_product(base, polynomial_power(base, k - 1));
}

void polynomial_scale(double factor, Polynomial& p) {
  for (int e = 0; e <= p.degree; ++e) p.coefficients[static_cast<std::size_t>(e)] *= factor;
}

Polynomial polynomial_sum(const Polynomial& a, const Polynomial& b) {
  Polynomial result;
  // The degree is the larger one even when the top coefficients cancel; summing up to it relies on
  // coefficients above each degree being 0.
  result.degree = std::max(a.degree, b.degree);
  for (int e = 0; e <= result.degree; ++e)
    result.coefficients[static_cast<std::size_t>(e)] =
        a.coefficients[static_cast<std::size_t>(e)] + b.coefficients[static_cast<std::size_t>(e)];
  return result;
}

}  // namespace kalp
