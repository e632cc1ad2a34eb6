#include "engine/integrals/analytic/atomic_radial.h"

#include <cmath>

#include "engine/common/packed_indices.h"

namespace kalp {
namespace {

// The part of the two-electron radial integral where the inner pair lies
// nearer the nucleus than the outer one (r< = R_inner): the integral over
// R_out from R_inner to infinity is a finite sum, so the part is a sum of
// positive terms,
//   sum over t = 1..N_out-k+2 of (N_out-k+1)! / (N_out-k+2-t)!
//       (N_in+N_out+4-t)! / ((A_in+A_out)^(N_in+N_out+5-t) A_out^t).
// The other part is the same sum with the pairs exchanged. The textbook form
// of that other part, the product of the full moments minus an incomplete
// gamma sum, cancels catastrophically at high k when the inner pair is much
// tighter than the outer one; two sums of positive terms never cancel.
double inner_region(int N_in, double A_in, int N_out, double A_out, int k) {
  const double sum_exponent = A_in + A_out;
  double value = 0.0;
  for (int t = 1; t <= N_out - k + 2; ++t) {
    value += factorial_real(N_out - k + 1) / factorial_real(N_out - k + 2 - t) * factorial_real(N_in + N_out + 4 - t) /
             (std::pow(sum_exponent, N_in + N_out + 5 - t) * std::pow(A_out, t));
  }
  return value;
}

}  // namespace

int pair_radial_power(double n_i, double n_j) {
  return static_cast<int>(std::lround(n_i)) + static_cast<int>(std::lround(n_j));
}

double radial_normalisation(int n, double a) {
  return std::sqrt(std::pow(2.0 * a, 2 * n + 3) / factorial_real(2 * n + 2));
}

double radial_moment(int k, double A) { return factorial_real(k) / std::pow(A, k + 1); }

double radial_two_electron_integral(int N1, double A1, int N2, double A2, int k) {
  return inner_region(N1, A1, N2, A2, k) + inner_region(N2, A2, N1, A1, k);
}

}  // namespace kalp
