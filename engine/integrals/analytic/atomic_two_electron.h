#pragma once
// Two-electron integrals (ij|kl) of the analytic one-centre method, by the
// multipole expansion of 1/r12 about the nucleus, over the radially
// normalised functions (see atomic_one_electron.h).
#include "engine/case/case_input.h"
#include "engine/case/case_storage.h"
#include "engine/case/integral_set.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integrals/analytic/angular_coupling_table.h"

namespace kalp {

// The multipole orders k that (ij|kl) needs: those from
// max(|l_i - l_j|, |l_k - l_l|) to min(l_i + l_j, l_k + l_l) with l_i + l_j + k
// and l_k + l_l + k even (the others vanish by parity). Empty when
// lowest > highest.
struct MultipoleOrders {
  int lowest = 0;
  int highest = -1;  // in steps of 2 from lowest
};
MultipoleOrders multipole_orders(int l_i, int l_j, int l_k, int l_l);

// The radial closed form needs n_i + n_j + 1 >= k and n_k + n_l + 1 >= k for
// every order k used (always true for n >= l).
bool radial_orders_defined(const CaseInput& input, int i, int j, int k, int l);

double atomic_two_electron_integral(const CaseInput& input, const IntegralSet& integrals,
                                    const AngularCouplingTable& couplings, int i, int j, int k, int l);

// Stores every (ij|kl) at its serial, in serial order, after the first
// progress.two_electron_counter ones, which keep the values they have; sets
// the stage to 4 first and calls the checkpoint after every stored integral.
void atomic_two_electron_all(const CaseInput& input, IntegralSet& integrals, const AngularCouplingTable& couplings,
                             IntegralProgress& progress, const CheckpointWriter& checkpoint);

}  // namespace kalp
