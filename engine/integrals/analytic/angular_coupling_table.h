#pragma once
// C_ij(L, M) = real_harmonic_coupling(l_i, m_i, l_j, m_j, L, M) for every
// pair of angular codes and every L = 0..6, computed once: the one-centre
// integrals ask for the same few thousand coefficients for every pair and
// quartet of functions.
#include <vector>

#include "engine/text/text_file.h"
#include "engine/integrals/analytic/angular_coupling.h"

namespace kalp {

class AngularCouplingTable {
 public:
  static constexpr int highest_order = 6;  // l_i + l_j for two F functions

  explicit AngularCouplingTable(LineSink& console);

  // 0 <= L <= highest_order, |M| <= L; a code outside 0..15 is a fatal stop
  // " PARTE ANGULAR NO PREVISTA".
  const HarmonicCoupling& operator()(int code_i, int code_j, int L, int M) const;

 private:
  std::vector<HarmonicCoupling> values_;
};

}  // namespace kalp
