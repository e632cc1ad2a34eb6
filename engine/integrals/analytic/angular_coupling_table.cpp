/*
 * Precomputes real_harmonic_coupling for every ordered pair of angular codes and every L up to
 * highest_order, M from -L to L, into one flat vector at construction. Lookups return references
 * into that vector.
 */
#include "engine/integrals/analytic/angular_coupling_table.h"

#include <cstddef>

#include "engine/common/errors.h"
#include "engine/integrals/angular_codes.h"

namespace kalp {
namespace {

// (6 + 1)^2 = 49 (L, M) entries per pair of codes.
constexpr int orders_per_pair = (AngularCouplingTable::highest_order + 1) * (AngularCouplingTable::highest_order + 1);

std::size_t position(int code_i, int code_j, int L, int M) {
  // Pairs are row-major by code. Within a pair, L*L + L + M counts the entries of lower L first: L
  // = 0, M = 0 gives 0; L = 2, M = -1 gives 5; L = 6, M = 6 gives 48.
  return static_cast<std::size_t>((code_i * angular_code_count + code_j) * orders_per_pair + L * L + L + M);
}

}  // namespace

AngularCouplingTable::AngularCouplingTable(LineSink& console)
    : values_(static_cast<std::size_t>(angular_code_count * angular_code_count * orders_per_pair)) {
  for (int code_i = 0; code_i < angular_code_count; ++code_i) {
    for (int code_j = 0; code_j < angular_code_count; ++code_j) {
      for (int L = 0; L <= highest_order; ++L) {
        for (int M = -L; M <= L; ++M) {
          values_[position(code_i, code_j, L, M)] =
              real_harmonic_coupling(angular_l(code_i), angular_m(code_i), angular_l(code_j), angular_m(code_j), L, M,
                                     console);
        }
      }
    }
  }
}

const HarmonicCoupling& AngularCouplingTable::operator()(int code_i, int code_j, int L, int M) const {
  // Only the codes are range-checked here.
  if (code_i < 0 || code_i >= angular_code_count || code_j < 0 || code_j >= angular_code_count)
    throw FatalStop(" PARTE ANGULAR NO PREVISTA");
  return values_[position(code_i, code_j, L, M)];
}

}  // namespace kalp
