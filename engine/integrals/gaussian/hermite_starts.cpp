#include "engine/integrals/gaussian/hermite_starts.h"

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace kalp {
namespace {

// For each group of four kept pairs against the bra's pair P, PQ and the
// recursion's start of order L side by side, `stride` lanes a group. The
// groups go in runs: first each one's place in the Boys table, then their
// values, so that the table's rows are read while earlier groups are still
// being summed, not each after its own group's arguments.
template <class Order, class Lanes>
KALP_LANES_INLINE void start_groups_of(Order L, const PrimitivePair& P, const KetColumns& ket, const KeptKets& kept,
                                       bool at_zero, std::size_t stride, Lanes* starts) {
  if (at_zero) {
    for (std::size_t first = 0; first < kept.count; first += lane_count, starts += stride) {
      for (std::size_t x = 0; x < 3; ++x) starts[x] = Lanes(0.0);
      hermite_start_at_zero(L, load_lanes<Lanes>(&kept.alpha[first]), load_lanes<Lanes>(&kept.W[first]), starts + 3);
    }
    return;
  }
  constexpr std::size_t run = 8;  // groups
  std::array<boys_orders::TablePoints<Lanes>, run> points;
  const std::size_t groups = (kept.count + lane_count - 1) / lane_count;
  for (std::size_t group = 0; group < groups; group += run) {
    const std::size_t in_run = std::min(run, groups - group);
    for (std::size_t g = 0; g < in_run; ++g) {
      const std::size_t first = (group + g) * lane_count;
      Lanes* PQ = starts + (group + g) * stride;
      for (std::size_t x = 0; x < 3; ++x) PQ[x] = Lanes(P.P[x]) - load_lanes<Lanes>(&ket.P[x][first]);
      const Lanes alpha = load_lanes<Lanes>(&kept.alpha[first]);
      points[g] = boys_orders::table_points_of(alpha * (PQ[0] * PQ[0] + PQ[1] * PQ[1] + PQ[2] * PQ[2]));
    }
    for (std::size_t g = 0; g < in_run; ++g) {
      const std::size_t first = (group + g) * lane_count;
      BoysValuesOf<Lanes> F;
      boys_orders::compute_at(points[g], F.data(), L);
      hermite_start_of(L, load_lanes<Lanes>(&kept.alpha[first]), F.data(), load_lanes<Lanes>(&kept.W[first]),
                       starts + (group + g) * stride + 3);
    }
  }
}

// The common orders, compiled for their L.
constexpr std::size_t compiled_start_orders = 5;

template <class Lanes, std::size_t... L>
KALP_LANES_INLINE void start_groups(const HermiteCoulomb& R, const PrimitivePair& P, const KetColumns& ket,
                                    const KeptKets& kept, bool at_zero, std::size_t stride, Lanes* starts,
                                    std::index_sequence<L...>) {
  const std::size_t order = static_cast<std::size_t>(R.L());
  if (order >= compiled_start_orders) return start_groups_of(order, P, ket, kept, at_zero, stride, starts);
  ((order == L ? start_groups_of(std::integral_constant<std::size_t, L>{}, P, ket, kept, at_zero, stride, starts)
               : void()),
   ...);
}

template <class Lanes>
KALP_LANES_INLINE void start_groups(const HermiteCoulomb& R, const PrimitivePair& P, const KetColumns& ket,
                                    const KeptKets& kept, bool at_zero, std::size_t stride, Lanes* starts) {
  start_groups(R, P, ket, kept, at_zero, stride, starts, std::make_index_sequence<compiled_start_orders>{});
}

}  // namespace

void hermite_starts_of(const HermiteCoulomb& R, const PrimitivePair& P, const KetColumns& ket, const KeptKets& kept,
                       bool at_zero, std::size_t stride, NarrowLanes* starts) {
  start_groups(R, P, ket, kept, at_zero, stride, starts);
}

#if KALP_HAS_AVX2_VARIANT
[[gnu::target("avx2")]] void hermite_starts_of(const HermiteCoulomb& R, const PrimitivePair& P, const KetColumns& ket,
                                               const KeptKets& kept, bool at_zero, std::size_t stride,
                                               WideLanes* starts) {
  start_groups(R, P, ket, kept, at_zero, stride, starts);
}
#endif

}  // namespace kalp
