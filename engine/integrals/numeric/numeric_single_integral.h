#pragma once
// The one integral that a single-integral case asks for.
#include "engine/integrals/numeric/numeric_context.h"
#include "engine/text/text_file.h"

namespace kalp {

// The integral of the letter S, T, V, H, X, Y, Z (over i, j) or J (over
// i, j, k, l), its functions normalised already, into single_integral_value
// and single_integral_error; "H" is T + V without the external potential.
void single_integral_numeric(NumericIntegration& integration, char letter, const std::array<int, 4>& indices,
                             LineSink& console);

}  // namespace kalp
