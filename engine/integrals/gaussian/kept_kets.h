#pragma once
// The ket's primitive pairs as the screening against one bra pair reads
// them, and those it keeps (shell_quartet.cpp), laid side by side for the
// lanes (lanes.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/integrals/gaussian/lanes.h"
#include "engine/integrals/gaussian/shell_pair.h"

namespace kalp {

// The ket's primitive pairs, each quantity of theirs side by side, so that
// four pairs load into lanes at once; past the last, copies of it up to a
// whole number of lane groups.
struct KetColumns {
  std::vector<double> p, prefactor;
  std::array<std::vector<double>, 3> P;
};

inline KetColumns ket_columns(const ShellPair& ket) {
  KetColumns columns;
  const std::size_t padded = (ket.primitives.size() + lane_count - 1) / lane_count * lane_count;
  for (std::size_t q = 0; q < padded; ++q) {
    const PrimitivePair& Q = ket.primitives[std::min(q, ket.primitives.size() - 1)];
    columns.p.push_back(Q.p);
    columns.prefactor.push_back(Q.prefactor);
    for (std::size_t x = 0; x < 3; ++x) columns.P[x].push_back(Q.P[x]);
  }
  return columns;
}

// The ket pairs that pass the screening against one bra pair: the first
// `count` of the ket's, whose bounds fall along the list. Their weights and
// exponents side by side, as the columns; past the last of them, up to a
// whole number of lane groups, the next pairs' with weight 0.
struct KeptKets {
  std::size_t count = 0;
  std::vector<double> W, alpha;  // alpha = p q / (p + q) with the bra pair's p

  explicit KeptKets(const KetColumns& ket) : W(ket.p.size()), alpha(ket.p.size()) {}
};

}  // namespace kalp
