/*
 * Turns a raw sampled integral of unnormalised functions into a normalised estimate with an error.
 * Each public function fills a request and hands it to the method's integrator through
 * sampled_with_error, then scales the value and the error by the normalisation constants already
 * stored in the IntegralSet. For "HAM" the error comes from a second, coarser run.
 */
#include "engine/integrals/numeric/integral_by_method.h"

#include <cmath>
#include <string>

#include "engine/common/errors.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

// run(N) samples with N points; "HAM" adds the run with N div 10.
template <class Run>
IntegralEstimate sampled_with_error(const IntegralSet& integrals, std::int64_t N, Run run) {
  IntegralEstimate raw = run(N);
  // N / 10 truncates: N = 1234 gives a second run of 123 points, and the error is a tenth of the
  // gap between the two values.
  if (integrals.method == IntegralMethod::hammersley) raw.error = 0.1 * std::fabs(raw.value - run(N / 10).value);
  return raw;
}

}  // namespace

std::int64_t rounded_point_count(const IntegralSet& integrals) {
  // Integer division drops the units, so 1234 becomes 1230; every other method keeps its count
  // unchanged.
  return integrals.method == IntegralMethod::hammersley ? 10 * (integrals.point_count / 10) : integrals.point_count;
}

IntegralEstimate integral_by_method(NumericIntegration& integration, int i, int j) {
  const CaseInput& input = integration.input;
  IntegralSet& integrals = integration.integrals;
  OneElectronRequest request{function_pair(input, i, j), 0};
  // The lambda writes each run's point count into the one request it captures by reference, so
  // both runs share the same function pair.
  const IntegralEstimate raw = sampled_with_error(integrals, integrals.point_count, [&](std::int64_t N) {
    request.point_count = N;
    return integration.integrators.one_electron(integration, request);
  });
  // This runs only after the integral has been sampled, so this call used the count as it was
  // before rounding.
  integrals.point_count = rounded_point_count(integrals);
  const double Ni = integrals.normalisation_of(i);
  const double Nj = integrals.normalisation_of(j);
  return {Ni * raw.value * Nj, Ni * raw.error * Nj};
}

IntegralEstimate two_electron_integral_by_method(NumericIntegration& integration, int i, int j, int k, int l,
                                                 std::int64_t point_count) {
  const IntegralSet& integrals = integration.integrals;
  TwoElectronRequest request{function_pair(integration.input, i, j), function_pair(integration.input, k, l), 0};
  const IntegralEstimate raw = sampled_with_error(integrals, point_count, [&](std::int64_t N) {
    request.point_count = N;
    return integration.integrators.two_electron(integration, request);
  });
  const double norms = integrals.normalisation_of(i) * integrals.normalisation_of(j) * integrals.normalisation_of(k) *
                       integrals.normalisation_of(l);
  return {norms * raw.value, norms * raw.error};
}

double normalisation_constant_numeric(NumericIntegration& integration, int i) {
  // Sets the overlap operator on the shared context; any caller must set its own letter again
  // before its next integral.
  integration.context.current_operator_letter = 'S';
  // At the origin: moving the function leaves the integral of its square.
  const OneElectronRequest request{{i, i, {}, {}}, integration.integrals.point_count};
  const double overlap = integration.integrators.one_electron(integration, request).value;
  // An overlap beyond a double (R^400 typed) would give the function norm 0.
  if (!(overlap > 0.0) || std::isinf(overlap))
    throw case_stop(integration.case_number, "LA FUNCION " + std::to_string(i) + " NO SE PUEDE NORMALIZAR, <" +
                                                 std::to_string(i) + "|" + std::to_string(i) +
                                                 "> = " + free_form_real(overlap));
  // An overlap of 4 gives a constant of 0.5.
  return 1.0 / std::sqrt(overlap);
}

}  // namespace kalp
