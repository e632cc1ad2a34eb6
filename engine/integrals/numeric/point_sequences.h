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

  bool operator==(const HaltonState&) const = default;
};

// The state that `calls` steps of halton_next leave from a fresh one: Q / P
// the radical inverse of `calls`, P the base to the power of its digits.
HaltonState halton_state_after(std::int64_t base, std::int64_t calls);

// Advances the state to the radical inverse of the next point number and
// gives it, in (0, 1).
double halton_next(HaltonState& state);

// A fixed number D of draws of the pseudo-random stream taken at once. The
// stream follows x_n = x_{n-55} - x_{n-24} (mod 10^9), so x_{m+D} is a
// fixed combination of x_m .. x_{m+54}: the coefficients of t^D modulo
// t^55 + t^31 - 1.
class SubtractiveJump {
 public:
  explicit SubtractiveJump(std::int64_t draws);
  // This jump and then `next`.
  SubtractiveJump then(const SubtractiveJump& next) const;

 private:
  friend class SubtractiveGenerator;
  using Coefficients = std::array<std::int64_t, 55>;
  SubtractiveJump(const Coefficients& coefficients, std::int64_t draws) : coefficients_(coefficients), draws_(draws) {}

  Coefficients coefficients_{};
  std::int64_t draws_ = 0;
};

// The pseudo-random stream. ran3_uniform restarts it from a positive seed
// (and sets the seed cell to -1), and on the first call whatever the seed;
// a seed of 0 or below continues the stream. Draws are multiples of 1e-9
// in [0, 1).
class SubtractiveGenerator {
 public:
  double ran3_uniform(int& seed);
  // The stream as `jump` draws of ran3_uniform with this seed cell leave
  // it, the values themselves not drawn.
  void run_ahead(const SubtractiveJump& jump, int& seed);

  bool operator==(const SubtractiveGenerator&) const = default;

 private:
  void initialise(int seed);

  std::array<std::int64_t, 56> table_{};  // T(1..55); element 0 unused
  int first_ = 0;                         // p1
  int second_ = 0;                        // p2
  bool initialised_ = false;
};

}  // namespace kalp
