/*
 * Estimates two-electron integrals (ij|kl) by averaging f_ij(r1) f_kl(r2) / r12 over pairs of
 * electron positions. qmc_two_electron first applies the one-centre parity screen. It takes each
 * pair's sampling from the shared cache when one is set, or else builds it locally. It averages
 * through the shared precomputed averages when they hold this point count, or else over slots of a
 * six-number sequence. The estimate is the mean times the product of the two samplings' volumes,
 * with half the scaled spread as error. reflection_parities gives the screen each function's sign
 * under the three reflections.
 */
#include "engine/integrals/numeric/qmc_two_electron.h"

#include <cmath>

#include "engine/common/constants.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/numeric/one_electron_integrand.h"
#include "engine/integrals/numeric/pair_point_tables.h"
#include "engine/integrals/numeric/pair_sampling_cache.h"
#include "engine/integrals/numeric/stretch_walker.h"

namespace kalp {
namespace {

IntegralEstimate qmc_two_electron(SamplingMethod method, NumericIntegration& integration,
                                  const TwoElectronRequest& request) {
  if (!two_electron_coincident_screen(integration.input, request)) return {0.0, 0.0};
  std::optional<PairSampling> own_left, own_right;
  // A cached sampling is returned as the cache's reference. Otherwise the sampling is built into
  // own, which lives to the end of the function, so left and right stay valid through the
  // averaging.
  auto sampling_of = [&](const FunctionPair& pair, std::optional<PairSampling>& own) -> const PairSampling& {
    if (integration.pair_samplings) return integration.pair_samplings->get(integration, pair, request.point_count);
    return own.emplace(pair_sampling(integration, pair, request.point_count));
  };
  const PairSampling& left = sampling_of(request.left, own_left);
  const PairSampling& right = sampling_of(request.right, own_right);
  // The shared averages are used only when they hold this point count; otherwise this call samples
  // afresh.
  TwoElectronAverages* shared = integration.two_electron_averages;
  const SlotAverage average =
      shared && shared->holds(request.point_count)
          ? shared->average(integration, request.left, left, request.right, right, request.point_count)
          : average_over_slots(method, integration.input.sequence_seed, request.point_count, 6, integration.workers,
                               [&](SamplingSequence& sequence) -> std::optional<double> {
                                 // The two electrons read separate sets of dimensions from the
                                 // same sequence point; a failed draw for either one drops the
                                 // point.
                                 const std::optional<SampledPoint> p1 =
                                     draw_electron(left, sequence, first_electron_dimensions);
                                 if (!p1) return std::nullopt;
                                 const std::optional<SampledPoint> p2 =
                                     draw_electron(right, sequence, second_electron_dimensions);
                                 if (!p2) return std::nullopt;
                                 double d2 = 0.0;
                                 for (std::size_t c = 0; c < 3; ++c)
                                   d2 += (p2->P[c] - p1->P[c]) * (p2->P[c] - p1->P[c]);
                                 // With r12^2 at or below tiny_value the factor 1/r12 would blow
                                 // up, so such a point gives no value.
                                 if (d2 <= tiny_value) return std::nullopt;  // the electrons coincide
                                 return one_electron_integrand(integration, request.left, p1->s, p1->P, p1->density) *
                                        one_electron_integrand(integration, request.right, p2->s, p2->P, p2->density) /
                                        std::sqrt(d2);
                               });
  // The volumes multiply because the six-dimensional region is the product of the two electrons'
  // regions.
  const double volume = left.volume() * right.volume();
  return {volume * average.mean, 0.5 * volume * average.spread};
}

// +1 or -1: how a function's angular factor behaves under x -> -x, y -> -y
// and z -> -z about its centre. cos(m phi) and sin(|m| phi) take (-1)^m and
// -(-1)^m under phi -> pi - phi, 1 and -1 under phi -> -phi; Theta_lm takes
// (-1)^(l + |m|) under u -> -u.
std::array<int, 3> reflection_parities(int angular_code) {
  const int l = angular_l(angular_code);
  const int m = angular_m(angular_code);
  // In C++, m % 2 is 0 or -1 for negative m, so comparing with 0 gives the parity of m for either
  // sign. For example, m = -3 (sin 3 phi) gives x parity -m_sign = 1 and y parity -1.
  const int m_sign = (m % 2 == 0) ? 1 : -1;
  const int abs_m = m < 0 ? -m : m;
  return {m >= 0 ? m_sign : -m_sign, m >= 0 ? 1 : -1, ((l + abs_m) % 2 == 0) ? 1 : -1};
}

}  // namespace

bool two_electron_coincident_screen(const CaseInput& input, const TwoElectronRequest& request) {
  const CartesianPoint& c = request.left.centre_i;
  // Any other centre more than tiny_value from the first function's centre on any axis returns
  // true, so only the one-centre case is decided by parity.
  for (const CartesianPoint* other : {&request.left.centre_j, &request.right.centre_i, &request.right.centre_j})
    for (std::size_t axis = 0; axis < 3; ++axis)
      if (std::fabs((*other)[axis] - c[axis]) > tiny_value) return true;
  // The parities are multiplied per axis, and a product of -1 makes the integrand odd under that
  // reflection. Four s functions give (1, 1, 1) and are integrated. One function with l = 1, m = 0
  // among three s functions gives z parity -1 and is screened out.
  std::array<int, 3> product{1, 1, 1};
  for (const int i : {request.left.i, request.left.j, request.right.i, request.right.j}) {
    const std::array<int, 3> parities = reflection_parities(input.function(i).angular_code);
    for (std::size_t axis = 0; axis < 3; ++axis) product[axis] *= parities[axis];
  }
  return product == std::array<int, 3>{1, 1, 1};
}

// The four entry points differ only in the sampling method they pass on.
IntegralEstimate qmc_two_electron_haselgrove(NumericIntegration& integration, const TwoElectronRequest& request) {
  return qmc_two_electron(SamplingMethod::haselgrove, integration, request);
}
IntegralEstimate qmc_two_electron_halton(NumericIntegration& integration, const TwoElectronRequest& request) {
  return qmc_two_electron(SamplingMethod::halton, integration, request);
}
IntegralEstimate qmc_two_electron_hammersley(NumericIntegration& integration, const TwoElectronRequest& request) {
  return qmc_two_electron(SamplingMethod::hammersley, integration, request);
}
IntegralEstimate qmc_two_electron_random(NumericIntegration& integration, const TwoElectronRequest& request) {
  return qmc_two_electron(SamplingMethod::random, integration, request);
}

}  // namespace kalp
