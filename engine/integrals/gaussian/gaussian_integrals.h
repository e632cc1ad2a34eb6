#pragma once
// The method "GSS": every basis function expanded in Gaussians
// (gaussian_basis.h) and every integral computed over those Gaussians.
//
// Each function's `normalisation` is 1 / sqrt(S_ii) of its own expansion,
// recomputed on every call (a restored file's constants must be the same
// values), so that every integral, one- or two-electron, describes the
// same normalised function.
#include "engine/case/case_storage.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integrals/gaussian/gaussian_basis.h"
#include "engine/text/text_file.h"

namespace kalp {

// The whole method for the current case (engine/integrals/integral_method_frame.h).
// In single-integral mode only that integral, into single_integral_value:
// no checkpoint, the progress left as it came. Otherwise the one-electron
// matrices unless a restored progress holds them (stage 3 or more: they are
// computed again without a word, and must be the file's); then,
// for more than one electron, the two-electron phase unless a restored
// stage 4 holds all of it (a shorter counter runs the whole phase again).
void gaussian_integrals_driver(const CaseInput& input, IntegralSet& integrals, int case_number,
                               IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console,
                               GaussianCountRule count_rule);

}  // namespace kalp
