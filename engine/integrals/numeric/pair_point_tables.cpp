#include "engine/integrals/numeric/pair_point_tables.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/common/constants.h"
#include "engine/integrals/numeric/one_electron_integrand.h"

namespace kalp {

SlotNumberStream::SlotNumberStream(SamplingMethod method, int seed, std::int64_t point_count, char polygon_count)
    : plan_(SlotPlan::of(method, point_count)), polygon_count_(polygon_count), sequence_(method, seed, point_count) {}

bool SlotNumberStream::next_window(std::size_t entries) {
  if (slot_ >= plan_.slots) return false;
  window_begin_ += first_.size();
  first_.clear();
  second_.clear();
  const auto most = std::min(entries, static_cast<std::size_t>(plan_.slots - slot_));
  first_.reserve(most);
  second_.reserve(most);
  while (slot_ < plan_.slots && first_.size() < entries) {
    ++slot_;
    sequence_.next_point();
    // A drop of electron 1 stops the point's draws before electron 2's.
    if (const auto one = draw_electron_numbers(polygon_count_, sequence_, first_electron_dimensions))
      if (const auto two = draw_electron_numbers(polygon_count_, sequence_, second_electron_dimensions)) {
        first_.push_back(*one);
        second_.push_back(*two);
      }
    if (slot_ == plan_.first_block_end) first_block_end_ = window_end();
    if (slot_ == plan_.second_block_end) second_block_end_ = window_end();
  }
  return true;
}

void PairPoints::resize(std::size_t entries) {
  for (std::vector<double>* column : {&x, &y, &z, &f}) column->resize(entries);
}

void PairPoints::tabulate(const NumericIntegration& integration, const FunctionPair& pair,
                          const PairSampling& sampling, const std::vector<ElectronNumbers>& numbers) {
  resize(numbers.size());  // within the capacity of prepared storage
  for (std::size_t e = 0; e < numbers.size(); ++e) {
    const SampledPoint p = place_electron(sampling, numbers[e]);
    x[e] = p.P[0];
    y[e] = p.P[1];
    z[e] = p.P[2];
    f[e] = one_electron_integrand(integration, pair, p.s, p.P, p.density);
  }
}

void PairProductMean::add(const PairPoints& one, const PairPoints& two, std::size_t begin, std::size_t end) {
  for (std::size_t s = begin; s < end; ++s) {
    const double dx = two.x[s] - one.x[s];
    const double dy = two.y[s] - one.y[s];
    const double dz = two.z[s] - one.z[s];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 <= tiny_value) continue;  // the electrons coincide
    mean_.add(one.f[s] * two.f[s] / std::sqrt(d2));
  }
}

void PairProductMean::add_window(const PairPoints& one, const PairPoints& two, const SlotNumberStream& stream) {
  const std::size_t begin = stream.window_begin(), end = stream.window_end();
  std::size_t done = begin;  // entries of the window taken in, counted from the stream's start
  auto take_block_mean = [&](const std::optional<std::size_t>& block_end, bool& taken, double& mean) {
    if (taken || !block_end || *block_end > end) return;
    add(one, two, done - begin, *block_end - begin);
    done = *block_end;
    mean = mean_.value();
    taken = true;
  };
  take_block_mean(stream.first_block_end(), first_taken_, first_);
  take_block_mean(stream.second_block_end(), second_taken_, second_);
  add(one, two, done - begin, end - begin);
}

PairPointTables::PairPointTables(const CaseStorage& storage, const std::vector<std::int64_t>& point_counts) {
  const SamplingMethod method = sampling_method(storage.method_code);
  for (const std::int64_t count : point_counts)
    numbers_.try_emplace(count, SlotNumberStream(method, storage.sequence_seed, count, sampling_polygon_count(storage)));
}

const SlotNumberStream& PairPointTables::numbers(std::int64_t point_count) {
  Numbers& numbers = numbers_.at(point_count);
  std::call_once(numbers.drawn, [&] { numbers.stream.next_window(std::numeric_limits<std::size_t>::max()); });
  return numbers.stream;
}

void PairPointTables::draw_numbers() {
  for (const auto& [count, numbers] : numbers_) this->numbers(count);
}

PairPointTables::Entry& PairPointTables::entry(const FunctionPair& pair, Electron electron, std::int64_t point_count) {
  const std::lock_guard lock(mutex_);
  std::unique_ptr<Entry>& slot = entries_[std::tuple{pair.i, pair.j, electron, point_count}];
  if (!slot) slot = std::make_unique<Entry>();
  return *slot;
}

void PairPointTables::prepare_storage(const FunctionPair& pair, Electron electron, std::int64_t point_count) {
  Entry& prepared = entry(pair, electron, point_count);
  const std::lock_guard lock(prepared.storage);
  // Every slot may hold an entry.
  prepared.points.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, numbers_.at(point_count).stream.plan().slots)));
}

const PairPoints& PairPointTables::points(const NumericIntegration& integration, const FunctionPair& pair,
                                          const PairSampling& sampling, Electron electron,
                                          std::int64_t point_count) {
  Entry& made = entry(pair, electron, point_count);
  std::call_once(made.made, [&] {
    const std::vector<ElectronNumbers>& drawn = numbers(point_count).of(electron);
    const std::lock_guard lock(made.storage);
    made.points.tabulate(integration, pair, sampling, drawn);
  });
  return made.points;
}

SlotAverage PairPointTables::average(const NumericIntegration& integration, const FunctionPair& left_pair,
                                     const PairSampling& left, const FunctionPair& right_pair,
                                     const PairSampling& right, std::int64_t point_count) {
  PairProductMean mean;
  mean.add_window(points(integration, left_pair, left, Electron::first, point_count),
                  points(integration, right_pair, right, Electron::second, point_count), numbers(point_count));
  return mean.average(numbers(point_count).plan());
}

}  // namespace kalp
