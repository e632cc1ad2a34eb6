/*
 * Pairs the one- and two-electron integrators that share a sampling method, chosen from the
 * numerical integral method.
 */
#include "engine/integrals/numeric/sampling_integrators.h"

#include "engine/integrals/numeric/qmc_one_electron.h"
#include "engine/integrals/numeric/qmc_two_electron.h"
#include "engine/integrals/numeric/sampling_sequence.h"

namespace kalp {

NumericIntegrators sampling_integrators(IntegralMethod method) {
  // sampling_method sends every method other than these four to method_not_available, so only the
  // four cases below return from here.
  switch (sampling_method(method)) {
    case SamplingMethod::haselgrove: return {qmc_one_electron_haselgrove, qmc_two_electron_haselgrove};
    case SamplingMethod::halton: return {qmc_one_electron_halton, qmc_two_electron_halton};
    case SamplingMethod::hammersley: return {qmc_one_electron_hammersley, qmc_two_electron_hammersley};
    case SamplingMethod::random: return {qmc_one_electron_random, qmc_two_electron_random};
  }
  // The switch covers every SamplingMethod, so this empty pair is reached only by a value outside
  // the enumeration.
  return {};
}

}  // namespace kalp
