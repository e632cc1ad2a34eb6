/*
 * Computes one-centre electron repulsion integrals (ij|kl). Each side is summarised as a
 * ChargeDistribution: the two angular codes, the summed radial power and exponent, and the product
 * of the current normalisation constants. multipole_orders limits the expansion to the orders that
 * survive the triangle and parity rules. Each order adds an angular factor from the coupling table
 * times the radial integral, divided by 2k+1. atomic_two_electron_all walks the quartets in serial
 * order, skips those already counted in the progress, and checkpoints after each stored value.
 */
#include "engine/integrals/analytic/atomic_two_electron.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/integrals/angular_codes.h"
#include "engine/integrals/analytic/atomic_radial.h"

namespace kalp {
namespace {

struct ChargeDistribution {
  int code_a;
  int code_b;
  int N;     // n_a + n_b
  double A;  // a_a + a_b
  // Product of the two functions' current constants, which are the radial ones while integrals are
  // computed.
  double normalisation;
};

int radial_power(const CaseInput& input, int a, int b) {
  return pair_radial_power(input.function(a).n, input.function(b).n);
}

ChargeDistribution charge_distribution(const CaseInput& input, const IntegralSet& integrals, int a, int b) {
  const BasisFunctionRecord& fa = input.function(a);
  const BasisFunctionRecord& fb = input.function(b);
  return {fa.angular_code, fb.angular_code, radial_power(input, a, b), fa.a + fb.a,
          integrals.normalisation_of(a) * integrals.normalisation_of(b)};
}

MultipoleOrders quartet_orders(const CaseInput& input, int i, int j, int k, int l) {
  return multipole_orders(angular_l(input.function(i).angular_code), angular_l(input.function(j).angular_code),
                          angular_l(input.function(k).angular_code), angular_l(input.function(l).angular_code));
}

// Sum over mu of (-1)^mu Re(C_ij(k, mu) C_kl(k, -mu)); real because both
// charge distributions are real.
double angular_factor(const AngularCouplingTable& couplings, const ChargeDistribution& first,
                      const ChargeDistribution& second, int order) {
  double factor = 0.0;
  for (int mu = -order; mu <= order; ++mu) {
    const HarmonicCoupling& c1 = couplings(first.code_a, first.code_b, order, mu);
    const HarmonicCoupling& c2 = couplings(second.code_a, second.code_b, order, -mu);
    // In C++, mu % 2 is -1 for odd negative mu, so testing against 0 gives the right sign for mu
    // of either sign. The bracket is Re(c1 c2).
    factor += (mu % 2 == 0 ? 1.0 : -1.0) * (c1.re * c2.re - c1.im * c2.im);
  }
  return factor;
}

}  // namespace

MultipoleOrders multipole_orders(int l_i, int l_j, int l_k, int l_l) {
  MultipoleOrders orders;
  // A parity mismatch returns the default, lowest 0 and highest -1, an empty range with no terms.
  if ((l_i + l_j) % 2 != (l_k + l_l) % 2) return orders;
  // Example: l = 1, 1, 2, 0 gives lowest max(0, 2) = 2 and highest min(2, 2) = 2, so only k = 2.
  orders.lowest = std::max(std::abs(l_i - l_j), std::abs(l_k - l_l));
  orders.highest = std::min(l_i + l_j, l_k + l_l);  // both bounds of the parity of l_i + l_j
  return orders;
}

bool radial_orders_defined(const CaseInput& input, int i, int j, int k, int l) {
  const MultipoleOrders orders = quartet_orders(input, i, j, k, l);
  // An empty range needs no radial integral, so any powers pass.
  if (orders.lowest > orders.highest) return true;
  const int N1 = radial_power(input, i, j);
  const int N2 = radial_power(input, k, l);
  // Only the highest order is tested, because it is the largest k that the radial form must allow.
  return N1 + 1 >= orders.highest && N2 + 1 >= orders.highest;
}

double atomic_two_electron_integral(const CaseInput& input, const IntegralSet& integrals,
                                    const AngularCouplingTable& couplings, int i, int j, int k, int l) {
  const MultipoleOrders orders = quartet_orders(input, i, j, k, l);
  const ChargeDistribution first = charge_distribution(input, integrals, i, j);
  const ChargeDistribution second = charge_distribution(input, integrals, k, l);
  // [Condon-Shortley] 1/r12 = sum over k of 4 pi/(2k+1) r<^k/r>^(k+1)
  // sum over mu of conj(Y_k,mu(1)) Y_k,mu(2); the 4 pi cancels against the
  // 1/sqrt(4 pi) each coupling leaves out.
  double sum = 0.0;
  for (int order = orders.lowest; order <= orders.highest; order += 2) {
    const double angular = angular_factor(couplings, first, second, order);
    // An exactly zero angular factor skips the radial sum for that order.
    if (angular == 0.0) continue;
    sum += radial_two_electron_integral(first.N, first.A, second.N, second.A, order) * angular / (2 * order + 1);
  }
  return first.normalisation * second.normalisation * sum;
}

void atomic_two_electron_all(const CaseInput& input, IntegralSet& integrals, const AngularCouplingTable& couplings,
                             IntegralProgress& progress, const CheckpointWriter& checkpoint) {
  const int n = input.basis_count();
  // The serial is counted for every quartet, including skipped ones, so a resumed run gives each
  // quartet the same serial as before.
  PackedIndex serial = 0;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= i; ++j) {
      const PackedIndex pair = tri_index(i, j);
      // Every (kl) with pair(kl) <= pair(ij), rows first: serial order.
      for (int k = 1; k <= i; ++k) {
        // The tri_index test stops the row at the first (kl) past (ij), which in the k = i row
        // ends the walk for this pair.
        for (int l = 1; l <= k && tri_index(k, l) <= pair; ++l) {
          ++serial;
          if (serial <= progress.two_electron_counter) continue;
          integrals.two_electron(serial) = atomic_two_electron_integral(input, integrals, couplings, i, j, k, l);
          // The counter is advanced before the checkpoint, so each checkpoint records the last
          // stored integral.
          progress.two_electron_counter = serial;
          checkpoint(progress);
        }
      }
    }
  }
}

}  // namespace kalp
