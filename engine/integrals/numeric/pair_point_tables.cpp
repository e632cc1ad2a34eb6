#include "engine/integrals/numeric/pair_point_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/common/constants.h"
#include "engine/integrals/numeric/one_electron_integrand.h"

namespace kalp {

SlotNumbers::SlotNumbers(SamplingMethod method, int seed, std::int64_t point_count, char polygon_count)
    : plan(SlotPlan::of(method, point_count)) {
  SamplingSequence sequence(method, seed, point_count);
  for (std::int64_t k = 1; k <= plan.slots; ++k) {
    sequence.next_point();
    // A drop of electron 1 stops the point's draws before electron 2's.
    if (const auto one = draw_electron_numbers(polygon_count, sequence, first_electron_dimensions))
      if (const auto two = draw_electron_numbers(polygon_count, sequence, second_electron_dimensions)) {
        first.push_back(*one);
        second.push_back(*two);
      }
    if (k == plan.first_block_end) first_block_entries = first.size();
    if (k == plan.second_block_end) second_block_entries = first.size();
  }
  if (!plan.has_spread) first_block_entries = second_block_entries = first.size();
}

PairPointTables::PairPointTables(const CaseStorage& storage, const std::vector<std::int64_t>& point_counts) {
  const SamplingMethod method = sampling_method(storage.method_code);
  for (const std::int64_t count : point_counts)
    numbers_.try_emplace(count, method, storage.sequence_seed, count, sampling_polygon_count(storage));
}

std::size_t PairPointTables::footprint(const CaseStorage& storage, const std::vector<std::int64_t>& point_counts,
                                       std::size_t tables) {
  constexpr std::size_t per_point = 4 * sizeof(double);
  const SamplingMethod method = sampling_method(storage.method_code);
  std::size_t bytes = 0;
  for (const std::int64_t count : point_counts) {
    const auto slots = static_cast<std::size_t>(std::max<std::int64_t>(0, SlotPlan::of(method, count).slots));
    bytes += slots * (2 * sizeof(ElectronNumbers) + tables * per_point);
  }
  return bytes;
}

const PairPoints& PairPointTables::points(const NumericIntegration& integration, const FunctionPair& pair,
                                          const PairSampling& sampling, Electron electron,
                                          std::int64_t point_count) {
  Entry* entry = nullptr;
  {
    const std::lock_guard lock(mutex_);
    std::unique_ptr<Entry>& slot = entries_[std::tuple{pair.i, pair.j, electron, point_count}];
    if (!slot) slot = std::make_unique<Entry>();
    entry = slot.get();
  }
  std::call_once(entry->made, [&] {
    const std::vector<ElectronNumbers>& numbers = numbers_.at(point_count).of(electron);
    PairPoints& table = entry->points;
    for (std::vector<double>* column : {&table.x, &table.y, &table.z, &table.f}) column->reserve(numbers.size());
    for (const ElectronNumbers& n : numbers) {
      const SampledPoint p = place_electron(sampling, n);
      table.x.push_back(p.P[0]);
      table.y.push_back(p.P[1]);
      table.z.push_back(p.P[2]);
      table.f.push_back(one_electron_integrand(integration, pair, p.s, p.P, p.density));
    }
  });
  return entry->points;
}

SlotAverage PairPointTables::average(const NumericIntegration& integration, const FunctionPair& left_pair,
                                     const PairSampling& left, const FunctionPair& right_pair,
                                     const PairSampling& right, std::int64_t point_count) {
  const PairPoints& one = points(integration, left_pair, left, Electron::first, point_count);
  const PairPoints& two = points(integration, right_pair, right, Electron::second, point_count);
  const SlotNumbers& numbers = numbers_.at(point_count);
  RunningMean mean;
  auto run = [&](std::size_t begin, std::size_t end) {
    for (std::size_t s = begin; s < end; ++s) {
      const double dx = two.x[s] - one.x[s];
      const double dy = two.y[s] - one.y[s];
      const double dz = two.z[s] - one.z[s];
      const double d2 = dx * dx + dy * dy + dz * dz;
      if (d2 <= tiny_value) continue;  // the electrons coincide
      mean.add(one.f[s] * two.f[s] / std::sqrt(d2));
    }
  };
  run(0, numbers.first_block_entries);
  const double first = mean.value();
  run(numbers.first_block_entries, numbers.second_block_entries);
  const double second = mean.value();
  run(numbers.second_block_entries, one.f.size());
  return numbers.plan.average(mean.value(), first, second);
}

}  // namespace kalp
