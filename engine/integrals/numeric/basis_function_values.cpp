/*
 * Evaluates unnormalised basis functions, and operators applied to them, at points given in
 * spherical form about each function's centre. The constructor compiles the formulas of
 * generic-kind functions and precomputes each function's edge-polynomial coefficients. Every
 * evaluator then combines radial_part, the angular factor and, in a box, the cut-off factor.
 * Radial derivatives come from finite differences of the radial factor at a fixed angular factor,
 * corrected by the product rule with the cut-off slopes. The kinetic, nuclear-attraction and
 * moment values are built on these. NumericBasis keeps a reference to the input, so the input must
 * outlive it.
 */
#include "engine/integrals/numeric/basis_function_values.h"

#include <cmath>
#include <string_view>

#include "engine/case/case_kinds.h"
#include "engine/common/constants.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/radial_expression/radial_expression.h"

namespace kalp {
namespace {

// Repeated multiplication: x = 2 with exponent 3 gives 8, and exponent 0 gives 1.
double integer_power(double x, int exponent) {
  double power = 1.0;
  for (int k = 0; k < exponent; ++k) power *= x;
  return power;
}

double angular_factor(int angular_code, const SphericalPoint& p) {
  return angular_theta_part(angular_code, p.u) * angular_phi_part(angular_code, p.phi);
}

// Each formula read to its first expression_text_length characters.
std::vector<CompiledExpression> compile_expressions(const CaseInput& input) {
  // Other radial kinds get an empty vector, and radial_part never indexes it for them.
  std::vector<CompiledExpression> expressions;
  if (!is_generic_kind(input.radial_kind)) return expressions;
  expressions.resize(input.basis_functions.size());
  // Functions are numbered from 1, so function i is compiled into slot i - 1, the slot radial_part
  // reads.
  for (int i = 1; i <= input.basis_count(); ++i) {
    CompiledExpression& expression = expressions[static_cast<std::size_t>(i - 1)];
    expression.index = i;
    compile_radial_expression(std::string_view(input.function(i).expression).substr(0, expression_text_length),
                              expression);
  }
  return expressions;
}

}  // namespace

double angular_theta_part(int angular_code, double u) {
  // Called only for its check; the returned l is discarded.
  angular_l(angular_code);  // refuses a code outside the table
  // Code 0 returns before the sine is formed, so it needs nothing of u.
  if (angular_code == 0) return 1.0;
  // u is cos theta; for theta in [0, pi] the sine is never negative.
  const double s = std::sqrt(1.0 - u * u);  // sin theta
  switch (angular_code) {
    case 0: return 1.0;
    case 1:
    case 2: return s;
    case 3: return u;
    case 4:
    case 5: return s * s;
    case 6:
    case 7: return s * u;
    // At u = 1 this gives 2, and at u = 0 it gives -1.
    case 8: return 3.0 * u * u - 1.0;
    case 9:
    case 10: return s * s * s;
    case 11:
    case 12: return s * s * u;
    case 13:
    case 14: return s * (5.0 * u * u - 1.0);
    // The only code left after the table check is 15, the 5u^3 - 3u factor.
    default: return 5.0 * u * u * u - 3.0 * u;
  }
}

double angular_phi_part(int angular_code, double phi) {
  // m = 2 gives cos 2 phi, m = -1 gives sin phi, and m = 0 gives a constant 1.
  const int m = angular_m(angular_code);
  if (m > 0) return std::cos(m * phi);
  if (m < 0) return std::sin(-m * phi);
  return 1.0;
}

// The edge polynomial in c = r - R0 over R0 - D < r < R0: rigid box
// 1 - (1 + c/D)^3, soft box -(10 t^3 + 15 t^4 + 6 t^5) with t = c/D.
// A width of 0 gives infinities that the cut-off factor never reads.
NumericBasis::NumericBasis(const CaseInput& input) : input_(input), expressions_(compile_expressions(input)) {
  // One triple per record, in record order, so index i - 1 matches function i. Cut-off kinds other
  // than 1 and 2 leave all three coefficients at zero.
  for (const BasisFunctionRecord& function : input.basis_functions) {
    const double D = function.cutoff_width;
    std::array<double, 3> coefficients{};
    // Expanded, 1 - (1 + c/D)^3 = -3c/D - 3c^2/D^2 - c^3/D^3. This gives 1 at c = -D, the inner
    // edge, and 0 at c = 0, the box wall.
    if (input.cutoff_kind == 1) coefficients = {-3.0 / D, -3.0 / (D * D), -1.0 / (D * D * D)};
    // At t = -1 this gives -(-10 + 15 - 6) = 1, and at t = 0 it gives 0, so the edge joins the
    // core and the outside.
    if (input.cutoff_kind == 2)
      coefficients = {-10.0 / (D * D * D), -15.0 / (D * D * D * D), -6.0 / (D * D * D * D * D)};
    cutoff_coefficients_.push_back(coefficients);
  }
}

bool NumericBasis::has_box() const { return has_cutoff_box(input_.cutoff_kind); }

double NumericBasis::radial_part(int i, double r) const {
  // Generic kind: the compiled formula alone gives R_i(r).
  if (is_generic_kind(input_.radial_kind))
    return evaluate_radial_expression(r, expressions_[static_cast<std::size_t>(i - 1)]);
  const BasisFunctionRecord& f = record(i);
  // A whole n from 0 to 16 is raised by multiplication (n = 2 gives r * r); any other n goes
  // through pow.
  const bool whole = f.n >= 0.0 && f.n <= 16.0 && f.n == std::floor(f.n);
  const double power = whole ? integer_power(r, static_cast<int>(f.n)) : std::pow(r, f.n);
  return power * std::exp(-f.a * r - f.b * r * r);
}

double NumericBasis::cutoff_factor(int i, double r) const {
  const BasisFunctionRecord& f = record(i);
  const double R0 = f.cutoff_radius;
  const double D = f.cutoff_width;
  // Beyond the wall the factor is 0; inside the core it is 1. With D = 0 this leaves only r == R0,
  // which gives 0, so the infinite coefficients are never read.
  if (r > R0) return 0.0;
  if (r < R0 - D) return 1.0;
  if (D == 0.0) return 0.0;
  const double c = r - R0;
  const auto& [c1, c2, c3] = cutoff_coefficients_[static_cast<std::size_t>(i - 1)];
  // Example: rigid box with D = 1 and r = R0 - 0.5, so c = -0.5. Then 1.5 - 0.75 + 0.125 = 0.875,
  // which is 1 - 0.5^3.
  if (input_.cutoff_kind == 1) return c1 * c + c2 * c * c + c3 * c * c * c;
  if (input_.cutoff_kind == 2) return c1 * c * c * c + c2 * c * c * c * c + c3 * c * c * c * c * c;
  // A case without a box kind gets 0 here; basis_function_value only calls this when has_box()
  // holds.
  return 0.0;
}

// g' and g'' of the edge polynomial, strictly inside the edge only.
NumericBasis::CutoffSlopes NumericBasis::cutoff_slopes(int i, double r) const {
  const BasisFunctionRecord& f = record(i);
  const double R0 = f.cutoff_radius;
  // Outside the open edge the factor is flat (0 or 1), so both slopes are 0. This also covers D =
  // 0, whose edge is empty.
  if (!(r > R0 - f.cutoff_width && r < R0)) return {};
  const double c = r - R0;
  const auto& [c1, c2, c3] = cutoff_coefficients_[static_cast<std::size_t>(i - 1)];
  // The derivatives are taken in c = r - R0, and dc/dr = 1, so they serve directly as d/dr.
  if (input_.cutoff_kind == 1) return {c1 + 2.0 * c2 * c + 3.0 * c3 * c * c, 2.0 * c2 + 6.0 * c3 * c};
  // Any kind other than 1 gets the soft-box derivatives.
  return {3.0 * c1 * c * c + 4.0 * c2 * c * c * c + 5.0 * c3 * c * c * c * c,
          6.0 * c1 * c + 12.0 * c2 * c * c + 20.0 * c3 * c * c * c};
}

double NumericBasis::basis_function_value(int i, const SphericalPoint& p) const {
  const double value = radial_part(i, p.r) * angular_factor(record(i).angular_code, p);
  // The cut-off multiplies the value only when the case has a box.
  return has_box() ? value * cutoff_factor(i, p.r) : value;
}

RadialDerivatives NumericBasis::radial_derivatives(int i, const SphericalPoint& p) const {
  return scaled_radial_derivatives(i, p.r, angular_factor(record(i).angular_code, p));
}

RadialDerivatives NumericBasis::scaled_radial_derivatives(int i, double r, double angular) const {
  const double h = difference_step;
  const double f0 = radial_part(i, r) * angular;
  RadialDerivatives uncut;
  // Central differences read r - h, so they are used only where that radius is not below 0.
  if (r >= h) {
    const double up = radial_part(i, r + h) * angular;
    const double down = radial_part(i, r - h) * angular;
    // Central first and second differences.
    uncut = {(up - down) / (2.0 * h), (up + down - 2.0 * f0) / (h * h)};
  } else {
    // Second-order forward differences.
    const double up = radial_part(i, r + h) * angular;
    const double up2 = radial_part(i, r + 2.0 * h) * angular;
    const double up3 = radial_part(i, r + 3.0 * h) * angular;
    uncut = {(4.0 * up - up2 - 3.0 * f0) / (2.0 * h), (2.0 * f0 - 5.0 * up + 4.0 * up2 - up3) / (h * h)};
  }
  if (!has_box()) return uncut;
  // Product rule with the cut-off factor.
  const double g = cutoff_factor(i, r);
  const CutoffSlopes slopes = cutoff_slopes(i, r);
  return {g * uncut.first + slopes.first * f0,
          g * uncut.second + 2.0 * slopes.first * uncut.first + slopes.second * f0};
}

double NumericBasis::kinetic_value(int i, double r, double f, double angular) const {
  const int l = angular_l(record(i).angular_code);
  const RadialDerivatives d = scaled_radial_derivatives(i, r, angular);
  // The radial Laplacian with the centrifugal term; for l = 1 that term is 2 f / r^2. f must be
  // the same cut function the derivatives describe.
  return -0.5 * (d.second + 2.0 * d.first / r - l * (l + 1) * f / (r * r));
}

double NumericBasis::kinetic_operator_value(int i, const SphericalPoint& p) const {
  // f is the full value, cut-off included, so it matches what scaled_radial_derivatives
  // differentiates.
  return kinetic_value(i, p.r, basis_function_value(i, p), angular_factor(record(i).angular_code, p));
}

double NumericBasis::radial_kinetic_value(int i, double r) const {
  // The angular factor is 1 here, so this gives the kinetic operator along the radius alone, cut
  // when the case has a box.
  const double f = has_box() ? radial_part(i, r) * cutoff_factor(i, r) : radial_part(i, r);
  return kinetic_value(i, r, f, 1.0);
}

double NumericBasis::nuclear_attraction_value(int i, const SphericalPoint& p, const CartesianPoint& centre) const {
  // Without nuclei the value is 0, and the function is not evaluated.
  if (input_.nuclei.empty()) return 0.0;
  const CartesianPoint offset = spherical_to_cartesian(p);
  // The absolute point: the function's centre plus the spherical offset.
  const CartesianPoint X{centre[0] + offset[0], centre[1] + offset[1], centre[2] + offset[2]};
  double potential = 0.0;
  for (const NucleusRecord& nucleus : input_.nuclei) {
    const double dx = X[0] - nucleus.x, dy = X[1] - nucleus.y, dz = X[2] - nucleus.z;
    // The distance is raised to tiny_value, so a point on a nucleus still gives a finite
    // potential.
    const double distance = std::max(std::sqrt(dx * dx + dy * dy + dz * dz), tiny_value);
    potential -= nucleus.charge / distance;
  }
  return potential * basis_function_value(i, p);
}

double NumericBasis::multipole_operator_value(int i, const SphericalPoint& p, const CartesianPoint& P,
                                              const MomentOperator& moment) const {
  double factor = 1.0;
  // Example: exponents (1, 0, 2) with P - origin = (2, 5, 3) give 2 * 1 * 9 = 18.
  for (std::size_t c = 0; c < 3; ++c) factor *= integer_power(P[c] - moment.origin[c], moment.exponents[c]);
  return factor * basis_function_value(i, p);
}

}  // namespace kalp
