#pragma once
// Polynomials in one variable t of degree at most 50, for the attraction
// integrals. Coefficients above the degree are 0.
#include <array>

namespace kalp {

struct Polynomial {
  static constexpr int maximum_degree = 50;
  int degree = 0;
  std::array<double, maximum_degree + 1> coefficients{};  // of t^0 .. t^50
};

// A product beyond degree 50 stops the run: "EL GRADO DEL POLINOMIO EXCEDE
// A LO PREVISTO".
Polynomial polynomial_product(const Polynomial& a, const Polynomial& b);
Polynomial polynomial_power(const Polynomial& base, int k);  // k >= 0; base^0 = 1
void polynomial_scale(double factor, Polynomial& p);
Polynomial polynomial_sum(const Polynomial& a, const Polynomial& b);

}  // namespace kalp
