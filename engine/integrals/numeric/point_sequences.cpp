#include "engine/integrals/numeric/point_sequences.h"

#include <cmath>
#include <cstdlib>

namespace kalp {

double haselgrove_next(double alpha, double k) {
  // k alpha = product + error exactly; the integer part of product goes,
  // and what is left is small enough to take the error in full.
  const double product = k * alpha;
  const double error = std::fma(k, alpha, -product);
  double fraction = (product - std::trunc(product)) + error;
  if (fraction < 0.0) fraction += 1.0;
  if (fraction >= 1.0) fraction -= 1.0;
  return fraction;
}

double halton_next(HaltonState& state) {
  const std::int64_t b = state.base;
  const std::int64_t remaining = state.denominator - state.numerator;
  if (remaining == 1) {  // every digit was b - 1: one digit more
    state.numerator = 1;
    state.denominator *= b;
  } else {
    // Carry into the first digit that is not b - 1.
    std::int64_t h = state.denominator / b;
    while (remaining <= h) h /= b;
    state.numerator += (b + 1) * h - state.denominator;
  }
  return static_cast<double>(state.numerator) / static_cast<double>(state.denominator);
}

namespace {
constexpr std::int64_t modulus = 1'000'000'000;
constexpr std::int64_t seed_constant = 161'803'398;
}  // namespace

void SubtractiveGenerator::initialise(int seed) {
  std::int64_t u = (seed_constant - std::abs(std::int64_t{seed})) % modulus;
  table_[55] = u;
  std::int64_t v = 1;
  for (int i = 1; i <= 54; ++i) {
    const int q = (21 * i) % 55;
    table_[static_cast<std::size_t>(q)] = v;
    v = u - v;
    if (v < 0) v += modulus;
    u = table_[static_cast<std::size_t>(q)];
  }
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 1; i <= 55; ++i) {
      std::int64_t& cell = table_[static_cast<std::size_t>(i)];
      cell -= table_[static_cast<std::size_t>(1 + (i + 30) % 55)];
      if (cell < 0) cell += modulus;
    }
  first_ = 0;
  second_ = 31;
  initialised_ = true;
}

double SubtractiveGenerator::ran3_uniform(int& seed) {
  if (seed > 0 || !initialised_) {
    initialise(seed);
    seed = -1;
  }
  if (++first_ == 56) first_ = 1;
  if (++second_ == 56) second_ = 1;
  std::int64_t u = table_[static_cast<std::size_t>(first_)] - table_[static_cast<std::size_t>(second_)];
  if (u < 0) u += modulus;
  table_[static_cast<std::size_t>(first_)] = u;
  return static_cast<double>(u) * 1e-9;
}

}  // namespace kalp
