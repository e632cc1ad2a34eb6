#pragma once
// Boys functions F_m(t) = integral over u from 0 to 1 of u^(2m) exp(-t u^2),
// t >= 0, from fitted polynomials chosen by the interval of t (compared as a
// floating-point number, so a huge t needs no integer conversion): F_0 .. F_16
// to about 4e-14 relative. Far arguments (from 70) take the asymptotic form
// of every order. A negative t takes the first interval.
#include <span>

#include "engine/integrals/gaussian/boys_values.h"

namespace kalp {

// F_16 from its fit, then downward F_m = (2t F_(m+1) + exp(-t)) / (2m + 1).
BoysValues boys_f0_to_f16(double t);

// F_0 .. F_n into F[0 .. n], n <= 16, for t >= 0: F_n from its Taylor
// series about the nearest point of a table spaced 0.1 (eight terms,
// truncation below 1e-15 relative), the table summed once from the power
// series, then downward as above. Far arguments as above.
void boys_f0_to_fn(double t, std::span<double> F);

// The same for four arguments at once: boys_lanes.h.

}  // namespace kalp
