#pragma once
// The one- and two-electron integrators of a numerical method code.
#include <string_view>

#include "engine/integrals/numeric/numeric_context.h"

namespace kalp {

// "HAS", "HAL", "HAM" or "RND"; any other code is a fatal stop for a
// method not available.
NumericIntegrators sampling_integrators(std::string_view method_code);

}  // namespace kalp
