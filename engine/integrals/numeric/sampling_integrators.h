#pragma once
// The one- and two-electron integrators of a numerical method.
#include "engine/case/case_kinds.h"
#include "engine/integrals/numeric/numeric_context.h"

namespace kalp {

// "HAS", "HAL", "HAM" or "RND"; any other method is a fatal stop for a
// method not available.
NumericIntegrators sampling_integrators(IntegralMethod method);

}  // namespace kalp
