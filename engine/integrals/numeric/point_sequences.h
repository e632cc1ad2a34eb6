#pragma once
// The three sources of numbers in the unit interval from which the
// numerical methods draw their points:
// - Haselgrove: frac(k alpha) for point k, alpha the square root of a
//   prime (2, 3, 5, 7, 11, 13, one per dimension);
// - Halton: the radical inverse of 1, 2, 3, ... in a prime base (the van
//   der Corput sequence), built digit by digit;
// - the subtractive pseudo-random generator ran3 (Knuth, Seminumerical
//   Algorithms, 3.6; Numerical Recipes, 2nd ed., 7.1), with the seed
//   convention that a positive seed restarts the stream.
#include <array>
#include <cstdint>

namespace kalp {

// frac(k alpha) of the exact product of the two doubles, correctly rounded
// to within an ulp for every k below 2^53: an error-free product keeps the
// digits a plain k * alpha would lose once k reaches 10^13.
double haselgrove_next(double alpha, double k);

// One dimension of a Halton sequence: its base and the last value Q / P.
// A fresh state gives the radical inverse of 1 first. 64-bit integers hold
// every point number below 2^53 / base.
struct HaltonState {
  std::int64_t base = 2;
  std::int64_t numerator = 0;    // Q
  std::int64_t denominator = 1;  // P
};

// Advances the state to the radical inverse of the next point number and
// gives it, in (0, 1).
double halton_next(HaltonState& state);

// The pseudo-random stream. ran3_uniform restarts it from a positive seed
// (and sets the seed cell to -1), and on the first call whatever the seed;
// a seed of 0 or below continues the stream. Draws are multiples of 1e-9
// in [0, 1).
class SubtractiveGenerator {
 public:
  double ran3_uniform(int& seed);

 private:
  void initialise(int seed);

  std::array<std::int64_t, 56> table_{};  // T(1..55); element 0 unused
  int first_ = 0;                         // p1
  int second_ = 0;                        // p2
  bool initialised_ = false;
};

}  // namespace kalp
