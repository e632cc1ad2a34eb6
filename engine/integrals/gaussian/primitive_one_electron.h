#pragma once
// One-electron integrals over two Cartesian Gaussian primitives
//
//   g_A(r) = (x - A_x)^ax (y - A_y)^ay (z - A_z)^az exp(-alpha |r - A|^2)
//
// (unnormalised), reduced to one-dimensional factors by the Gaussian
// product theorem: gamma = alpha + beta, P = (alpha A + beta B) / gamma.
#include <array>
#include <span>

#include "engine/case/case_storage.h"

namespace kalp {

struct CartesianPrimitive {
  double exponent;
  std::array<double, 3> centre;
  std::array<int, 3> powers;
};

// Integral of t^k exp(-gamma t^2) over the line: 0 for odd k, else
// (k-1)!! / 2^(k/2) gamma^(-(k+1)/2) sqrt(pi).
double gaussian_moment(double gamma, int k);

// Coefficient of t^k in (t + PA)^la (t + PB)^lb (t + Q)^e.
double binomial_product_coefficient(int la, int lb, int e, double PA, double PB, double Q, int k);

// Integral over the line of (x - A)^la (x - B)^lb x^e exp(-alpha (x - A)^2
// - beta (x - B)^2), e = 0 or 1; 0 when la or lb is negative.
double overlap_1d(int la, int lb, int e, double alpha, double beta, double A, double B);

double primitive_overlap(const CartesianPrimitive& g1, const CartesianPrimitive& g2);
// <g1| -1/2 Laplacian |g2>.
double primitive_kinetic(const CartesianPrimitive& g1, const CartesianPrimitive& g2);
// <g1| x_axis |g2>, the coordinate measured from the origin.
double primitive_moment(const CartesianPrimitive& g1, const CartesianPrimitive& g2, int axis);

}  // namespace kalp
