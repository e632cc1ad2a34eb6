/*
 * Builds a sampling set-up for each function pair and draws electron points from it. pair_sampling
 * first finds a centroid of the integrand as a weighted mean of random points. prepare_sampling
 * then either fixes an exponential decay, truncated inside a box (exponential kind), or tabulates
 * radial and angular profiles under a memory check (generic kind). draw_electron_numbers reads
 * sequence numbers that depend on the polygon count alone. place_electron maps those numbers to a
 * point and its density, and volume() supplies the matching normaliser. The context's operator
 * letter sets the decay's denominator and the weights of the profiles.
 */
#include "engine/integrals/numeric/importance_sampling.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "engine/case/case_kinds.h"
#include "engine/common/constants.h"
#include "engine/common/errors.h"
#include "engine/common/memory.h"
#include "engine/integrals/angular_codes.h"
#include "engine/integrals/numeric/one_electron_integrand.h"

namespace kalp {
namespace {

CartesianPoint offset_by(const CartesianPoint& C, const SphericalPoint& s) {
  const CartesianPoint d = spherical_to_cartesian(s);
  return {C[0] + d[0], C[1] + d[1], C[2] + d[2]};
}

double distance(const CartesianPoint& P, const CartesianPoint& Q) {
  return std::sqrt((P[0] - Q[0]) * (P[0] - Q[0]) + (P[1] - Q[1]) * (P[1] - Q[1]) + (P[2] - Q[2]) * (P[2] - Q[2]));
}

// The decay a = (a_i + a_j + sqrt b_i + sqrt b_j) / (n_i + n_j + c), c
// wider for operators that weigh the outer region more.
double exponential_decay(const NumericIntegration& integration, const FunctionPair& pair) {
  // Every letter not listed keeps 3. Example: a_i = a_j = 1, b = 0, n_i = n_j = 1 gives 2/5 = 0.4
  // for "S" and 2/4 = 0.5 for "V".
  double c = 3.0;  // "S", "J"
  switch (integration.context.current_operator_letter) {
    case 'T':
    case 'H': c = 2.5; break;
    case 'V': c = 2.0; break;
    case 'X': c = 4.0; break;
  }
  const BasisFunctionRecord& fi = integration.input.function(pair.i);
  const BasisFunctionRecord& fj = integration.input.function(pair.j);
  return (fi.a + fj.a + std::sqrt(fi.b) + std::sqrt(fj.b)) / (fi.n + fj.n + c);
}

// The operator of the context on function j's radial factor at radius r,
// what the radial profile weighs: every nucleus taken at the function's
// centre, the moment factor at P.
double radial_operator_value(const NumericIntegration& integration, int j, double r, const CartesianPoint& P) {
  const NumericBasis& basis = integration.basis;
  // Every nucleus is taken at the function's centre, so the charges add to a single -Z/r.
  auto attraction = [&] {
    double charge = 0.0;
    for (const NucleusRecord& nucleus : integration.input.nuclei) charge += nucleus.charge;
    return -charge / r * basis.radial_part(j, r);
  };
  const NumericContext& context = integration.context;
  // "J" is tested before the r == 0 check, so its value at r = 0 is still returned.
  if (context.current_operator_letter == 'J') return basis.radial_part(j, r);
  // For the other operators r = 0 gives 0, so the 1/r terms of attraction and kinetic values are
  // never formed.
  if (r == 0.0) return 0.0;
  switch (context.current_operator_letter) {
    case 'T': return basis.radial_kinetic_value(j, r);
    case 'V': return attraction();
    case 'H': return basis.radial_kinetic_value(j, r) + attraction();
    case 'X': {
      double factor = 1.0;
      for (std::size_t c = 0; c < 3; ++c)
        for (int power = 0; power < context.moment.exponents[c]; ++power) factor *= P[c] - context.moment.origin[c];
      return factor * basis.radial_part(j, r);
    }
    default: return basis.radial_part(j, r);  // "S"
  }
}

// A value that is not finite (a formula singular at a grid point) adds
// nothing to a profile.
double finite_or_zero(double x) { return std::isfinite(x) ? x : 0.0; }

// For m = 0 to 7, phi = m pi/4.
constexpr int profile_directions = 8;  // 45 degrees apart in phi

}  // namespace

CartesianPoint integrand_centroid(const NumericIntegration& integration, const FunctionPair& pair,
                                  std::int64_t point_count) {
  if (pair.centre_i == pair.centre_j) return pair.centre_i;
  // Examples: 500 points give K = 100, 5000 give 1000, and 200000 give 2000.
  const std::int64_t K = point_count <= 1000 ? 100 : point_count <= 10000 ? 1000 : point_count / 100;
  CartesianPoint M;
  for (std::size_t c = 0; c < 3; ++c) M[c] = (pair.centre_i[c] + pair.centre_j[c]) / 2;
  const double d = distance(pair.centre_i, pair.centre_j);
  // The reciprocal of the volume of a sphere of radius d, passed to the integrand as the density.
  const double rho = 3.0 / (4.0 * pi * d * d * d);
  // A fresh sequence on every call, so the same pair and point count always give the same
  // centroid.
  SamplingSequence sequence(SamplingMethod::random, 1, point_count);
  CartesianPoint C{};
  double W = 0.0;
  for (std::int64_t k = 0; k < K; ++k) {
    const double t1 = sequence.number(0), t2 = sequence.number(1), t3 = sequence.number(2);
    // r is uniform in [0, d], u in [-1, 1] and phi in [0, 2 pi].
    const SphericalPoint s{d * t1, 1.0 - 2.0 * t2, 2.0 * pi * t3};
    const CartesianPoint P = offset_by(M, s);
    const double w = std::fabs(one_electron_integrand(integration, pair, s, P, rho));
    if (!std::isfinite(w)) continue;
    W += w;
    // A running weighted mean: the first weight moves C onto its point. Weights 1 then 3 at P1 and
    // P2 leave C at P1 + 3(P2 - P1)/4.
    if (std::fabs(W) > tiny_value)
      for (std::size_t c = 0; c < 3; ++c) C[c] += w * (P[c] - C[c]) / W;
  }
  return C;
}

double PairSampling::volume() const {
  // The count is a character: "2" and above use the theta profile's total, and below it the
  // uniform measure 2 of u. Example with "0", no box, T = 1 and a = 0.5: (1/0.5) * 2 * 2 pi = 8
  // pi.
  const double u_measure = polygon_count >= '2' ? theta.total : 2.0;
  const double phi_measure = polygon_count >= '3' ? phi.total : 2.0 * pi;
  const double r_measure = polygon_count == '0' ? truncation / decay : radial.total();
  return r_measure * u_measure * phi_measure;
}

RadialProfile radial_profile(const NumericIntegration& integration, const FunctionPair& pair, const CartesianPoint& C) {
  const CaseInput& input = integration.input;
  const NumericBasis& basis = integration.basis;
  const int S = input.polygon_segments;
  std::vector<double> y(static_cast<std::size_t>(S) + 1, 0.0);
  for (int k = 0; k <= S; ++k) {
    // S + 1 evenly spaced radii from polygon_start to polygon_end.
    const double x = input.polygon_start + k * (input.polygon_end - input.polygon_start) / S;
    // jj = 1 to 20 gives cos theta = -0.9 to 1.0 in steps of 0.1.
    for (int jj = 1; jj <= 20; ++jj)
      for (int m = 0; m < profile_directions; ++m) {
        const CartesianPoint P = offset_by(C, {x, jj / 10.0 - 1.0, m * pi / 4});
        const double r_i = distance(P, pair.centre_i), r_j = distance(P, pair.centre_j);
        // The size is taken with x^2 as the radial volume element; non-finite terms add nothing.
        y[static_cast<std::size_t>(k)] += finite_or_zero(
            std::fabs(basis.radial_part(pair.i, r_i) * radial_operator_value(integration, pair.j, r_j, P) * x * x));
      }
  }
  RadialProfile profile;
  profile.table = Profile::tabulate(input.polygon_start, input.polygon_end, S, y);
  // The size at twice the end radius, taken at distance R from both centres, and whether there is
  // no box, go to fit_tail.
  const double R = 2.0 * input.polygon_end;
  const double g = std::fabs(basis.radial_part(pair.i, R) * radial_operator_value(integration, pair.j, R, C) * R * R);
  profile.fit_tail(g, !has_cutoff_box(input.cutoff_kind));
  return profile;
}

Profile angular_profile(const NumericIntegration& integration, const FunctionPair& pair, const CartesianPoint& C,
                        AngularCoordinate which) {
  const int S = integration.input.polygon_segments;
  const int code_i = integration.input.function(pair.i).angular_code;
  const int code_j = integration.input.function(pair.j).angular_code;
  const bool theta = which == AngularCoordinate::theta;
  // The theta profile is tabulated over u in [-1, 1]; the phi profile over [0, 2 pi].
  const double start = theta ? -1.0 : 0.0;
  const double end = theta ? 1.0 : 2.0 * pi;
  std::vector<double> y(static_cast<std::size_t>(S) + 1, 0.0);
  for (int k = 0; k <= S; ++k) {
    const double t = start + k * (end - start) / S;
    for (int jj = 1; jj <= 20; ++jj) {
      // Radii 0.2 to 4.0 in steps of 0.2.
      const double r = jj / 5.0;
      // theta: 8 directions in phi; phi: 20 values of cos theta.
      for (int m = theta ? 0 : 1; m < (theta ? profile_directions : 21); ++m) {
        const SphericalPoint s = theta ? SphericalPoint{r, t, m * pi / 4} : SphericalPoint{r, m / 10.0 - 1.0, t};
        const CartesianPoint P = offset_by(C, s);
        // Each function's angular factor is read at P as seen from that function's own centre.
        const SphericalPoint s_i =
            cartesian_to_spherical(P[0] - pair.centre_i[0], P[1] - pair.centre_i[1], P[2] - pair.centre_i[2]);
        const SphericalPoint s_j =
            cartesian_to_spherical(P[0] - pair.centre_j[0], P[1] - pair.centre_j[1], P[2] - pair.centre_j[2]);
        y[static_cast<std::size_t>(k)] +=
            theta ? std::fabs(angular_theta_part(code_i, s_i.u) * angular_theta_part(code_j, s_j.u))
                  : std::fabs(angular_phi_part(code_i, s_i.phi) * angular_phi_part(code_j, s_j.phi));
      }
    }
  }
  return Profile::tabulate(start, end, S, y);
}

namespace {

// What the profiles of one set-up hold at most at once: each its abscissae,
// values and areas, and the values it is tabulated from.
double profile_bytes(const CaseInput& input, char polygon_count) {
  // Counts "0" to "3" give 0 to 3 profiles. Example: "3" with S = 99 gives 3 * 4 * 100 * 8 = 9600
  // bytes.
  const int profiles = std::clamp(polygon_count - '0', 0, 3);
  return profiles * 4.0 * (input.polygon_segments + 1.0) * sizeof(double);
}

}  // namespace

char sampling_polygon_count(const CaseInput& input) {
  // Exponential kinds always use exponential sampling, whatever the case's polygon count.
  return is_generic_kind(input.radial_kind) ? input.polygon_count : '0';
}

PairSampling prepare_sampling(const NumericIntegration& integration, const FunctionPair& pair,
                              const CartesianPoint& C) {
  const CaseInput& input = integration.input;
  PairSampling sampling;
  sampling.centre = C;
  sampling.polygon_count = sampling_polygon_count(input);
  if (is_generic_kind(input.radial_kind)) {
    const std::string polygons = "LAS POLIGONALES DE " + std::to_string(input.polygon_segments + 1LL) + " VERTICES";
    // Memory is checked before tabulating, and a bad_alloc during tabulation ends in the same stop
    // message.
    require_physical_memory(profile_bytes(input, sampling.polygon_count), polygons);
    try {
      // The counts are cumulative: "2" builds the radial and theta profiles, and "3" also builds
      // phi.
      if (sampling.polygon_count >= '1') sampling.radial = radial_profile(integration, pair, C);
      if (sampling.polygon_count >= '2')
        sampling.theta = angular_profile(integration, pair, C, AngularCoordinate::theta);
      if (sampling.polygon_count >= '3') sampling.phi = angular_profile(integration, pair, C, AngularCoordinate::phi);
    } catch (const std::bad_alloc&) {
      throw FatalStop(no_memory_message(polygons));
    }
    // Generic kind: decay stays 0 and truncation 1, neither of which a profile draw reads.
    return sampling;
  }
  sampling.decay = exponential_decay(integration, pair);
  if (has_cutoff_box(input.cutoff_kind)) {
    // The larger cut-off radius of the pair. Example: a = 0.5, R0 = 4 gives T = 1 - e^-2 ≈ 0.865;
    // expm1 keeps precision when a R0 is small.
    const double R0 = std::max(input.function(pair.i).cutoff_radius, input.function(pair.j).cutoff_radius);
    sampling.truncation = -std::expm1(-sampling.decay * R0);
  }
  return sampling;
}

PairSampling pair_sampling(const NumericIntegration& integration, const FunctionPair& pair, std::int64_t point_count) {
  return prepare_sampling(integration, pair, integrand_centroid(integration, pair, point_count));
}

namespace {
bool uses_profile(char polygon_count, char needed, bool uniform_directions) {
  // A coordinate follows its profile only once the count reaches its digit and uniform directions
  // are not asked for.
  return polygon_count >= needed && !uniform_directions;
}
}  // namespace

std::optional<ElectronNumbers> draw_electron_numbers(char polygon_count, SamplingSequence& sequence,
                                                     ElectronDimensions dimensions, bool uniform_directions) {
  ElectronNumbers numbers;
  if (polygon_count == '0') {
    numbers.r = sequence.number(dimensions.r);
    // A zero r drops the point before u and phi are drawn.
    if (!(numbers.r > 0.0)) return std::nullopt;
  } else {
    numbers.r = sequence.positive_number(dimensions.r);
  }
  if (uses_profile(polygon_count, '2', uniform_directions)) {
    numbers.u = sequence.positive_number(dimensions.u);
  } else {
    numbers.u = sequence.number(dimensions.u);
    // u must lie in (0, 1], so that 1 - 2u falls in [-1, 1).
    if (!(numbers.u > 0.0 && numbers.u <= 1.0)) return std::nullopt;
  }
  numbers.phi = uses_profile(polygon_count, '3', uniform_directions) ? sequence.positive_number(dimensions.phi)
                                                                     : sequence.number(dimensions.phi);
  return numbers;
}

SampledPoint place_electron(const PairSampling& sampling, const ElectronNumbers& numbers, bool uniform_directions) {
  SampledPoint point;
  if (sampling.polygon_count == '0') {
    // The inverse of the truncated exponential's distribution: r = -ln(1 - T x)/a. Example: T = 1,
    // a = 0.5, x = 0.5 gives r = 2 ln 2 ≈ 1.386 and density 0.5.
    point.s.r = -std::log1p(-sampling.truncation * numbers.r) / sampling.decay;
    point.density = 1.0 - sampling.truncation * numbers.r;  // exp(-a r), without evaluating it
  } else {
    const ProfileDraw r = draw_coordinate_with_tail(sampling.radial, numbers.r);
    point.s.r = r.x;
    point.density = r.density;
  }
  if (uses_profile(sampling.polygon_count, '2', uniform_directions)) {
    const ProfileDraw u = invert_piecewise_linear_cdf(sampling.theta, numbers.u);
    point.s.u = u.x;
    point.density *= u.density;
  } else {
    // Uniform cos theta: u in (0, 1] maps onto [-1, 1).
    point.s.u = 1.0 - 2.0 * numbers.u;
  }
  if (uses_profile(sampling.polygon_count, '3', uniform_directions)) {
    const ProfileDraw phi = invert_piecewise_linear_cdf(sampling.phi, numbers.phi);
    point.s.phi = phi.x;
    point.density *= phi.density;
  } else {
    point.s.phi = 2.0 * pi * numbers.phi;
  }
  point.P = offset_by(sampling.centre, point.s);
  return point;
}

std::optional<SampledPoint> draw_electron(const PairSampling& sampling, SamplingSequence& sequence,
                                          ElectronDimensions dimensions, bool uniform_directions) {
  const std::optional<ElectronNumbers> numbers =
      draw_electron_numbers(sampling.polygon_count, sequence, dimensions, uniform_directions);
  // A dropped point yields no point at all, and its numbers are not placed.
  if (!numbers) return std::nullopt;
  return place_electron(sampling, *numbers, uniform_directions);
}

}  // namespace kalp
