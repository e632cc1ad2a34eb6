#pragma once
// Whether the sampling's radial profile holds each typed function. The
// profile spans polygon_start to polygon_end: no point is drawn inside its
// start, and beyond its end only an exponential tail fitted to its last
// vertex stands for the function. A function whose norm lies there in good
// part was once integrated as if it were another, with status 0.
#include "engine/case/case_input.h"
#include "engine/integrals/numeric/basis_function_values.h"

namespace kalp {

// The part of a typed function's norm outside its profile is refused above
// this. A part below it moves the function's normalisation by less than
// half a percent, no more than the sampling's own errors at the point
// counts these methods run with (helium's 1s by "HAS" at 4000 points is
// 0.4 % off); functions that vanish within a profile from 0 to 10 leave up
// to 1e-3 beyond it, where the tail fitted to the profile stands for them.
inline constexpr double largest_norm_outside_profile = 1e-2;

// The part of the norm of function i, the integral of (R(r) g(r))^2 r^2
// over r >= 0 (R its radial part, g its cut-off factor), that lies below
// start or beyond end, by Gauss-Legendre quadrature on panels that widen
// geometrically beyond end. Infinity beyond end (a function that grows)
// gives 1; a norm that is not a finite positive number gives NaN (the
// normalisation refuses such a function).
double norm_part_outside_profile(const NumericBasis& basis, bool cut, int i, double start, double end);

// A FatalStop naming the case, the first typed function past
// largest_norm_outside_profile, the part outside and the profile; nothing
// for exponential functions, whose sampling needs no profile.
void refuse_functions_beyond_their_profile(const CaseInput& input, int case_number, const NumericBasis& basis);

}  // namespace kalp
