#pragma once
// Four ket primitive pairs side by side: one value of each in a lane. The
// count is fixed here, not by the machine, so each lane goes through the
// same operations in the same order whatever the width of the vector unit.
// The lanes are held as two pairs, the width every x86-64 target has (a
// wider vector type would be kept in memory where the target lacks it).
#include <cstddef>
#include <cstring>

namespace kalp {

inline constexpr std::size_t lane_count = 4;

struct Lanes {
  using Pair = double __attribute__((vector_size(2 * sizeof(double))));
  Pair low{}, high{};

  Lanes() = default;
  Lanes(double x) : low{x, x}, high{x, x} {}  // every lane x
  Lanes(double a, double b, double c, double d) : low{a, b}, high{c, d} {}
  Lanes(Pair l, Pair h) : low(l), high(h) {}

  double operator[](std::size_t lane) const { return lane < 2 ? low[lane] : high[lane - 2]; }
  void set(std::size_t lane, double x) {
    if (lane < 2)
      low[lane] = x;
    else
      high[lane - 2] = x;
  }
  Lanes& operator+=(const Lanes& y) {
    low += y.low;
    high += y.high;
    return *this;
  }
  Lanes& operator*=(const Lanes& y) {
    low *= y.low;
    high *= y.high;
    return *this;
  }
};

inline Lanes operator+(const Lanes& x, const Lanes& y) { return {x.low + y.low, x.high + y.high}; }
inline Lanes operator*(const Lanes& x, const Lanes& y) { return {x.low * y.low, x.high * y.high}; }

// Four neighbouring values, from any alignment.
inline Lanes load_lanes(const double* values) {
  Lanes x;
  std::memcpy(&x.low, values, sizeof x.low);
  std::memcpy(&x.high, values + 2, sizeof x.high);
  return x;
}

// The lanes' sum, always in the same order.
inline double lane_sum(const Lanes& x) { return ((x[0] + x[1]) + x[2]) + x[3]; }

}  // namespace kalp
