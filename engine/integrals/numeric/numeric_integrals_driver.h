#pragma once
// The numerical methods "HAS", "HAL", "HAM" and "RND": the case's functions
// are made ready for point-wise evaluation, normalised by their sampled
// overlap, and every integral is sampled by the method's integrators.
#include "engine/case/case_storage.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integrals/numeric/numeric_context.h"
#include "engine/text/text_file.h"

namespace kalp {

// The whole method for the current case (engine/integrals/integral_method_frame.h).
// Formulas of the generic kind are
// compiled and the cut-off polynomials set on every call. In
// single-integral mode only that integral, the integral file untouched;
// otherwise, below stage 3, the normalisation constants and the
// one-electron matrices, then a checkpoint at stage 3 (a case restored at
// stage 3 or beyond keeps its constants and matrices); then, for more
// than one electron, the two-electron integrals after the progress counter
// on the run's threads (engine_pool(), engine/common/worker_pool.h).
void numeric_integrals_driver(const CaseInput& input, IntegralSet& integrals, int case_number,
                              IntegralProgress& progress, const CheckpointWriter& checkpoint, LineSink& console,
                              const NumericIntegrators& integrators);

}  // namespace kalp
