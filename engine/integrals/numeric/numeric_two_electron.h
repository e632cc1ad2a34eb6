#pragma once
// The two-electron integrals of a numerical method, with their console
// lines, statistics and checkpoints.
#include "engine/common/worker_pool.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integrals/numeric/numeric_context.h"
#include "engine/text/text_file.h"

namespace kalp {

// Fills every (ij|kl) after the progress counter in the canonical order,
// enters stage 4 first and checkpoints after each stored integral. The
// integrals are sampled on the pool's threads, each with a context of its
// own; what is printed, stored and checkpointed follows the canonical
// order, so the output does not depend on the thread count. The error
// cells describe the integrals of this call alone.
void two_electron_integrals_numeric(NumericIntegration& integration, IntegralProgress& progress,
                                    const CheckpointWriter& checkpoint, LineSink& console, WorkerPool& pool);

}  // namespace kalp
