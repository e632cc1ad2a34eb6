#pragma once
// The values F_0 .. F_16 of the Boys functions (boys.h, boys_lanes.h).
#include <array>

namespace kalp {

// F_0 .. F_16, of one argument or of several side by side.
template <class Value>
using BoysValuesOf = std::array<Value, 17>;
using BoysValues = BoysValuesOf<double>;

}  // namespace kalp
