#pragma once
// Where and how the numerical integrators place their points for one pair
// of functions and the context's operator: a sampling centre near the bulk
// of the pair's integrand, and a density about it from which each point's
// (r, u = cos theta, phi) is drawn:
// - exponential kind: r from exp(-a r) with a decay a fixed by the two
//   functions' parameters and the operator, directions uniform;
// - generic kind: r from a piecewise-linear radial profile of the
//   integrand's size with an exponential tail ("1"), and cos theta ("2")
//   and phi ("3") from angular profiles, the other directions uniform.
#include <optional>

#include "engine/integrals/numeric/numeric_context.h"
#include "engine/integrals/numeric/sampling_profiles.h"
#include "engine/integrals/numeric/sampling_sequence.h"

namespace kalp {

// The weighted mean of K points drawn uniformly in radius within the
// distance d of the two centres about their midpoint, weighted by the size
// of the integrand; the common centre when they coincide. K is 100 up to
// 1000 points, 1000 up to 10000 and a hundredth of the points beyond.
// Draws from the pseudo-random stream restarted from seed 1.
CartesianPoint integrand_centroid(const NumericIntegration& integration, const FunctionPair& pair,
                                  std::int64_t point_count);

struct PairSampling {
  CartesianPoint centre{};
  char polygon_count = '0';
  double decay = 0.0;       // a
  double truncation = 1.0;  // T = 1 - exp(-a R0) inside a box, so that r < R0
  RadialProfile radial;
  Profile theta;
  Profile phi;

  // The normaliser of the density in r, cos theta and phi together: the
  // integral is this times the mean of the integrand over the draws.
  double volume() const;
};

// The polygon count the set-ups of the case follow: the case's own for
// generic functions, "0" (exponential sampling) for exponential ones.
char sampling_polygon_count(const CaseInput& input);

// The set-up for the pair about the centre C.
PairSampling prepare_sampling(const NumericIntegration& integration, const FunctionPair& pair, const CartesianPoint& C);

// The set-up about the pair's own centre, integrand_centroid().
PairSampling pair_sampling(const NumericIntegration& integration, const FunctionPair& pair, std::int64_t point_count);

// The profiles alone, by the context's operator.
RadialProfile radial_profile(const NumericIntegration& integration, const FunctionPair& pair, const CartesianPoint& C);
enum class AngularCoordinate { theta, phi };
Profile angular_profile(const NumericIntegration& integration, const FunctionPair& pair, const CartesianPoint& C,
                        AngularCoordinate which);

// One electron's point: s about the sampling centre, P absolute, and the
// density there.
struct SampledPoint {
  SphericalPoint s;
  CartesianPoint P{};
  double density = 0.0;
};

// The sequence dimensions of an electron's three coordinates.
struct ElectronDimensions {
  int r = 0;
  int u = 1;
  int phi = 2;
};

// The sequence numbers of one electron's point, in the order they are
// drawn: r, then cos theta, then phi (profile coordinates passed over
// numbers not above 1e-15). None when a direct number of r or cos theta
// falls on the edge of its range (0, or above 1), which drops the point and
// stops its draws. What is drawn depends on the polygon count alone, not
// on the pair, so every pair of a case sees the same numbers.
// uniform_directions ignores the angular profiles.
struct ElectronNumbers {
  double r = 0.0;
  double u = 0.0;
  double phi = 0.0;
};
std::optional<ElectronNumbers> draw_electron_numbers(char polygon_count, SamplingSequence& sequence,
                                                     ElectronDimensions dimensions, bool uniform_directions = false);

// The point the numbers give for the pair's set-up.
SampledPoint place_electron(const PairSampling& sampling, const ElectronNumbers& numbers,
                            bool uniform_directions = false);

// Both of the above.
std::optional<SampledPoint> draw_electron(const PairSampling& sampling, SamplingSequence& sequence,
                                          ElectronDimensions dimensions, bool uniform_directions = false);

}  // namespace kalp
