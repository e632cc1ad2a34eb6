/*
 * Looks for a set-up under the mutex, builds a missing one with the lock released so other threads
 * are not held up, and then keeps whichever copy try_emplace finds stored first.
 */
#include "engine/integrals/numeric/pair_sampling_cache.h"

namespace kalp {

const PairSampling& PairSamplingCache::get(const NumericIntegration& integration, const FunctionPair& pair,
                                           std::int64_t point_count) {
  const auto key = std::tuple{pair.i, pair.j, point_count};
  {
    const std::lock_guard lock(mutex_);
    if (const auto found = entries_.find(key); found != entries_.end()) return *found->second;
  }
  auto made = std::make_unique<const PairSampling>(pair_sampling(integration, pair, point_count));
  const std::lock_guard lock(mutex_);
  return *entries_.try_emplace(key, std::move(made)).first->second;
}

}  // namespace kalp
