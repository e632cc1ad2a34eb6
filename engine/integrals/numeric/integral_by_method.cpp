#include "engine/integrals/numeric/integral_by_method.h"

#include <cmath>
#include <string>

#include "engine/common/errors.h"
#include "engine/text/layout.h"

namespace kalp {

IntegralEstimate integral_by_method(NumericIntegration& integration, int i, int j) {
  CaseStorage& storage = integration.storage;
  const std::int64_t N = storage.point_count;
  OneElectronRequest request{i, j, storage.function(i).centre, storage.function(j).centre, N};
  IntegralEstimate raw = integration.integrators.one_electron(integration, request);
  if (storage.method_code == "HAM") {
    request.point_count = N / 10;
    const IntegralEstimate coarse = integration.integrators.one_electron(integration, request);
    raw.error = 0.1 * std::fabs(raw.value - coarse.value);
    storage.point_count = 10 * (N / 10);
  }
  const double Ni = storage.function(i).normalisation;
  const double Nj = storage.function(j).normalisation;
  return {Ni * raw.value * Nj, Ni * raw.error * Nj};
}

double normalisation_constant_numeric(NumericIntegration& integration, int i) {
  integration.context.current_operator_letter = 'S';
  // At the origin: moving the function leaves the integral of its square.
  const OneElectronRequest request{i, i, {}, {}, integration.storage.point_count};
  const double overlap = integration.integrators.one_electron(integration, request).value;
  if (!(overlap > 0.0))
    throw FatalStop(" CASO " + std::to_string(integration.storage.case_number) + ": LA FUNCION " +
                    std::to_string(i) + " NO SE PUEDE NORMALIZAR, <" + std::to_string(i) + "|" + std::to_string(i) +
                    "> = " + free_form_real(overlap));
  return 1.0 / std::sqrt(overlap);
}

}  // namespace kalp
