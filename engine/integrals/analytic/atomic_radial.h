#pragma once
// Radial factors of the one-centre integrals over functions
// R^n exp(-a R) S(theta, phi) on one nucleus (n a whole number >= 0, a > 0).
// For a pair of functions nn = n_i + n_j and A = a_i + a_j; the volume
// element's R^2 is not included in the powers given here.

namespace kalp {

// nn = n_i + n_j of a pair, each n taken as the nearest whole number.
int pair_radial_power(double n_i, double n_j);

// N = sqrt((2a)^(2n+3) / (2n+2)!), which makes the radial part unit-normalised.
double radial_normalisation(int n, double a);

// I(k) = k! / A^(k+1), the integral of R^k exp(-A R) from 0 to infinity.
double radial_moment(int k, double A);

// The integral of R1^(N1+2) exp(-A1 R1) R2^(N2+2) exp(-A2 R2) r<^k / r>^(k+1)
// over both radii, for N1 + 1 >= k and N2 + 1 >= k. Symmetric in the two
// pairs (N1, A1) and (N2, A2).
double radial_two_electron_integral(int N1, double A1, int N2, double A2, int k);

}  // namespace kalp
