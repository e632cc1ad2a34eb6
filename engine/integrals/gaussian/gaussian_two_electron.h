#pragma once
// The two-electron integrals of the method "GSS", by shell quartets. A
// shell is the set of functions that differ only in m (same l, n, a, b and
// centre, compared exactly); one shell quartet (shell_quartet.h) gives every
// integral over its four shells. Each integral carries the functions' own
// normalisation constants, those of the one-electron integrals.
#include <vector>

#include "engine/case/case_input.h"
#include "engine/case/case_storage.h"
#include "engine/case/integral_set.h"
#include "engine/integral_file/checkpoint.h"
#include "engine/integrals/gaussian/gaussian_basis.h"
#include "engine/text/text_file.h"

namespace kalp {

// (ij|kl) of the normalised functions; writes the progress line
// "CALCULANDO LA INTEGRAL: < 1 2| J | 1 1>" with the indices as passed.
double gaussian_two_electron_integral(const CaseInput& input, const IntegralSet& integrals,
                                      const std::vector<ContractedGaussian>& basis, int i, int j, int k, int l,
                                      LineSink& console);

// Every unique integral after the progress's counter (0 for the whole
// phase; a resumed phase keeps the integrals up to it), stage 4. The walk
// takes the integrals in serial order; the first one not yet stored
// computes its shell quartet (each pair with its smaller index first, as
// its progress line shows), which stores every integral of that quartet
// not yet stored, each followed by a checkpoint. The counter then tells the
// serials stored without a gap, so that every checkpoint holds computed
// integrals alone. The quartets are computed on engine_thread_count()
// threads in batches; stores, lines and checkpoints follow the serial order
// of the quartets, so every file is the same on any number of threads.
void gaussian_two_electron_all(const CaseInput& input, IntegralSet& integrals,
                               const std::vector<ContractedGaussian>& basis, IntegralProgress& progress,
                               const CheckpointWriter& checkpoint, LineSink& console);

}  // namespace kalp
