#pragma once
// The Hermite recursion's starts of the groups of ket pairs kept against
// one bra pair, compiled once for each vector unit in a file of their own.
#include <cstddef>

#include "engine/integrals/gaussian/hermite_coulomb.h"
#include "engine/integrals/gaussian/kept_kets.h"
#include "engine/integrals/gaussian/lanes.h"
#include "engine/integrals/gaussian/shell_pair.h"
#include "engine/integrals/gaussian/vector_unit.h"

namespace kalp {

// For each group of four of `kept`, of the ket's pairs `ket`, against the
// bra's pair P, PQ then R^(n)_000, n = 0..L of R, at
// starts[group * stride]; `at_zero` where every PQ is 0.
void hermite_starts_of(const HermiteCoulomb& R, const PrimitivePair& P, const KetColumns& ket, const KeptKets& kept,
                       bool at_zero, std::size_t stride, NarrowLanes* starts);
#if KALP_HAS_AVX2_VARIANT
[[gnu::target("avx2")]] void hermite_starts_of(const HermiteCoulomb& R, const PrimitivePair& P, const KetColumns& ket,
                                               const KeptKets& kept, bool at_zero, std::size_t stride,
                                               WideLanes* starts);
#endif

}  // namespace kalp
