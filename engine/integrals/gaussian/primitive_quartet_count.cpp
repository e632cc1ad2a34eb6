/*
 * A process-wide relaxed atomic counter: no addition from any thread is lost, but reads order no
 * other memory.
 */
#include "engine/integrals/gaussian/primitive_quartet_count.h"

#include <atomic>

namespace kalp {
namespace {

std::atomic<std::int64_t> computed{0};

}  // namespace

std::int64_t computed_primitive_quartets() { return computed.load(std::memory_order_relaxed); }

void count_primitive_quartets(std::int64_t count) { computed.fetch_add(count, std::memory_order_relaxed); }

}  // namespace kalp
