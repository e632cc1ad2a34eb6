/*
 * Bounds each primitive pair by the diagonal integrals of a one-primitive shell pair, and builds
 * the screened shell pair from those bounds.
 */
#include "engine/integrals/gaussian/schwarz_bound.h"

#include <algorithm>
#include <cmath>

#include "engine/integrals/gaussian/shell_quartet.h"

namespace kalp {

double schwarz_bound(const GaussianShell& a, const GaussianShell& b, const GaussianPrimitive& ga,
                     const GaussianPrimitive& gb) {
  // The pair of these two primitives alone, with itself, nothing screened.
  const ShellPair pair = make_shell_pair({a.l, a.centre, {ga}}, {b.l, b.centre, {gb}},
                                         [](const GaussianPrimitive&, const GaussianPrimitive&) { return 0.0; });
  // Every bound is 0 and so is the threshold, and 0 * 0 reaches a limit of 0, so no quartet is
  // screened out.
  const ShellQuartetBlock block = shell_quartet_integrals(pair, pair, 0.0);
  double largest = 0.0;
  for (int ma = -a.l; ma <= a.l; ++ma)
    for (int mb = -b.l; mb <= b.l; ++mb) largest = std::max(largest, std::fabs(block(ma, mb, ma, mb)));
  return std::sqrt(largest);
}

ShellPair screened_shell_pair(const GaussianShell& a, const GaussianShell& b) {
  // The lambda holds a and b by reference; make_shell_pair calls it for each primitive pair before
  // it returns.
  return make_shell_pair(a, b, [&](const GaussianPrimitive& ga, const GaussianPrimitive& gb) {
    return schwarz_bound(a, b, ga, gb);
  });
}

}  // namespace kalp
