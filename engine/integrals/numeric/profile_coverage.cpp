/*
 * Measures how much of a typed function's norm lies outside the sampling profile, and stops the
 * case when that part is too large. norm_integrand builds the squared radial part (cut off or not)
 * times r^2. norm_part_outside_profile integrates it with a 16-point Gauss-Legendre rule, on even
 * panels inside the profile and below its start, and on doubling panels past its end.
 * refuse_functions_beyond_their_profile runs this for functions 1 to basis_count and throws on the
 * first one over the limit.
 */
#include "engine/integrals/numeric/profile_coverage.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/case/case_kinds.h"
#include "engine/common/errors.h"
#include "engine/common/gauss_legendre.h"
#include "engine/text/blanks.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

// Panels of the inside and of the part below the start.
constexpr int inside_panels = 64;
constexpr int below_start_panels = 32;
// Beyond the end each panel is twice as wide as the one before, the first
// as wide as one inside: 60 of them reach 2^60 of those widths.
constexpr int beyond_end_panels = 60;

// (R(r) g(r))^2 r^2 of one function.
std::function<double(double)> norm_integrand(const NumericBasis& basis, bool cut, int i) {
  // The lambda holds basis by reference, so the returned function must not outlive the basis it
  // was built from.
  return [&basis, cut, i](double r) {
    const double value = basis.radial_part(i, r) * (cut ? basis.cutoff_factor(i, r) : 1.0);
    return value * value * r * r;
  };
}

// Formats one value in the given layout notation and trims the blanks from the first field
// produced.
std::string shown(const char* notation, double value) {
  return std::string(trimmed(Layout{notation}.format({value}).front()));
}

}  // namespace

double norm_part_outside_profile(const NumericBasis& basis, bool cut, int i, double start, double end) {
  // Built on the first call and shared by every later one.
  static const QuadratureRule rule = gauss_legendre(16);
  const std::function<double(double)> integrand = norm_integrand(basis, cut, i);
  const double inside = integrate_panels(integrand, start, end, inside_panels, rule);
  double outside = start > 0.0 ? integrate_panels(integrand, 0.0, start, below_start_panels, rule) : 0.0;
  // The first panel past end is as wide as one inside panel. For a profile from 0 to 10 the panels
  // are 0.15625, then 0.3125, 0.625 and so on, so the 60th ends 0.15625 (2^60 - 1) past 10.
  double width = (end - start) / inside_panels;
  double from = end;
  for (int k = 0; k < beyond_end_panels; ++k, width *= 2.0) {
    outside += integrate_panels(integrand, from, from + width, 1, rule);
    from += width;
  }
  // Tested after integrating: an inside part that is zero, negative, NaN or infinite gives NaN
  // whatever lies outside. NaN never compares above the limit.
  if (!(inside > 0.0) || std::isinf(inside)) return std::nan("");
  // A finite inside with an infinite outside would make the ratio inf/inf = NaN, so it is mapped
  // to 1 directly.
  if (std::isinf(outside)) return 1.0;
  return outside / (inside + outside);
}

void refuse_functions_beyond_their_profile(const CaseInput& input, int case_number, const NumericBasis& basis) {
  // Only generic radial kinds are checked; any other kind returns at once.
  if (!is_generic_kind(input.radial_kind)) return;
  const bool cut = has_cutoff_box(input.cutoff_kind);
  for (int i = 1; i <= input.basis_count(); ++i) {
    const double part = norm_part_outside_profile(basis, cut, i, input.polygon_start, input.polygon_end);
    // Functions are tried in order from 1, and the first part above the limit stops the case.
    if (part > largest_norm_outside_profile)
      throw case_stop(case_number, "LA POLIGONAL (DE " + free_form_real(input.polygon_start) + " A " +
                                       free_form_real(input.polygon_end) + ") DEJA FUERA UNA PARTE " +
                                       shown("1P,E9.2", part) + " DE LA NORMA DE LA FUNCION " + std::to_string(i) +
                                       " (SE ADMITE HASTA " + shown("1P,E9.2", largest_norm_outside_profile) + ")");
  }
}

}  // namespace kalp
