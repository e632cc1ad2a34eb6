/*
 * Reduces overlap, kinetic and moment integrals of two primitives to products of one-dimensional
 * factors from overlap_1d. That function shifts to t = x - P and sums binomial coefficients
 * against Gaussian moments; kinetic and moment reuse it with a power raised or lowered by one, or
 * with the factor x^e.
 */
#include "engine/integrals/gaussian/primitive_one_electron.h"

#include <cmath>

#include "engine/common/constants.h"
#include "engine/common/packed_indices.h"

namespace kalp {
namespace {

// x^k for whole k, x^0 = 1 also for x = 0.
double whole_power(double x, int k) {
  double value = 1.0;
  for (int i = 0; i < k; ++i) value *= x;
  return value;
}

// da and db shift the powers along one axis; e is the power of the absolute coordinate x.
double overlap_along(const CartesianPrimitive& g1, const CartesianPrimitive& g2, int axis, int da, int db, int e) {
  const auto a = static_cast<std::size_t>(axis);
  return overlap_1d(g1.powers[a] + da, g2.powers[a] + db, e, g1.exponent, g2.exponent, g1.centre[a], g2.centre[a]);
}

}  // namespace

double gaussian_moment(double gamma, int k) {
  if (k % 2 != 0) return 0.0;
  return odd_double_factorial_real(k - 1) / std::pow(2.0, k / 2) * std::pow(gamma, -(k + 1) / 2.0) * std::sqrt(pi);
}

double binomial_product_coefficient(int la, int lb, int e, double PA, double PB, double Q, int k) {
  double sum = 0.0;
  for (int c = 0; c <= e; ++c) {
    for (int i = 0; i <= la; ++i) {
      // c and i pick the powers of t taken from (t + Q)^e and (t + PA)^la; j is then fixed by the
      // total being k.
      const int j = k - i - c;
      if (j < 0 || j > lb) continue;
      sum += whole_power(PA, la - i) * whole_power(PB, lb - j) * whole_power(Q, e - c) * binomial_real(la, i) *
             binomial_real(lb, j) * binomial_real(e, c);
    }
  }
  return sum;
}

double overlap_1d(int la, int lb, int e, double alpha, double beta, double A, double B) {
  // The kinetic formula asks for power a - 1 when a is 0; that term also carries the factor a, so
  // 0 keeps it at 0.
  if (la < 0 || lb < 0) return 0.0;
  const double gamma = alpha + beta;
  const double K = std::exp(-alpha * beta / gamma * (A - B) * (A - B));
  const double P = (alpha * A + beta * B) / gamma;
  const double Q = e != 0 ? P : 0.0;
  double sum = 0.0;
  // With t = x - P the factors become (t + P - A), (t + P - B) and (t + P), and the Gaussians K
  // exp(-gamma t^2); odd k integrate to 0, hence the step of 2.
  for (int k = 0; k <= la + lb + e; k += 2)
    sum += binomial_product_coefficient(la, lb, e, P - A, P - B, Q, k) * gaussian_moment(gamma, k);
  return K * sum;
}

double primitive_overlap(const CartesianPrimitive& g1, const CartesianPrimitive& g2) {
  return overlap_along(g1, g2, 0, 0, 0, 0) * overlap_along(g1, g2, 1, 0, 0, 0) * overlap_along(g1, g2, 2, 0, 0, 0);
}

double primitive_kinetic(const CartesianPrimitive& g1, const CartesianPrimitive& g2) {
  const double alpha = g1.exponent, beta = g2.exponent;
  std::array<double, 3> S{}, D{};
  for (int axis = 0; axis < 3; ++axis) {
    const int a = g1.powers[static_cast<std::size_t>(axis)], b = g2.powers[static_cast<std::size_t>(axis)];
    const auto s = [&](int da, int db) { return overlap_along(g1, g2, axis, da, db, 0); };
    S[static_cast<std::size_t>(axis)] = s(0, 0);
    // Minus the overlap of the two first derivatives along the axis.
    D[static_cast<std::size_t>(axis)] =
        -a * b * s(-1, -1) + 2.0 * beta * a * s(-1, 1) + 2.0 * alpha * b * s(1, -1) - 4.0 * alpha * beta * s(1, 1);
  }
  // Integration by parts makes the kinetic integral half the overlap of the gradients, and each D
  // is minus its axis's part, hence -0.5.
  return -0.5 * (D[0] * S[1] * S[2] + S[0] * D[1] * S[2] + S[0] * S[1] * D[2]);
}

double primitive_moment(const CartesianPrimitive& g1, const CartesianPrimitive& g2, int axis) {
  return overlap_along(g1, g2, 0, 0, 0, axis == 0) * overlap_along(g1, g2, 1, 0, 0, axis == 1) *
         overlap_along(g1, g2, 2, 0, 0, axis == 2);
}

}  // namespace kalp
