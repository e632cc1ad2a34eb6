#pragma once
// The Hermite recursion of the orders 7 to 9 (hermite_coulomb.h) as
// straight-line code, each order in a file of its own written by
// tools/hermite_recursion: r[start of R^(n)] holds R^(n)_000 on entry, as
// for HermiteCoulomb::compute. Not inlined: each is longer than any loop
// that calls it. The orders above, rare, keep the loop, whose code is a
// fraction of theirs.
#include <array>

#include "engine/integrals/gaussian/lanes.h"
#include "engine/integrals/gaussian/vector_unit.h"

namespace kalp::hermite_steps {

void recurse_7(const std::array<NarrowLanes, 3>& PQ, NarrowLanes* r);
void recurse_8(const std::array<NarrowLanes, 3>& PQ, NarrowLanes* r);
void recurse_9(const std::array<NarrowLanes, 3>& PQ, NarrowLanes* r);
#if KALP_HAS_AVX2_VARIANT
[[gnu::target("avx2")]] void recurse_7(const std::array<WideLanes, 3>& PQ, WideLanes* r);
[[gnu::target("avx2")]] void recurse_8(const std::array<WideLanes, 3>& PQ, WideLanes* r);
[[gnu::target("avx2")]] void recurse_9(const std::array<WideLanes, 3>& PQ, WideLanes* r);
#endif

}  // namespace kalp::hermite_steps
