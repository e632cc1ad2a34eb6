#pragma once
// The sampling set-ups of the pairs of a two-electron stage, made once per
// pair and point count and shared by every integral (and every thread)
// that samples the pair.
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/integrals/numeric/importance_sampling.h"

namespace kalp {

class PairSamplingCache {
 public:
  // The set-up of pair_sampling(), for the two-electron operator. A set-up
  // depends on nothing but its pair and count, so two threads that make
  // the same one at once make equal ones and either may be kept.
  const PairSampling& get(const NumericIntegration& integration, const FunctionPair& pair, std::int64_t point_count);

 private:
  std::mutex mutex_;
  std::map<std::tuple<int, int, std::int64_t>, std::unique_ptr<const PairSampling>> entries_;
};

}  // namespace kalp
