/*
 * Computes, at construction, the two-electron slot averages of every integral at each point count,
 * a window of entries at a time; average() then only looks them up. For each count, the distinct
 * tables are gathered and their samplings fetched in parallel. In each window every table is
 * tabulated before any integral's mean takes in its two tables, since the second pass reads what
 * the first wrote.
 */
#include "engine/integrals/numeric/windowed_averages.h"

#include <algorithm>

#include "engine/common/worker_pool.h"

namespace kalp {
namespace {

struct Table {
  FunctionPair pair;
  Electron electron;
  const PairSampling* sampling = nullptr;
  PairPoints points;
};

}  // namespace

WindowedAverages::WindowedAverages(const NumericIntegration& integration, PairSamplingCache& samplings,
                                   const std::vector<Integral>& integrals,
                                   const std::vector<std::int64_t>& point_counts, std::size_t window_entries,
                                   WorkerPool& pool)
    : point_counts_(point_counts) {
  const CaseInput& input = integration.input;
  for (const std::int64_t count : point_counts) {
    std::vector<Table> tables;
    // A pair that appears on the left and on the right gets one table per electron, as each
    // electron takes its points from its own part of the stream. A pair that appears twice on the
    // same side shares one table.
    std::map<std::tuple<int, int, Electron>, std::size_t> table_of;
    auto table_index = [&](const FunctionPair& pair, Electron electron) {
      const auto [at, added] = table_of.try_emplace({pair.i, pair.j, electron}, tables.size());
      if (added) tables.push_back({pair, electron, nullptr, {}});
      return at->second;
    };
    std::vector<std::pair<std::size_t, std::size_t>> sides;  // the tables of each integral
    for (const Integral& integral : integrals)
      sides.emplace_back(table_index(integral.left, Electron::first), table_index(integral.right, Electron::second));
    pool.for_each(tables.size(),
                  [&](std::size_t t) { tables[t].sampling = &samplings.get(integration, tables[t].pair, count); });

    SlotNumberStream stream(sampling_method(integration.integrals.method), input.sequence_seed, count,
                            sampling_polygon_count(input));
    std::vector<PairProductMean> means(integrals.size());
    while (stream.next_window(window_entries, &pool)) {
      pool.for_each(tables.size(), [&](std::size_t t) {
        Table& table = tables[t];
        table.points.tabulate(integration, table.pair, *table.sampling, stream.of(table.electron));
      });
      pool.for_each(integrals.size(), [&](std::size_t k) {
        means[k].add_window(tables[sides[k].first].points, tables[sides[k].second].points, stream);
      });
    }
    for (std::size_t k = 0; k < integrals.size(); ++k) {
      const Integral& integral = integrals[k];
      // The key holds the function indices of both pairs and the count, so average() finds only
      // integrals and counts sampled here; any other key throws from map::at.
      averages_[{integral.left.i, integral.left.j, integral.right.i, integral.right.j, count}] =
          means[k].average(stream.plan());
    }
  }
}

bool WindowedAverages::holds(std::int64_t point_count) const {
  return std::find(point_counts_.begin(), point_counts_.end(), point_count) != point_counts_.end();
}

SlotAverage WindowedAverages::average(const NumericIntegration&, const FunctionPair& left_pair, const PairSampling&,
                                      const FunctionPair& right_pair, const PairSampling&, std::int64_t point_count) {
  return averages_.at({left_pair.i, left_pair.j, right_pair.i, right_pair.j, point_count});
}

}  // namespace kalp
