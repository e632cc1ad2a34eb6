/*
 * Computes the nuclear attraction of two primitives by building, for each nucleus, a polynomial in
 * t^2 whose even coefficients weight the Boys values F_m(gamma |P - C|^2).
 * build_attraction_polynomial gives one Cartesian direction's factor for an even index q.
 * primitive_nuclear_attraction multiplies the three directions with their power of (1 - t^2) and
 * sums over nuclei weighted by charge.
 */
#include "engine/integrals/gaussian/nuclear_attraction.h"

#include <cmath>

#include "engine/common/constants.h"
#include "engine/common/packed_indices.h"
#include "engine/integrals/gaussian/boys.h"

namespace kalp {
namespace {

// Only t^0 and t^2 are set, so every product built from these stays even in t.
Polynomial quadratic(double constant, double t2) {
  Polynomial p;
  p.degree = 2;
  p.coefficients[0] = constant;
  p.coefficients[2] = t2;
  return p;
}

}  // namespace

Polynomial build_attraction_polynomial(int la, int lb, double alpha, double beta, double PA, double PB, double PC,
                                       int q) {
  const double gamma = alpha + beta;
  const Polynomial U = quadratic(PA, -PC), W = quadratic(PB, -PC);
  Polynomial out;
  for (int i = 0; i <= la; ++i) {
    const int j = q - i;
    if (j < 0 || j > lb) continue;
    Polynomial term = polynomial_product(polynomial_power(U, la - i), polynomial_power(W, lb - j));
    // gaussian_moment is 0 for odd q, which makes the whole term 0; the sqrt(gamma) cancels the
    // moment's extra gamma^(-1/2), leaving the header's (2 gamma)^(-q/2).
    polynomial_scale(binomial_real(la, i) * binomial_real(lb, j) * gaussian_moment(gamma, q) * std::sqrt(gamma), term);
    out = polynomial_sum(out, term);
  }
  return out;
}

double primitive_nuclear_attraction(const CartesianPrimitive& g1, const CartesianPrimitive& g2,
                                    std::span<const NucleusRecord> nuclei) {
  const double alpha = g1.exponent, beta = g2.exponent, gamma = alpha + beta;
  double AB2 = 0.0;
  std::array<double, 3> P{}, PA{}, PB{};
  for (std::size_t a = 0; a < 3; ++a) {
    const double d = g1.centre[a] - g2.centre[a];
    AB2 += d * d;
    P[a] = (alpha * g1.centre[a] + beta * g2.centre[a]) / gamma;
    PA[a] = P[a] - g1.centre[a];
    PB[a] = P[a] - g2.centre[a];
  }
  const double K = std::exp(-alpha * beta / gamma * AB2);
  const std::array<int, 3>& a = g1.powers;
  const std::array<int, 3>& b = g2.powers;
  const Polynomial one_minus_t2 = quadratic(1.0, -1.0);
  double sum = 0.0;
  for (const NucleusRecord& nucleus : nuclei) {
    const std::array<double, 3> PC{P[0] - nucleus.x, P[1] - nucleus.y, P[2] - nucleus.z};
    const BoysValues F = boys_f0_to_f16(gamma * (PC[0] * PC[0] + PC[1] * PC[1] + PC[2] * PC[2]));
    const auto direction = [&](std::size_t axis, int half_q) {
      return build_attraction_polynomial(a[axis], b[axis], alpha, beta, PA[axis], PB[axis], PC[axis], 2 * half_q);
    };
    for (int u = 0; u <= (a[0] + b[0]) / 2; ++u) {
      for (int v = 0; v <= (a[1] + b[1]) / 2; ++v) {
        for (int w = 0; w <= (a[2] + b[2]) / 2; ++w) {
          Polynomial R = polynomial_product(polynomial_product(direction(0, u), direction(1, v)), direction(2, w));
          R = polynomial_product(R, polynomial_power(one_minus_t2, u + v + w));
          double s = 0.0;
          // Along each axis the degree of R is 2(la + lb) - 2u, so m reaches at most the sum of
          // all six powers (at u = v = w = 0), which must stay within F_0..F_16.
          for (int m = 0; m <= R.degree / 2; ++m)
            s += R.coefficients[static_cast<std::size_t>(2 * m)] * F[static_cast<std::size_t>(m)];
          sum += s * nucleus.charge;
        }
      }
    }
  }
  // Each direction carries sqrt(pi), so three give pi^(3/2), and dividing by sqrt(pi) leaves 2 pi
  // K / gamma. For two s primitives R is pi^(3/2), giving 2 pi K / gamma times the sum of Z
  // F_0(T).
  return 2.0 * K / (std::sqrt(pi) * gamma) * sum;
}

}  // namespace kalp
