#pragma once
// Every integral of a two-electron stage starts its sequence afresh, so all
// of them draw the same numbers, and electron 1 of (ij|kl) lands where
// electron 1 of every (ij|..) does. The points and integrand values of a
// pair are therefore tabulated once per electron and shared by the
// integrals that sample the pair; an integral is then a pass over two
// tables. The tables hold exactly what the point-by-point evaluation
// computes, and the pass keeps its order of operations, so the results do
// not change.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/integrals/numeric/importance_sampling.h"
#include "engine/integrals/numeric/stretch_walker.h"
#include "engine/integrals/numeric/table_arena.h"

namespace kalp {

// The sequence dimensions: r1, r2, u1, phi1, u2, phi2.
constexpr ElectronDimensions first_electron_dimensions{0, 2, 3};
constexpr ElectronDimensions second_electron_dimensions{1, 4, 5};

enum class Electron { first, second };

// The numbers of the slots whose draws were not dropped (entries), for each
// electron, drawn a window of entries at a time, in stretches of slots on
// the engine's threads.
class SlotNumberStream {
 public:
  SlotNumberStream(SamplingMethod method, int seed, std::int64_t point_count, char polygon_count);

  // Replaces the window by the entries of the next whole stretches of
  // slots, drawn on this thread and the pool's, until it holds `entries`
  // of them (fewer than a stretch more) or the slots run out; false when
  // they had run out before.
  bool next_window(std::size_t entries, WorkerPool* pool);

  const std::vector<ElectronNumbers>& of(Electron electron) const {
    return electron == Electron::first ? first_ : second_;
  }
  std::size_t window_begin() const { return window_begin_; }
  std::size_t window_end() const { return window_begin_ + first_.size(); }
  const SlotPlan& plan() const { return walker_.plan(); }
  // The entries before the end of block 1 and of block 2, once drawn.
  const std::optional<std::size_t>& first_block_end() const { return first_block_end_; }
  const std::optional<std::size_t>& second_block_end() const { return second_block_end_; }

  // The bytes one entry of a window takes.
  static constexpr std::size_t entry_bytes = 2 * sizeof(ElectronNumbers);

 private:
  using Entry = std::pair<ElectronNumbers, ElectronNumbers>;
  char polygon_count_;
  StretchWalker<Entry> walker_;
  std::size_t window_begin_ = 0;
  std::vector<ElectronNumbers> first_, second_;
  std::optional<std::size_t> first_block_end_, second_block_end_;
};

// One pair's points for one electron, over the entries of a window.
struct PairPoints {
  using Column = std::vector<double, TableAllocator<double>>;

  PairPoints() = default;
  explicit PairPoints(TableArena* arena)
      : x(Column::allocator_type(arena)), y(x.get_allocator()), z(x.get_allocator()), f(x.get_allocator()) {}

  Column x, y, z;
  Column f;  // the integrand of the pair at the point

  static constexpr std::size_t column_count = 4;
  static constexpr std::size_t entry_bytes = column_count * sizeof(double);

  // Sizes every column to `entries`, touching the memory.
  void resize(std::size_t entries);
  void tabulate(const NumericIntegration& integration, const FunctionPair& pair, const PairSampling& sampling,
                const std::vector<ElectronNumbers>& numbers);
};

// The running mean of f1 f2 / r12 of one integral across the windows of a
// stream, with the block means its spread comes from.
class PairProductMean {
 public:
  // Takes in the window's entries, electron 1 from `one` and 2 from `two`.
  void add_window(const PairPoints& one, const PairPoints& two, const SlotNumberStream& stream);
  // The same for integrals that share electron 1's table, electron 2 of
  // means[g] from twos[g], all at the same point of the stream. Their
  // running means, each a chain of divisions, advance side by side.
  static void add_window(const PairPoints& one, std::span<const PairPoints* const> twos,
                         std::span<PairProductMean> means, const SlotNumberStream& stream);
  SlotAverage average(const SlotPlan& plan) const { return plan.average(mean_.value(), first_, second_); }

 private:
  static void add(const PairPoints& one, std::span<const PairPoints* const> twos, std::span<PairProductMean> means,
                  std::size_t begin, std::size_t end);

  RunningMean mean_;
  double first_ = 0.0, second_ = 0.0;
  bool first_taken_ = false, second_taken_ = false;
};

// Where the two-electron integrators take their slot averages from, when
// not from a point-by-point evaluation.
class TwoElectronAverages {
 public:
  virtual ~TwoElectronAverages() = default;
  virtual bool holds(std::int64_t point_count) const = 0;
  // The average over the slots of (ij|kl), electron 1 on the left pair.
  virtual SlotAverage average(const NumericIntegration& integration, const FunctionPair& left_pair,
                              const PairSampling& left, const FunctionPair& right_pair, const PairSampling& right,
                              std::int64_t point_count) = 0;
};

// Tables over all the entries, made on first use and kept for the stage.
class PairPointTables : public TwoElectronAverages {
 public:
  // Tables for the case's method, seed and polygon count, at each of the
  // point counts, with memory taken at once for tables_per_count of each.
  PairPointTables(const CaseInput& input, const IntegralSet& integrals, const std::vector<std::int64_t>& point_counts,
                  std::size_t tables_per_count);

  bool holds(std::int64_t point_count) const override { return numbers_.count(point_count) != 0; }
  // Any thread may ask; one makes a missing table while the others wait.
  SlotAverage average(const NumericIntegration& integration, const FunctionPair& left_pair, const PairSampling& left,
                      const FunctionPair& right_pair, const PairSampling& right, std::int64_t point_count) override;
  const PairPoints& points(const NumericIntegration& integration, const FunctionPair& pair,
                           const PairSampling& sampling, Electron electron, std::int64_t point_count);
  // The averages of (left | rights[g]) for g = 0, 1, ..., in one pass over
  // the left table.
  struct RightSide {
    FunctionPair pair;
    const PairSampling* sampling;
  };
  std::vector<SlotAverage> averages(const NumericIntegration& integration, const FunctionPair& left_pair,
                                    const PairSampling& left, std::span<const RightSide> rights,
                                    std::int64_t point_count);

  // What can be done before the numbers are drawn, and so beside the
  // thread that draws them: a table's memory, taken and touched (on some
  // machines a first touch costs more than filling the table).
  void prepare_storage(const FunctionPair& pair, Electron electron, std::int64_t point_count);
  // Draws the numbers of every count, if no thread did yet, with the
  // pool's threads.
  void draw_numbers(WorkerPool* pool);

 private:
  // Made once, by the first thread that asks, under the mutex; a failure
  // leaves it to the next. Not std::call_once: an exception that leaves it
  // unwinds through the C library, which then loads the unwinder, and with
  // memory run out that load fails and aborts the program.
  struct Numbers {
    explicit Numbers(SlotNumberStream numbers) : stream(std::move(numbers)) {}
    SlotNumberStream stream;
    std::mutex drawing;
    std::atomic<bool> drawn{false};
  };
  struct Entry {
    explicit Entry(TableArena* arena) : points(arena) {}
    std::mutex storage;
    std::atomic<bool> made{false};
    PairPoints points;
  };

  const SlotNumberStream& numbers(std::int64_t point_count, WorkerPool* pool = nullptr);
  Entry& entry(const FunctionPair& pair, Electron electron, std::int64_t point_count);

  TableArena arena_;  // outlives the entries
  std::map<std::int64_t, Numbers> numbers_;
  std::mutex mutex_;
  std::map<std::tuple<int, int, Electron, std::int64_t>, std::unique_ptr<Entry>> entries_;
};

}  // namespace kalp
