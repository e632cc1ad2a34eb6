#pragma once
// The one-electron integrators of the numerical methods: the raw integral
// <i|op|j> of two unnormalised functions by the mean of the integrand over
// points drawn about the pair's sampling centre, with an error estimate.
// The methods share one skeleton and differ in their points
// (engine/integrals/numeric/sampling_sequence.h).
#include "engine/integrals/numeric/importance_sampling.h"
#include "engine/integrals/numeric/numeric_context.h"

namespace kalp {

IntegralEstimate qmc_one_electron_haselgrove(NumericIntegration& integration, const OneElectronRequest& request);
IntegralEstimate qmc_one_electron_halton(NumericIntegration& integration, const OneElectronRequest& request);
// The error is left at 0: the caller forms it from a second run.
IntegralEstimate qmc_one_electron_hammersley(NumericIntegration& integration, const OneElectronRequest& request);
IntegralEstimate qmc_one_electron_random(NumericIntegration& integration, const OneElectronRequest& request);

// True when the integrand is odd under the reflection through one of the
// coordinate planes, tried on ten points drawn from the pair's radial
// density with the pseudo-random stream restarted from seed 1: then the
// integral is 0 by symmetry. The test is relative to the integrand's size,
// and an integrand that vanishes on every probe point is integrated.
bool symmetry_zero_probe(const NumericIntegration& integration, const FunctionPair& pair, const PairSampling& sampling);

}  // namespace kalp
