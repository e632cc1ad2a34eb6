#pragma once
// The vector units the per-primitive work of the two-electron integrals is
// compiled for: SSE2, which every x86-64 processor has, and AVX2, four
// lanes (lanes.h) in one operation, where the processor has it. A lane goes
// through the same operations in the same order on both (no fused
// multiply-add: the build keeps -ffp-contract=off), so the choice changes
// the time, never a bit of the integrals.

#if defined(__x86_64__)
#define KALP_HAS_AVX2_VARIANT 1
#else
#define KALP_HAS_AVX2_VARIANT 0
#endif

namespace kalp {

enum class VectorUnit { sse2, avx2 };

bool vector_unit_available(VectorUnit unit);

// AVX2 where the processor has it, else SSE2; asked of the processor once.
VectorUnit widest_vector_unit();

}  // namespace kalp
