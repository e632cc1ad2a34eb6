#include "engine/integrals/gaussian/hermite_starts.h"

#include <array>
#include <type_traits>
#include <utility>

namespace kalp {
namespace {

// For each group of four kept pairs against the bra's pair P, PQ and the
// recursion's start of order L side by side, `stride` lanes a group: the
// Boys values of one group do not wait for those of the one before, nor
// for its sums.
template <class Order, class Lanes>
KALP_LANES_INLINE void start_groups_of(Order L, const PrimitivePair& P, const KeptKets& kept, bool at_zero,
                                       std::size_t stride, Lanes* starts) {
  for (std::size_t first = 0; first < kept.count; first += lane_count, starts += stride) {
    const Lanes alpha = load_lanes<Lanes>(&kept.alpha[first]), W = load_lanes<Lanes>(&kept.W[first]);
    if (at_zero) {
      for (std::size_t x = 0; x < 3; ++x) starts[x] = Lanes(0.0);
      hermite_start_at_zero(L, alpha, W, starts + 3);
      continue;
    }
    std::array<Lanes, 3> PQ;
    for (std::size_t x = 0; x < 3; ++x) starts[x] = PQ[x] = Lanes(P.P[x]) - load_lanes<Lanes>(&kept.P[x][first]);
    hermite_start(L, alpha, PQ, W, starts + 3);
  }
}

// The common orders, compiled for their L.
constexpr std::size_t compiled_start_orders = 5;

template <class Lanes, std::size_t... L>
KALP_LANES_INLINE void start_groups(const HermiteCoulomb& R, const PrimitivePair& P, const KeptKets& kept, bool at_zero,
                                    std::size_t stride, Lanes* starts, std::index_sequence<L...>) {
  const std::size_t order = static_cast<std::size_t>(R.L());
  if (order >= compiled_start_orders) return start_groups_of(order, P, kept, at_zero, stride, starts);
  ((order == L ? start_groups_of(std::integral_constant<std::size_t, L>{}, P, kept, at_zero, stride, starts) : void()),
   ...);
}

template <class Lanes>
KALP_LANES_INLINE void start_groups(const HermiteCoulomb& R, const PrimitivePair& P, const KeptKets& kept, bool at_zero,
                                    std::size_t stride, Lanes* starts) {
  start_groups(R, P, kept, at_zero, stride, starts, std::make_index_sequence<compiled_start_orders>{});
}

}  // namespace

void hermite_starts_of(const HermiteCoulomb& R, const PrimitivePair& P, const KeptKets& kept, bool at_zero,
                       std::size_t stride, NarrowLanes* starts) {
  start_groups(R, P, kept, at_zero, stride, starts);
}

#if KALP_HAS_AVX2_VARIANT
[[gnu::target("avx2")]] void hermite_starts_of(const HermiteCoulomb& R, const PrimitivePair& P, const KeptKets& kept,
                                               bool at_zero, std::size_t stride, WideLanes* starts) {
  start_groups(R, P, kept, at_zero, stride, starts);
}
#endif

}  // namespace kalp
