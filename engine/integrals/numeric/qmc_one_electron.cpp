/*
 * Estimates one-electron integrals by averaging the integrand over sampled electron positions.
 * qmc_one_electron builds the pair's sampling and returns zero at once when the probe finds the
 * integrand odd under a coordinate reflection. Otherwise it averages over slots of a sequence of
 * the chosen method and scales the mean and spread by the sampling volume. The four public entry
 * points only fix the method. symmetry_zero_probe draws from a pseudo-random sequence of its own
 * seeded with 1, apart from the input's sequence seed.
 */
#include "engine/integrals/numeric/qmc_one_electron.h"

#include <algorithm>
#include <cmath>

#include "engine/common/constants.h"
#include "engine/integrals/numeric/one_electron_integrand.h"
#include "engine/integrals/numeric/stretch_walker.h"

namespace kalp {
namespace {

IntegralEstimate qmc_one_electron(SamplingMethod method, NumericIntegration& integration,
                                  const OneElectronRequest& request) {
  const PairSampling sampling = pair_sampling(integration, request, request.point_count);
  // The probe runs before any averaging, so a symmetry zero costs ten probe points and reports no
  // error.
  if (symmetry_zero_probe(integration, request, sampling)) return {0.0, 0.0};
  // Each point takes 3 numbers here, one electron's position, against 6 in the two-electron
  // integrator.
  const SlotAverage average =
      average_over_slots(method, integration.input.sequence_seed, request.point_count, 3, integration.workers,
                         [&](SamplingSequence& sequence) -> std::optional<double> {
                           const std::optional<SampledPoint> point = draw_electron(sampling, sequence, {});
                           // A draw that yields no point passes on nullopt instead of a value.
                           if (!point) return std::nullopt;
                           return one_electron_integrand(integration, request, point->s, point->P, point->density);
                         });
  const double volume = sampling.volume();
  // The error is half the volume-scaled spread: volume 8, mean 0.5 and spread 0.1 give 4 with
  // error 0.4.
  return {volume * average.mean, 0.5 * volume * average.spread};
}

}  // namespace

IntegralEstimate qmc_one_electron_haselgrove(NumericIntegration& integration, const OneElectronRequest& request) {
  return qmc_one_electron(SamplingMethod::haselgrove, integration, request);
}
IntegralEstimate qmc_one_electron_halton(NumericIntegration& integration, const OneElectronRequest& request) {
  return qmc_one_electron(SamplingMethod::halton, integration, request);
}
IntegralEstimate qmc_one_electron_hammersley(NumericIntegration& integration, const OneElectronRequest& request) {
  return qmc_one_electron(SamplingMethod::hammersley, integration, request);
}
IntegralEstimate qmc_one_electron_random(NumericIntegration& integration, const OneElectronRequest& request) {
  return qmc_one_electron(SamplingMethod::random, integration, request);
}

bool symmetry_zero_probe(const NumericIntegration& integration, const FunctionPair& pair,
                         const PairSampling& sampling) {
  // Seed 1 restarts the stream, and point count 0 puts the point index at (1 - 1) * 0 = 0, so
  // every probe sees the same ten points.
  SamplingSequence sequence(SamplingMethod::random, 1, 0);
  std::array<double, 3> sums{};
  double size = 0.0;
  for (int k = 0; k < 10; ++k) {
    sequence.next_point();
    const std::optional<SampledPoint> point = draw_electron(sampling, sequence, {}, true);
    // Points that fail to draw are skipped, so fewer than ten may count.
    if (!point) continue;
    const double f = one_electron_integrand(integration, pair, point->s, point->P, point->density);
    size += f * f;
    for (std::size_t axis = 0; axis < 3; ++axis) {
      CartesianPoint mirrored = point->P;
      mirrored[axis] = -mirrored[axis];
      const double g = one_electron_integrand(integration, pair, point->s, mirrored, point->density);
      // f + g is zero at each point where the integrand is odd under this axis' reflection; its
      // squares are summed per axis.
      sums[axis] += (f + g) * (f + g);
    }
  }
  // If f = 1 and g = -1 at every probe point for one axis, that axis sums to 0 while size is 10,
  // so the result is true. An integrand that is zero at every probe point leaves size 0, and the
  // result is false.
  return size > 0.0 && *std::min_element(sums.begin(), sums.end()) <= tiny_value * size;
}

}  // namespace kalp
