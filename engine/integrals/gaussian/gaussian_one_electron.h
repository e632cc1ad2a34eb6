#pragma once
// One-electron integrals between two expanded functions (gaussian_basis.h):
// every pair of Cartesian terms of the two harmonics and every pair of
// primitives, without the normalisation constants.
#include <functional>
#include <span>
#include <vector>

#include "engine/case/case_input.h"
#include "engine/case/integral_set.h"
#include "engine/integrals/gaussian/gaussian_basis.h"
#include "engine/integrals/one_electron_values.h"
#include "engine/text/text_file.h"

namespace kalp {

OneElectronValues contracted_one_electron(const ContractedGaussian& f1, const ContractedGaussian& f2,
                                          std::span<const NucleusRecord> nuclei);

// The progress line of one integral: five blank lines, then
// "CALCULANDO LA INTEGRAL: < 1|S| 2>".
void announce_one_electron_integral(LineSink& console, int i, char letter, int j);

// The seven values of every pair (i, j), j >= i, each times N_i N_j, handed
// to `take` in that order. The pairs are computed on the engine's threads,
// a batch at a time.
void for_each_normalised_pair(const CaseInput& input, const IntegralSet& integrals,
                              const std::vector<ContractedGaussian>& basis,
                              const std::function<void(int i, int j, const OneElectronValues& values)>& take);

// The seven matrices of the case; every pair announces its six integrals
// S, T, V, X, Y, Z as it is stored.
void gaussian_one_electron_all(const CaseInput& input, IntegralSet& integrals,
                               const std::vector<ContractedGaussian>& basis, LineSink& console);

}  // namespace kalp
