/*
 * Produces the samplers' sequence values: Haselgrove fractions of k alpha, Halton values advanced
 * call by call or set directly after any number of calls, and a lag-55 subtractive generator.
 * SubtractiveJump holds t^draws reduced by the recurrence's characteristic polynomial, and then()
 * composes two jumps. With it, run_ahead moves the generator's table forward by that many draws in
 * one pass. run_ahead and ran3_uniform share the table and its two indices.
 */
#include "engine/integrals/numeric/point_sequences.h"

#include <algorithm>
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
  // In base 2, going from 3/4, the remaining 1 gives 1/8.
  if (remaining == 1) {  // every digit was b - 1: one digit more
    state.numerator = 1;
    state.denominator *= b;
  } else {
    // Carry into the first digit that is not b - 1.
    std::int64_t h = state.denominator / b;
    while (remaining <= h) h /= b;
    // In base 2, going from 5/8, the remaining part is 3 and h goes 4 then 2. The numerator
    // becomes 5 + 3*2 - 8 = 3, giving 3/8.
    state.numerator += (b + 1) * h - state.denominator;
  }
  return static_cast<double>(state.numerator) / static_cast<double>(state.denominator);
}

HaltonState halton_state_after(std::int64_t base, std::int64_t calls) {
  // Writes the base-b digits of calls in reverse after the point. In base 2, calls 3 gives 3/4,
  // the third value; calls 0 gives the start state 0/1, whose next call returns 1/b.
  HaltonState state{base, 0, 1};
  for (; calls > 0; calls /= base) {
    state.numerator = state.numerator * base + calls % base;
    state.denominator *= base;
  }
  return state;
}

namespace {
constexpr std::int64_t modulus = 1'000'000'000;
constexpr std::int64_t seed_constant = 161'803'398;
constexpr std::size_t lag = 55;

std::int64_t reduced(std::int64_t x) { return ((x % modulus) + modulus) % modulus; }

// Coefficients of degree below 2 lag - 1 taken modulo t^55 + t^31 - 1:
// t^k = t^(k-55) - t^(k-24), from the top down.
template <std::size_t degrees>
std::array<std::int64_t, lag> modulo_characteristic(std::array<std::int64_t, degrees>& c) {
  for (std::size_t k = degrees - 1; k >= lag; --k) {
    c[k - lag] = reduced(c[k - lag] + c[k]);
    c[k - 24] = reduced(c[k - 24] - c[k]);
  }
  std::array<std::int64_t, lag> result;
  std::copy_n(c.begin(), lag, result.begin());
  return result;
}

std::array<std::int64_t, lag> product(const std::array<std::int64_t, lag>& a, const std::array<std::int64_t, lag>& b) {
  std::array<std::int64_t, 2 * lag - 1> c{};
  for (std::size_t i = 0; i < lag; ++i)
    for (std::size_t j = 0; j < lag; ++j) c[i + j] = (c[i + j] + a[i] * b[j]) % modulus;
  return modulo_characteristic(c);
}

std::array<std::int64_t, lag> times_t(const std::array<std::int64_t, lag>& a) {
  std::array<std::int64_t, lag + 1> c{};
  std::copy(a.begin(), a.end(), c.begin() + 1);
  return modulo_characteristic(c);
}
}  // namespace

SubtractiveJump::SubtractiveJump(std::int64_t draws) : draws_(draws) {
  coefficients_[0] = 1;
  // Square-and-multiply from the top set bit. Draws 5 (binary 101) goes 1, t, t^2, t^4, t^5; draws
  // 0 leaves the polynomial 1.
  int top = 62;
  while (top >= 0 && ((draws >> top) & 1) == 0) --top;
  for (int bit = top; bit >= 0; --bit) {
    coefficients_ = product(coefficients_, coefficients_);
    if ((draws >> bit) & 1) coefficients_ = times_t(coefficients_);
  }
}

SubtractiveJump SubtractiveJump::then(const SubtractiveJump& next) const {
  // t^a times t^b is the jump of a + b draws.
  return {product(coefficients_, next.coefficients_), draws_ + next.draws_};
}

void SubtractiveGenerator::run_ahead(const SubtractiveJump& jump, int& seed) {
  if (jump.draws_ == 0) return;
  if (seed > 0 || !initialised_) {
    initialise(seed);
    seed = -1;
  }
  // x_(D-54) .. x_D, D the draws so far, oldest first from the cell after
  // the last one written, then 54 more by the recurrence.
  std::array<std::int64_t, 2 * lag - 1> x{};
  for (std::size_t j = 0; j < lag; ++j) x[j] = table_[(static_cast<std::size_t>(first_) + j) % lag + 1];
  for (std::size_t j = lag; j < x.size(); ++j) x[j] = reduced(x[j - lag] - x[j - 24]);
  // This leaves first_ and second_ where that many calls of ran3_uniform would. From first_ 0, one
  // draw gives 1 and two give 2, and second_ stays 31 cells ahead, at 32 after one draw.
  first_ = static_cast<int>((first_ + (jump.draws_ - 1) % static_cast<std::int64_t>(lag) + lag) % lag) + 1;
  second_ = (first_ + 30) % static_cast<int>(lag) + 1;
  for (std::size_t j = 0; j < lag; ++j) {
    // Sixteen products below 10^18 and a remainder stay below 2^64.
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < lag; ++i) {
      value += static_cast<std::uint64_t>(jump.coefficients_[i]) * static_cast<std::uint64_t>(x[i + j]);
      if (i % 16 == 15) value %= modulus;
    }
    table_[(static_cast<std::size_t>(first_) + j) % lag + 1] = static_cast<std::int64_t>(value % modulus);
  }
}

void SubtractiveGenerator::initialise(int seed) {
  std::int64_t u = (seed_constant - std::abs(std::int64_t{seed})) % modulus;
  table_[55] = u;
  std::int64_t v = 1;
  for (int i = 1; i <= 54; ++i) {
    // 21 and 55 share no factor, so 21 i mod 55 for i = 1..54 visits each of cells 1..54 once;
    // cell 55 was set above.
    const int q = (21 * i) % 55;
    table_[static_cast<std::size_t>(q)] = v;
    v = u - v;
    if (v < 0) v += modulus;
    u = table_[static_cast<std::size_t>(q)];
  }
  // Four passes subtract from each cell the one 31 ahead, cycling over cells 1..55.
  for (int pass = 0; pass < 4; ++pass)
    for (int i = 1; i <= 55; ++i) {
      std::int64_t& cell = table_[static_cast<std::size_t>(i)];
      cell -= table_[static_cast<std::size_t>(1 + (i + 30) % 55)];
      if (cell < 0) cell += modulus;
    }
  // These start values make the first draw use cells 1 and 32.
  first_ = 0;
  second_ = 31;
  initialised_ = true;
}

double SubtractiveGenerator::ran3_uniform(int& seed) {
  // A positive seed always reinitialises and is then set to -1, so later calls with the same
  // variable continue the sequence.
  if (seed > 0 || !initialised_) {
    initialise(seed);
    seed = -1;
  }
  if (++first_ == 56) first_ = 1;
  if (++second_ == 56) second_ = 1;
  std::int64_t u = table_[static_cast<std::size_t>(first_)] - table_[static_cast<std::size_t>(second_)];
  if (u < 0) u += modulus;
  table_[static_cast<std::size_t>(first_)] = u;
  // u is below 10^9, so the result lies in [0, 1).
  return static_cast<double>(u) * 1e-9;
}

}  // namespace kalp
