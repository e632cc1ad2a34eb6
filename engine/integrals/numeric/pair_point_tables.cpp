/*
 * Turns drawn sequence numbers into shared per-pair point tables and averages f1 f2 / r12 over
 * them. PairPointTables keeps one SlotNumberStream per point count and one PairPoints table per
 * pair, electron and count, with all columns taken from one arena sized in the constructor. A
 * stream is drawn once, as a single window over every slot, and a table is tabulated once from it
 * and then only read. averages() runs PairProductMean over the left pair's electron-1 table and
 * each right pair's electron-2 table, and records block means where the stream reports block ends.
 */
#include "engine/integrals/numeric/pair_point_tables.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/common/constants.h"
#include "engine/integrals/numeric/one_electron_integrand.h"

namespace kalp {

// The walker draws six numbers per slot, the six sequence dimensions that first_ and
// second_electron_dimensions index.
SlotNumberStream::SlotNumberStream(SamplingMethod method, int seed, std::int64_t point_count, char polygon_count)
    : polygon_count_(polygon_count), walker_(method, seed, point_count, 6) {}

bool SlotNumberStream::next_window(std::size_t entries, WorkerPool* pool) {
  if (walker_.done()) return false;
  // Window positions count entries from the stream's start, so the new window begins where the
  // last one ended; on the first call first_ is empty and the position stays 0.
  window_begin_ += first_.size();
  first_.clear();
  second_.clear();
  // A drop of electron 1 stops the point's draws before electron 2's.
  const auto slot = [this](SamplingSequence& sequence) -> std::optional<Entry> {
    if (const auto one = draw_electron_numbers(polygon_count_, sequence, first_electron_dimensions))
      if (const auto two = draw_electron_numbers(polygon_count_, sequence, second_electron_dimensions))
        return Entry{*one, *two};
    return std::nullopt;
  };
  const auto take = [this](const StretchValues<Entry>& stretch) {
    // Block ends come as offsets into this stretch's values. Adding window_end() before those
    // values are appended makes them counts from the stream's start: a window from 200 that holds
    // 50 entries turns offset 7 into 257.
    if (stretch.block_ends[0]) first_block_end_ = window_end() + *stretch.block_ends[0];
    if (stretch.block_ends[1]) second_block_end_ = window_end() + *stretch.block_ends[1];
    for (const auto& [one, two] : stretch.values) {
      first_.push_back(one);
      second_.push_back(two);
    }
  };
  const auto length = static_cast<std::size_t>(StretchWalker<Entry>::length);
  // Room for every entry the window can take (less than a stretch beyond
  // `entries`), taken before the walk.
  const auto left = static_cast<std::size_t>(walker_.slots_left());
  // Each slot gives at most one entry, so the window cannot outgrow the slots left. The test also
  // keeps entries + length from overflowing when entries is the size_t maximum. With left 1000 and
  // length 64, asking for 100 entries reserves 164 and the maximum reserves 1000.
  const std::size_t most = entries < left - std::min(left, length) ? entries + length : left;
  first_.reserve(most);
  second_.reserve(most);
  while (!walker_.done() && first_.size() < entries) {
    const std::size_t missing = entries - first_.size();
    // This asks for enough stretches to cover the shortfall if no slot were dropped, capped per
    // walk: 100 missing with a stretch of 64 asks for 2. Drops can leave the window short, so the
    // loop walks again.
    const auto stretches =
        static_cast<std::int64_t>(std::min<std::size_t>(missing / length + 1, StretchStarts::window_stretches));
    walker_.walk_window(pool, stretches, slot, take);
  }
  return true;
}

void PairPoints::resize(std::size_t entries) {
  for (Column* column : {&x, &y, &z, &f}) column->resize(entries);
}

void PairPoints::tabulate(const NumericIntegration& integration, const FunctionPair& pair, const PairSampling& sampling,
                          const std::vector<ElectronNumbers>& numbers) {
  resize(numbers.size());  // within the capacity of prepared storage
  for (std::size_t e = 0; e < numbers.size(); ++e) {
    // place_electron gives the absolute point, its spherical form about the sampling centre and
    // the density there, which are all the integrand needs.
    const SampledPoint p = place_electron(sampling, numbers[e]);
    x[e] = p.P[0];
    y[e] = p.P[1];
    z[e] = p.P[2];
    f[e] = one_electron_integrand(integration, pair, p.s, p.P, p.density);
  }
}

namespace {

// Entries [begin, end) into `width` running means at once: electron 1 from
// `one`, electron 2 of mean g from twos[g]. Each mean takes its values in
// the order of the entries, as alone.
template <std::size_t width>
void add_side_by_side(const PairPoints& one, const PairPoints* const* twos, RunningMean* means, std::size_t begin,
                      std::size_t end) {
  std::array<const double*, width> x, y, z, f;
  for (std::size_t g = 0; g < width; ++g) {
    x[g] = twos[g]->x.data();
    y[g] = twos[g]->y.data();
    z[g] = twos[g]->z.data();
    f[g] = twos[g]->f.data();
  }
  std::array<RunningMean, width> mean;
  std::copy_n(means, width, mean.begin());
  for (std::size_t s = begin; s < end; ++s) {
    const double x1 = one.x[s], y1 = one.y[s], z1 = one.z[s], f1 = one.f[s];
    for (std::size_t g = 0; g < width; ++g) {
      const double dx = x[g][s] - x1;
      const double dy = y[g][s] - y1;
      const double dz = z[g][s] - z1;
      const double d2 = dx * dx + dy * dy + dz * dz;
      // A coincident pair of electrons is not taken into the mean at any width, so grouped and
      // single passes skip the same entries.
      if (d2 <= tiny_value) continue;  // the electrons coincide
      mean[g].add(f1 * f[g][s] / std::sqrt(d2));
    }
  }
  std::copy(mean.begin(), mean.end(), means);
}

}  // namespace

void PairProductMean::add(const PairPoints& one, std::span<const PairPoints* const> twos,
                          std::span<PairProductMean> means, std::size_t begin, std::size_t end) {
  constexpr std::size_t width = 4;
  // Up to four right tables share one read of electron 1's entry: ten tables run as widths 4, 4
  // and 2.
  for (std::size_t g = 0; g < twos.size(); g += width) {
    std::array<RunningMean, width> group;
    const std::size_t count = std::min(width, twos.size() - g);
    for (std::size_t k = 0; k < count; ++k) group[k] = means[g + k].mean_;
    switch (count) {
      case 4: add_side_by_side<4>(one, &twos[g], group.data(), begin, end); break;
      case 3: add_side_by_side<3>(one, &twos[g], group.data(), begin, end); break;
      case 2: add_side_by_side<2>(one, &twos[g], group.data(), begin, end); break;
      default: add_side_by_side<1>(one, &twos[g], group.data(), begin, end); break;
    }
    for (std::size_t k = 0; k < count; ++k) means[g + k].mean_ = group[k];
  }
}

void PairProductMean::add_window(const PairPoints& one, std::span<const PairPoints* const> twos,
                                 std::span<PairProductMean> means, const SlotNumberStream& stream) {
  if (means.empty()) return;
  const PairProductMean& lead = means.front();  // all stand at the same entry
  const std::size_t begin = stream.window_begin(), end = stream.window_end();
  std::size_t done = begin;  // entries of the window taken in, counted from the stream's start
  auto take_block_means = [&](const std::optional<std::size_t>& block_end, bool PairProductMean::*taken,
                              double PairProductMean::*block_mean) {
    // Nothing is split off when this block mean was taken in an earlier window, when its end is
    // not yet known, or when it lies beyond this window.
    if (lead.*taken || !block_end || *block_end > end) return;
    // The tables are indexed from the window's start, so begin is subtracted from the stream-wide
    // counts.
    add(one, twos, means, done - begin, *block_end - begin);
    done = *block_end;
    for (PairProductMean& mean : means) {
      // The stored block mean is the running mean of every entry up to the block end, not of the
      // block alone. For a window [0, 1000) with ends 300 and 600, [0, 300) gives first_, [300,
      // 600) then gives second_, and [600, 1000) follows.
      mean.*block_mean = mean.mean_.value();
      mean.*taken = true;
    }
  };
  take_block_means(stream.first_block_end(), &PairProductMean::first_taken_, &PairProductMean::first_);
  take_block_means(stream.second_block_end(), &PairProductMean::second_taken_, &PairProductMean::second_);
  add(one, twos, means, done - begin, end - begin);
}

void PairProductMean::add_window(const PairPoints& one, const PairPoints& two, const SlotNumberStream& stream) {
  const PairPoints* const twos[] = {&two};
  add_window(one, twos, std::span(this, 1), stream);
}

namespace {

std::size_t table_bytes(SamplingMethod method, const std::vector<std::int64_t>& point_counts,
                        std::size_t tables_per_count) {
  std::size_t bytes = 0;
  for (const std::int64_t count : point_counts) {
    // A table may need as many entries as the plan has slots, so each table is sized for that; a
    // negative slot count counts as 0.
    const auto entries = static_cast<std::size_t>(std::max<std::int64_t>(0, SlotPlan::of(method, count).slots));
    bytes += tables_per_count * PairPoints::column_count * TableArena::taken_for(entries * sizeof(double));
  }
  return bytes;
}

}  // namespace

PairPointTables::PairPointTables(const CaseInput& input, const IntegralSet& integrals,
                                 const std::vector<std::int64_t>& point_counts, std::size_t tables_per_count)
    : arena_(table_bytes(sampling_method(integrals.method), point_counts, tables_per_count)) {
  const SamplingMethod method = sampling_method(integrals.method);
  // If a count is listed twice, its first stream is kept.
  for (const std::int64_t count : point_counts)
    numbers_.try_emplace(count, SlotNumberStream(method, input.sequence_seed, count, sampling_polygon_count(input)));
}

const SlotNumberStream& PairPointTables::numbers(std::int64_t point_count, WorkerPool* pool) {
  Numbers& numbers = numbers_.at(point_count);
  // The acquire load pairs with the release store below, so a thread that reads true also sees the
  // filled stream without locking.
  if (!numbers.drawn.load(std::memory_order_acquire)) {
    const std::lock_guard lock(numbers.drawing);
    if (!numbers.drawn.load(std::memory_order_relaxed)) {
      // All slots are drawn as one window, so every table covers the whole stream. If drawing
      // throws, drawn stays false and the next caller draws again.
      numbers.stream.next_window(std::numeric_limits<std::size_t>::max(), pool);
      numbers.drawn.store(true, std::memory_order_release);
    }
  }
  return numbers.stream;
}

void PairPointTables::draw_numbers(WorkerPool* pool) {
  for (const auto& [count, numbers] : numbers_) this->numbers(count, pool);
}

PairPointTables::Entry& PairPointTables::entry(const FunctionPair& pair, Electron electron, std::int64_t point_count) {
  const std::lock_guard lock(mutex_);
  // The key holds only the pair's indices, electron and count. Entries are never erased here, so
  // the returned reference stays valid after the lock is released.
  std::unique_ptr<Entry>& slot = entries_[std::tuple{pair.i, pair.j, electron, point_count}];
  if (!slot) slot = std::make_unique<Entry>(&arena_);
  return *slot;
}

void PairPointTables::prepare_storage(const FunctionPair& pair, Electron electron, std::int64_t point_count) {
  Entry& prepared = entry(pair, electron, point_count);
  // The size is the slot count, the upper bound on entries, so tabulate's later resize stays
  // within this capacity; the entry's mutex keeps this apart from a concurrent tabulate.
  const std::lock_guard lock(prepared.storage);
  // Every slot may hold an entry.
  prepared.points.resize(
      static_cast<std::size_t>(std::max<std::int64_t>(0, numbers_.at(point_count).stream.plan().slots)));
}

const PairPoints& PairPointTables::points(const NumericIntegration& integration, const FunctionPair& pair,
                                          const PairSampling& sampling, Electron electron, std::int64_t point_count) {
  Entry& made = entry(pair, electron, point_count);
  if (!made.made.load(std::memory_order_acquire)) {
    // The numbers are fetched, and drawn if needed, before the entry's lock is taken, so this path
    // never holds the drawing lock and the storage lock together.
    const std::vector<ElectronNumbers>& drawn = numbers(point_count).of(electron);
    const std::lock_guard lock(made.storage);
    if (!made.made.load(std::memory_order_relaxed)) {
      made.points.tabulate(integration, pair, sampling, drawn);
      made.made.store(true, std::memory_order_release);
    }
  }
  return made.points;
}

std::vector<SlotAverage> PairPointTables::averages(const NumericIntegration& integration, const FunctionPair& left_pair,
                                                   const PairSampling& left, std::span<const RightSide> rights,
                                                   std::int64_t point_count) {
  const PairPoints& one = points(integration, left_pair, left, Electron::first, point_count);
  std::vector<const PairPoints*> twos;
  for (const RightSide& right : rights)
    twos.push_back(&points(integration, right.pair, *right.sampling, Electron::second, point_count));
  std::vector<PairProductMean> means(rights.size());
  const SlotNumberStream& stream = numbers(point_count);
  // The means start empty and the stream holds one window, so a single call gives each integral
  // its full average.
  PairProductMean::add_window(one, twos, means, stream);
  std::vector<SlotAverage> result;
  for (const PairProductMean& mean : means) result.push_back(mean.average(stream.plan()));
  return result;
}

SlotAverage PairPointTables::average(const NumericIntegration& integration, const FunctionPair& left_pair,
                                     const PairSampling& left, const FunctionPair& right_pair,
                                     const PairSampling& right, std::int64_t point_count) {
  const RightSide side{right_pair, &right};
  return averages(integration, left_pair, left, std::span(&side, 1), point_count).front();
}

}  // namespace kalp
