#pragma once
// The slot averages of a stage's integrals when the tables of all their
// points would not fit in memory: the entries are drawn a window at a
// time, every pair's points tabulated for the window and every integral's
// running mean carried over it, so the memory is that of one window. The
// averages are those of the point-by-point evaluation, bit for bit.
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/common/worker_pool.h"
#include "engine/integrals/numeric/pair_point_tables.h"
#include "engine/integrals/numeric/pair_sampling_cache.h"

namespace kalp {

class WindowedAverages : public TwoElectronAverages {
 public:
  struct Integral {
    FunctionPair left, right;
  };

  // Samples every integral at each point count on construction, on the
  // pool's threads, with windows of window_entries entries.
  WindowedAverages(const NumericIntegration& integration, PairSamplingCache& samplings,
                   const std::vector<Integral>& integrals, const std::vector<std::int64_t>& point_counts,
                   std::size_t window_entries, WorkerPool& pool);

  bool holds(std::int64_t point_count) const override;
  SlotAverage average(const NumericIntegration& integration, const FunctionPair& left_pair, const PairSampling& left,
                      const FunctionPair& right_pair, const PairSampling& right, std::int64_t point_count) override;

 private:
  using Key = std::tuple<int, int, int, int, std::int64_t>;
  std::vector<std::int64_t> point_counts_;
  std::map<Key, SlotAverage> averages_;
};

}  // namespace kalp
