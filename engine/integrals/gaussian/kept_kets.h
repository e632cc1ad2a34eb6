#pragma once
// The ket's primitive pairs as the screening against one bra pair reads
// them, and those it keeps (shell_quartet.cpp), laid side by side for the
// lanes (lanes.h).
#include <array>
#include <cstddef>
#include <vector>

#include "engine/integrals/gaussian/lanes.h"
#include "engine/integrals/gaussian/shell_pair.h"

namespace kalp {

// The ket's primitive pairs, each quantity of theirs side by side, so that
// four pairs load into lanes at once.
struct KetColumns {
  std::vector<double> p, prefactor;
  std::array<std::vector<double>, 3> P;
};

inline KetColumns ket_columns(const ShellPair& ket) {
  KetColumns columns;
  for (const PrimitivePair& Q : ket.primitives) {
    columns.p.push_back(Q.p);
    columns.prefactor.push_back(Q.prefactor);
    for (std::size_t x = 0; x < 3; ++x) columns.P[x].push_back(Q.P[x]);
  }
  return columns;
}

// The ket pairs that pass the screening against one bra pair, side by side,
// with their prefactors; past the last of them, copies of it with weight 0
// up to a whole number of lane groups.
struct KeptKets {
  std::size_t count = 0;
  std::vector<std::size_t> q;
  std::vector<double> W, alpha, p;  // alpha = p q / (p + q) with the bra pair's p
  std::array<std::vector<double>, 3> P;

  explicit KeptKets(std::size_t ket_pairs)
      : q(ket_pairs + lane_count), W(q.size()), alpha(q.size()), p(q.size()), P{W, W, W} {}
  void keep(const KetColumns& ket, std::size_t at, std::size_t pair, double weight, double exponent) {
    q[at] = pair;
    W[at] = weight;
    alpha[at] = exponent;
    p[at] = ket.p[pair];
    for (std::size_t x = 0; x < 3; ++x) P[x][at] = ket.P[x][pair];
  }
  // The four pairs from `pair` on, all kept, with their weights.
  template <class Lanes>
  KALP_LANES_INLINE void keep_four(const KetColumns& ket, std::size_t at, std::size_t pair, const Lanes& weights,
                                   const Lanes& exponents) {
    for (std::size_t lane = 0; lane < lane_count; ++lane) q[at + lane] = pair + lane;
    store_lanes(weights, &W[at]);
    store_lanes(exponents, &alpha[at]);
    store_lanes(load_lanes<Lanes>(&ket.p[pair]), &p[at]);
    for (std::size_t x = 0; x < 3; ++x) store_lanes(load_lanes<Lanes>(&ket.P[x][pair]), &P[x][at]);
  }
};

}  // namespace kalp
