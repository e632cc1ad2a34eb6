/*
 * SSE2 always counts as available, and AVX2 only on x86-64 builds whose processor reports it; the
 * widest choice is cached on the first call.
 */
#include "engine/integrals/gaussian/vector_unit.h"

namespace kalp {

bool vector_unit_available(VectorUnit unit) {
  if (unit == VectorUnit::sse2) return true;
#if KALP_HAS_AVX2_VARIANT
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

VectorUnit widest_vector_unit() {
  static const VectorUnit unit = vector_unit_available(VectorUnit::avx2) ? VectorUnit::avx2 : VectorUnit::sse2;
  return unit;
}

}  // namespace kalp
