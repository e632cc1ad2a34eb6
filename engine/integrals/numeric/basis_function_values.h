#pragma once
// The value of a basis function, and of an operator applied to it, at one
// point given in spherical form about the function's own centre.
//
// phi_i(p) = R_i(r) Theta(u) Phi(phi) g_i(r), unnormalised: R_i is
// r^n exp(-a r - b r^2) (exponential kind) or the compiled formula (generic
// kind), Theta Phi the angular factor of the function's angular_code (l and
// m of engine/integrals/angular_codes.h: cos(m phi) for m > 0,
// sin(|m| phi) for m < 0), and g_i the cut-off factor of a rigid or soft
// box (1 without a box).
#include <vector>

#include "engine/case/case_input.h"
#include "engine/integrals/numeric/spherical_coordinates.h"
#include "engine/integrals/radial_expression/compiled_expression.h"

namespace kalp {

// Theta(u) and Phi(phi) by angular code; a code outside 0..15 is a fatal
// stop " PARTE ANGULAR NO PREVISTA".
double angular_theta_part(int angular_code, double u);
double angular_phi_part(int angular_code, double phi);

struct RadialDerivatives {
  double first = 0.0;   // d phi / dr at fixed u, phi
  double second = 0.0;  // d2 phi / dr2
};

// The moment operator (x - x0)^ex (y - y0)^ey (z - z0)^ez.
struct MomentOperator {
  CartesianPoint origin{};
  std::array<int, 3> exponents{};
};

// The evaluators of one case's functions. Reads the records (radial
// parameters, angular codes, cut-off radii and widths), the
// cut-off kind and the nuclei of the input, which must outlive it, and
// compiles the formula of every function of the generic kind, each read to
// its first expression_text_length characters.
class NumericBasis {
 public:
  explicit NumericBasis(const CaseInput& input);

  double basis_function_value(int i, const SphericalPoint& p) const;
  double cutoff_factor(int i, double r) const;
  // Central differences with the case's difference step h; within h of the
  // centre one-sided ones, so that no radius below 0 is evaluated.
  RadialDerivatives radial_derivatives(int i, const SphericalPoint& p) const;
  // -1/2 laplacian: -(d2 + 2 d1 / r - l(l + 1) phi / r^2) / 2.
  double kinetic_operator_value(int i, const SphericalPoint& p) const;
  // -sum_A Z_A / |X - R_A| phi, X = centre + p; a distance below 1e-15
  // counts as 1e-15.
  double nuclear_attraction_value(int i, const SphericalPoint& p, const CartesianPoint& centre) const;
  // The moment operator at the absolute point P times phi_i(p).
  double multipole_operator_value(int i, const SphericalPoint& p, const CartesianPoint& P,
                                  const MomentOperator& moment) const;

  // The radial factor alone, without the cut-off, and the kinetic operator
  // on the cut radial factor with the function's l: what a sampling profile
  // along the radius weighs.
  double radial_part(int i, double r) const;
  double radial_kinetic_value(int i, double r) const;

 private:
  struct CutoffSlopes {
    double first = 0.0;
    double second = 0.0;
  };

  const BasisFunctionRecord& record(int i) const { return input_.function(i); }
  RadialDerivatives scaled_radial_derivatives(int i, double r, double angular) const;
  double kinetic_value(int i, double r, double f, double angular) const;
  CutoffSlopes cutoff_slopes(int i, double r) const;
  bool has_box() const;

  const CaseInput& input_;
  std::vector<CompiledExpression> expressions_;
  std::vector<std::array<double, 3>> cutoff_coefficients_;  // c1, c2, c3 of each function's edge, by function - 1
};

}  // namespace kalp
