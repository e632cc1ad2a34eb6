// The two-electron stage reads its points from per-pair tables; every
// integral must come out bit for bit as the point-by-point evaluation of
// the same integral gives it.
#include "engine/integrals/numeric/pair_point_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/integrals/numeric/basis_function_values.h"
#include "engine/integrals/numeric/integral_by_method.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"
#include "engine/integrals/numeric/sampling_integrators.h"
#include "engine/integrals/numeric/windowed_averages.h"
#include "tests/engine/integrals/numeric/sampled_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

// s, pz and dxy functions on two centres; a rigid box for exponential ones.
CaseStorage case_of(const std::string& method, char polygons, std::int64_t points) {
  CaseStorage storage = test_support::sampled_case(method, polygons,
                                                   {{0, 1.0, 0, 0, {0, 0, 0}, "EXP(-R)"},
                                                    {1, 1.2, 0, 3, {0, 0, 1.4}, "R*EXP(-1.2*R)"},
                                                    {2, 0.9, 0, 5, {0, 0.3, 0.7}, "R^2*EXP(-0.9*R)"}},
                                                   points);
  storage.input.polygon_segments = 20;
  // The box cutoff is switched on only for the exponential sampling, polygons '0'. The typed
  // profiles run without it.
  storage.input.cutoff_kind = polygons == '0' ? 1 : 0;
  for (int i = 1; i <= storage.input.basis_count(); ++i) {
    // The radii are 7, 8 and 9 for functions 1 to 3, so each function's box ends at a different
    // distance.
    storage.input.function(i).cutoff_radius = 6.0 + i;
    storage.input.function(i).cutoff_width = 0.5;
  }
  return storage;
}

// The full driver fills the packed two-electron table through the shared stage. Each integral is
// then recomputed alone, and value and error statistics must match exactly.
TEST(PairPointTables, StageGivesWhatEachIntegralSampledPointByPointGives) {
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    for (const char polygons : {'0', '1', '2', '3'}) {
      SCOPED_TRACE(method + " polygons " + polygons);
      // Not a multiple of 10: blocks leave slots over, and "HAM" rounds
      // the count in its one-electron stage.
      CaseStorage storage = case_of(method, polygons, 503);
      IntegralProgress progress;
      test_support::RecordingSink console;
      numeric_integrals_driver(
          storage.input, storage.integrals, storage.case_number, progress, [](const IntegralProgress&) {}, console,
          sampling_integrators(integral_method_named(method).value()));
      // The stage must have reached every packed integral, or the comparisons below would read
      // entries it never wrote.
      ASSERT_EQ(progress.two_electron_counter, storage.input.two_electron_length());

      // The same integrals one at a time, with nothing shared.
      const NumericBasis basis(storage.input);
      NumericContext context;
      context.current_operator_letter = 'J';
      // No pair samplings or window averages are attached here, so every integral is evaluated
      // point by point.
      NumericIntegration plain{
          storage.input, storage.integrals, storage.case_number,
          basis,         context,           sampling_integrators(integral_method_named(method).value())};
      PackedIndex serial = 0;
      int nonzero = 0;
      double error_mean = 0.0, error_max = 0.0;
      const int n = storage.input.basis_count();
      // These loops visit the packed order. For n = 3 that is 21 integrals, which is 6 pairs with
      // 6 * 7 / 2 pair-of-pairs. serial is therefore the packed index.
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= i; ++j)
          for (int k = 1; k <= i; ++k)
            for (int l = 1; l <= (k == i ? j : k); ++l) {
              ++serial;
              const IntegralEstimate expected =
                  two_electron_integral_by_method(plain, j, i, l, k, storage.integrals.point_count);
              // Equality of doubles with no tolerance: the shared tables must reproduce the
              // point-by-point sum bit for bit.
              EXPECT_EQ(storage.integrals.two_electron(serial), expected.value)
                  << "(" << j << i << "|" << l << k << ")";
              nonzero += expected.value != 0.0;
              error_max = std::max(error_max, expected.error);
              // This is the incremental mean over every serial integral, zeros included. Because
              // it is compared exactly, its rounding must match the stored statistic.
              error_mean += (expected.error - error_mean) / static_cast<double>(serial);
            }
      EXPECT_EQ(storage.integrals.two_electron_error_max, error_max);
      EXPECT_EQ(storage.integrals.two_electron_error_mean, error_mean);
      // More than 10 of the 21 must be nonzero, so a table of zeros cannot pass by matching zeros.
      EXPECT_GT(nonzero, 10);
    }
}

// Tables too large for memory are sampled a window of entries at a time;
// windows that cut the blocks anywhere give the same averages.
TEST(PairPointTables, WindowsGiveWhatEachIntegralSampledPointByPointGives) {
  for (const std::string method : {"HAS", "HAL", "HAM", "RND"})
    for (const char polygons : {'0', '2', '3'})
      for (const std::size_t window : {7, 37}) {
        SCOPED_TRACE(method + " polygons " + polygons + " window " + std::to_string(window));
        CaseStorage storage = case_of(method, polygons, 500);
        const NumericBasis basis(storage.input);
        NumericContext context;
        context.current_operator_letter = 'J';
        NumericIntegration plain{
            storage.input, storage.integrals, storage.case_number,
            basis,         context,           sampling_integrators(integral_method_named(method).value())};
        auto pair = [&](int a, int b) {
          return FunctionPair{a, b, storage.input.function(a).centre, storage.input.function(b).centre};
        };
        // Both orders of the two pairs are kept, giving 6 * 6 = 36 integrals rather than the
        // packed 21.
        std::vector<WindowedAverages::Integral> integrals;
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= i; ++j)
            for (int k = 1; k <= 3; ++k)
              for (int l = 1; l <= k; ++l) integrals.push_back({pair(j, i), pair(l, k)});
        PairSamplingCache samplings;
        WorkerPool pool(3);
        // Averages are prepared for both point counts, 500 and 50. Three workers fill the windows.
        WindowedAverages windowed(plain, samplings, integrals, {500, 50}, window, pool);
        // The copy differs from plain only in the two attached pointers, so plain remains the
        // point-by-point reference.
        NumericIntegration shared = plain;
        shared.pair_samplings = &samplings;
        shared.two_electron_averages = &windowed;
        for (const WindowedAverages::Integral& integral : integrals)
          for (const std::int64_t count : {500, 50}) {
            const TwoElectronRequest request{integral.left, integral.right, count};
            const IntegralEstimate expected = plain.integrators.two_electron(plain, request);
            const IntegralEstimate got = shared.integrators.two_electron(shared, request);
            EXPECT_EQ(got.value, expected.value)
                << integral.left.i << integral.left.j << integral.right.i << integral.right.j;
            EXPECT_EQ(got.error, expected.error);
          }
      }
}

}  // namespace
}  // namespace kalp
