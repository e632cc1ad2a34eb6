#pragma once
// The two-electron integrators of the numerical methods: the raw (ij|kl) of
// unnormalised functions by the mean of f1 f2 / r12 over six-dimensional
// points, electron 1 drawn about the sampling centre of (i, j) and
// electron 2 about that of (k, l), with an error estimate.
#include "engine/integrals/numeric/importance_sampling.h"
#include "engine/integrals/numeric/numeric_context.h"

namespace kalp {

IntegralEstimate qmc_two_electron_haselgrove(NumericIntegration& integration, const TwoElectronRequest& request);
IntegralEstimate qmc_two_electron_halton(NumericIntegration& integration, const TwoElectronRequest& request);
// The error is left at 0: the caller forms it from a second run.
IntegralEstimate qmc_two_electron_hammersley(NumericIntegration& integration, const TwoElectronRequest& request);
IntegralEstimate qmc_two_electron_random(NumericIntegration& integration, const TwoElectronRequest& request);

// False when the integral vanishes by symmetry without sampling: all four
// functions on one centre and the product of the four odd under a
// reflection through a coordinate plane through it (which leaves 1/r12 as
// it is). Any doubt integrates.
bool two_electron_coincident_screen(const CaseInput& input, const TwoElectronRequest& request);

}  // namespace kalp
