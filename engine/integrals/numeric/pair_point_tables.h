#pragma once
// Every integral of a two-electron stage starts its sequence afresh, so all
// of them draw the same numbers, and electron 1 of (ij|kl) lands where
// electron 1 of every (ij|..) does. The points and integrand values of a
// pair are therefore tabulated once per electron and shared by the
// integrals that sample the pair; an integral is then a pass over two
// tables. The tables hold exactly what the point-by-point evaluation
// computes, so the results do not change.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/integrals/numeric/importance_sampling.h"
#include "engine/integrals/numeric/slot_average.h"

namespace kalp {

// The sequence dimensions: r1, r2, u1, phi1, u2, phi2.
constexpr ElectronDimensions first_electron_dimensions{0, 2, 3};
constexpr ElectronDimensions second_electron_dimensions{1, 4, 5};

enum class Electron { first, second };

// The numbers of the slots whose draws were not dropped, for each
// electron, and how many of them fall in the first block and in the first
// two.
struct SlotNumbers {
  SlotPlan plan;
  std::vector<ElectronNumbers> first, second;
  std::size_t first_block_entries = 0;
  std::size_t second_block_entries = 0;

  SlotNumbers(SamplingMethod method, int seed, std::int64_t point_count, char polygon_count);
  const std::vector<ElectronNumbers>& of(Electron electron) const { return electron == Electron::first ? first : second; }
};

// One pair's points for one electron, over the entries of a SlotNumbers.
struct PairPoints {
  std::vector<double> x, y, z;
  std::vector<double> f;  // the integrand of the pair at the point
};

class PairPointTables {
 public:
  // Tables for the case's method, seed and polygon count, at each of the
  // point counts.
  PairPointTables(const CaseStorage& storage, const std::vector<std::int64_t>& point_counts);

  // The bytes that `tables` tables (pair and electron) at each count would
  // take, with the numbers they come from.
  static std::size_t footprint(const CaseStorage& storage, const std::vector<std::int64_t>& point_counts,
                               std::size_t tables);

  bool holds(std::int64_t point_count) const { return numbers_.count(point_count) != 0; }

  // The pair's table, made on first use; any thread may ask, and one makes
  // it while the others wait.
  const PairPoints& points(const NumericIntegration& integration, const FunctionPair& pair,
                           const PairSampling& sampling, Electron electron, std::int64_t point_count);

  // The mean of f1 f2 / r12 over the slots, electron 1 on the left pair,
  // with the points that coincide dropped: what the slot-by-slot average
  // gives, in the same order of operations.
  SlotAverage average(const NumericIntegration& integration, const FunctionPair& left_pair,
                      const PairSampling& left, const FunctionPair& right_pair, const PairSampling& right,
                      std::int64_t point_count);

 private:
  struct Entry {
    std::once_flag made;
    PairPoints points;
  };

  std::map<std::int64_t, SlotNumbers> numbers_;
  std::mutex mutex_;
  std::map<std::tuple<int, int, Electron, std::int64_t>, std::unique_ptr<Entry>> entries_;
};

}  // namespace kalp
