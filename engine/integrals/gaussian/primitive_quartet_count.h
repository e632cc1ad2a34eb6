#pragma once
// How many primitive quartets the two-electron integrals of the method
// "GSS" have computed in this process, those the screening skipped not
// counted: the figure a benchmark divides by its time.
#include <cstdint>

namespace kalp {

std::int64_t computed_primitive_quartets();

// Adds a shell quartet's count (from any thread).
void count_primitive_quartets(std::int64_t count);

}  // namespace kalp
