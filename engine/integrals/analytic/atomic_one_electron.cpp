#include "engine/integrals/analytic/atomic_one_electron.h"

#include <cctype>
#include <cmath>

#include "engine/common/constants.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/analytic/atomic_radial.h"
#include "engine/integrals/one_electron_values.h"

namespace kalp {
namespace {

// T is -1/2 Laplacian acting on phi_j; V the attraction to the one nucleus.
OneElectronValues atomic_one_electron_values(const CaseInput& input, const IntegralSet& integrals,
                                             const AngularCouplingTable& couplings, int i, int j) {
  const BasisFunctionRecord& fi = input.function(i);
  const BasisFunctionRecord& fj = input.function(j);
  const NucleusRecord& nucleus = input.nucleus(1);
  const int nn = pair_radial_power(fi.n, fj.n);
  const double A = fi.a + fj.a;
  const double NN = integrals.normalisation_of(i) * integrals.normalisation_of(j);

  OneElectronValues values;
  const int l = angular_l(fj.angular_code);
  if (fi.angular_code == fj.angular_code) {
    // Same real harmonic: the angular integral is 1 and the Laplacian of
    // R^n exp(-aR) S_lm gives three radial powers.
    const double n = static_cast<double>(std::lround(fj.n));
    const double a = fj.a;
    const double kinetic = -a * a / 2.0 * radial_moment(nn + 2, A) + a * (n + 1.0) * radial_moment(nn + 1, A) +
                           (l * (l + 1) / 2 - n * (n + 1.0) / 2.0) * radial_moment(nn, A);
    values.S = NN * radial_moment(nn + 2, A);
    values.T = NN * kinetic;
    values.H = NN * (kinetic - nucleus.charge * radial_moment(nn + 1, A));
    values.V = values.H - values.T;
  }

  // x/R = c1 (Y_1,-1 - Y_1,1) sqrt(4 pi), y/R = i c1 (Y_1,1 + Y_1,-1) sqrt(4 pi),
  // z/R = c0 Y_1,0 sqrt(4 pi); the couplings carry (-1)^M and leave out the
  // 1/sqrt(4 pi).
  const double c1 = std::sqrt(2.0 * pi / 3.0) * (1.0 / std::sqrt(4.0 * pi));
  const double c0 = std::sqrt(4.0 * pi / 3.0) * (1.0 / std::sqrt(4.0 * pi));
  const double radial = NN * radial_moment(nn + 3, A);
  const int code_i = fi.angular_code;
  const int code_j = fj.angular_code;
  values.X =
      radial * c1 * (couplings(code_i, code_j, 1, +1).re - couplings(code_i, code_j, 1, -1).re) + nucleus.x * values.S;
  values.Y =
      radial * c1 * (couplings(code_i, code_j, 1, +1).im + couplings(code_i, code_j, 1, -1).im) + nucleus.y * values.S;
  values.Z = radial * c0 * couplings(code_i, code_j, 1, 0).re + nucleus.z * values.S;
  return values;
}

}  // namespace

void atomic_one_electron_all(const CaseInput& input, IntegralSet& integrals, const AngularCouplingTable& couplings) {
  for (int i = 1; i <= input.basis_count(); ++i)
    for (int j = i; j <= input.basis_count(); ++j)
      store_one_electron_values(input, integrals, i, j, atomic_one_electron_values(input, integrals, couplings, i, j));
}

double atomic_one_electron_integral(const CaseInput& input, const IntegralSet& integrals,
                                    const AngularCouplingTable& couplings, int i, int j, char letter) {
  if (i == j && std::toupper(static_cast<unsigned char>(letter)) == 'S') return 1.0;
  return one_electron_value(atomic_one_electron_values(input, integrals, couplings, i, j), letter);
}

}  // namespace kalp
