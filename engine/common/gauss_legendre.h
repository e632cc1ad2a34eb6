#pragma once
// Gauss-Legendre quadrature: the engine's one-dimensional integrals, and
// the plain numerical integrals tests hold closed forms against.
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace kalp {

struct QuadratureRule {
  std::vector<double> nodes;    // on [-1, 1]
  std::vector<double> weights;  // summing to 2
};

// Nodes by Newton's method on P_n; exact for polynomials of degree 2n - 1.
inline QuadratureRule gauss_legendre(int n) {
  QuadratureRule rule;
  for (int i = 1; i <= n; ++i) {
    double x = std::cos(std::numbers::pi * (i - 0.25) / (n + 0.5));
    double derivative = 0.0;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1.0, p1 = x;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      derivative = n * (x * p1 - p0) / (x * x - 1.0);
      const double step = p1 / derivative;
      x -= step;
      if (std::fabs(step) < 1e-16) break;
    }
    rule.nodes.push_back(x);
    rule.weights.push_back(2.0 / ((1.0 - x * x) * derivative * derivative));
  }
  return rule;
}

// The integral of f from a to b by the rule on each of `panels` equal parts.
inline double integrate_panels(const std::function<double(double)>& f, double a, double b, int panels,
                               const QuadratureRule& rule) {
  const double width = (b - a) / panels;
  double sum = 0.0;
  for (int p = 0; p < panels; ++p) {
    const double middle = a + (p + 0.5) * width;
    for (std::size_t k = 0; k < rule.nodes.size(); ++k)
      sum += rule.weights[k] * f(middle + 0.5 * width * rule.nodes[k]);
  }
  return 0.5 * width * sum;
}

}  // namespace kalp
