#pragma once
// Four ket primitive pairs side by side: one value of each in a lane. The
// count is fixed here, not by the machine, so each lane goes through the
// same operations in the same order whatever the width of the vector unit:
// `WideLanes` takes the four in one 4-wide operation (AVX2), `NarrowLanes`
// in two 2-wide ones (SSE2, which every x86-64 has); vector_unit.h chooses.
// Both hold the four values alike in memory. Everything here is inlined
// into its caller, so that it is compiled for the caller's unit.
#include <array>
#include <cstddef>
#include <cstring>

#define KALP_LANES_INLINE [[gnu::always_inline]] inline

namespace kalp {

inline constexpr std::size_t lane_count = 4;

template <std::size_t width>
struct VectorOf;
// The vector of `width` doubles.
template <>
struct VectorOf<2> {
  using type = double __attribute__((vector_size(2 * sizeof(double))));
};
template <>
struct VectorOf<4> {
  using type = double __attribute__((vector_size(4 * sizeof(double))));
};

template <std::size_t width>  // lanes an operation takes
struct alignas(lane_count * sizeof(double)) BasicLanes {
  using Vector = typename VectorOf<width>::type;
  static constexpr std::size_t parts = lane_count / width;
  // Left unset by `BasicLanes x;`: the arrays of the recursion are filled
  // before they are read.
  Vector part[parts];

  BasicLanes() = default;
  KALP_LANES_INLINE BasicLanes(double x) {  // every lane x
    Vector every{};
    for (std::size_t lane = 0; lane < width; ++lane) every[lane] = x;
    for (std::size_t i = 0; i < parts; ++i) part[i] = every;
  }
  KALP_LANES_INLINE BasicLanes(double a, double b, double c, double d) {
    const double values[lane_count]{a, b, c, d};
    std::memcpy(part, values, sizeof part);
  }

  KALP_LANES_INLINE double operator[](std::size_t lane) const { return part[lane / width][lane % width]; }
  KALP_LANES_INLINE void set(std::size_t lane, double x) { part[lane / width][lane % width] = x; }
  KALP_LANES_INLINE BasicLanes& operator+=(const BasicLanes& y) {
    for (std::size_t i = 0; i < parts; ++i) part[i] += y.part[i];
    return *this;
  }
  KALP_LANES_INLINE BasicLanes& operator-=(const BasicLanes& y) {
    for (std::size_t i = 0; i < parts; ++i) part[i] -= y.part[i];
    return *this;
  }
  KALP_LANES_INLINE BasicLanes& operator*=(const BasicLanes& y) {
    for (std::size_t i = 0; i < parts; ++i) part[i] *= y.part[i];
    return *this;
  }
  KALP_LANES_INLINE BasicLanes& operator/=(const BasicLanes& y) {
    for (std::size_t i = 0; i < parts; ++i) part[i] /= y.part[i];
    return *this;
  }
};

template <std::size_t width>
KALP_LANES_INLINE BasicLanes<width> operator+(const BasicLanes<width>& x, const BasicLanes<width>& y) {
  BasicLanes<width> sum = x;
  return sum += y;
}
template <std::size_t width>
KALP_LANES_INLINE BasicLanes<width> operator-(const BasicLanes<width>& x, const BasicLanes<width>& y) {
  BasicLanes<width> difference = x;
  return difference -= y;
}
template <std::size_t width>
KALP_LANES_INLINE BasicLanes<width> operator*(const BasicLanes<width>& x, const BasicLanes<width>& y) {
  BasicLanes<width> product = x;
  return product *= y;
}
template <std::size_t width>
KALP_LANES_INLINE BasicLanes<width> operator/(const BasicLanes<width>& x, const BasicLanes<width>& y) {
  BasicLanes<width> quotient = x;
  return quotient /= y;
}
// A number times every lane.
template <std::size_t width>
KALP_LANES_INLINE BasicLanes<width> operator*(double x, const BasicLanes<width>& y) {
  BasicLanes<width> product(x);
  return product *= y;
}
template <std::size_t width>
KALP_LANES_INLINE BasicLanes<width> operator*(const BasicLanes<width>& x, double y) {
  BasicLanes<width> product = x;
  return product *= BasicLanes<width>(y);
}

using NarrowLanes = BasicLanes<2>;
using WideLanes = BasicLanes<4>;

// Each lane's square root, correctly rounded on either unit, two lanes to
// an SSE2 operation (which the code of either unit may use), with no trip
// through memory.
template <class Lanes>
KALP_LANES_INLINE Lanes square_root(const Lanes& x) {
  Lanes root;
#if !defined(__x86_64__)
  for (std::size_t lane = 0; lane < lane_count; ++lane) root.set(lane, __builtin_sqrt(x[lane]));
#else
  using Pair = VectorOf<2>::type;
  if constexpr (Lanes::parts == 1) {
    const Pair low = __builtin_ia32_sqrtpd(Pair{x.part[0][0], x.part[0][1]});
    const Pair high = __builtin_ia32_sqrtpd(Pair{x.part[0][2], x.part[0][3]});
    root.part[0] = __builtin_shufflevector(low, high, 0, 1, 2, 3);
  } else {
    for (std::size_t i = 0; i < Lanes::parts; ++i) root.part[i] = __builtin_ia32_sqrtpd(x.part[i]);
  }
#endif
  return root;
}

// Each lane the larger of x's and `floor`.
template <class Lanes>
KALP_LANES_INLINE Lanes lane_max(const Lanes& x, double floor) {
  Lanes larger;
  for (std::size_t i = 0; i < Lanes::parts; ++i) larger.part[i] = x.part[i] > floor ? x.part[i] : floor;
  return larger;
}

// Each lane of `below` where x's lane lies below `limit`, else of `other`:
// both computed, no branch on the lanes.
template <class Lanes>
KALP_LANES_INLINE Lanes where_below(const Lanes& x, double limit, const Lanes& below, const Lanes& other) {
  Lanes chosen;
  for (std::size_t i = 0; i < Lanes::parts; ++i) chosen.part[i] = x.part[i] < limit ? below.part[i] : other.part[i];
  return chosen;
}

// Four neighbouring values, from any alignment.
template <class Lanes>
KALP_LANES_INLINE Lanes load_lanes(const double* values) {
  constexpr std::size_t width = lane_count / Lanes::parts;
  Lanes x;
  for (std::size_t i = 0; i < Lanes::parts; ++i) {
    typename Lanes::Vector part;  // one unaligned load, straight into the register
    std::memcpy(&part, values + i * width, sizeof part);
    x.part[i] = part;
  }
  return x;
}

// The lanes into four neighbouring values, at any alignment.
template <class Lanes>
KALP_LANES_INLINE void store_lanes(const Lanes& x, double* values) {
  std::memcpy(values, x.part, sizeof x.part);
}

// The 4 x 4 block of four lanes turned over: columns[i][lane] = rows[lane][i].
template <class Lanes>
KALP_LANES_INLINE std::array<Lanes, lane_count> transposed(const std::array<Lanes, lane_count>& rows) {
  std::array<Lanes, lane_count> columns;
  if constexpr (Lanes::parts == 1) {
    const auto& [r0, r1, r2, r3] = rows;
    const auto even01 = __builtin_shufflevector(r0.part[0], r1.part[0], 0, 4, 2, 6);
    const auto odd01 = __builtin_shufflevector(r0.part[0], r1.part[0], 1, 5, 3, 7);
    const auto even23 = __builtin_shufflevector(r2.part[0], r3.part[0], 0, 4, 2, 6);
    const auto odd23 = __builtin_shufflevector(r2.part[0], r3.part[0], 1, 5, 3, 7);
    columns[0].part[0] = __builtin_shufflevector(even01, even23, 0, 1, 4, 5);
    columns[1].part[0] = __builtin_shufflevector(odd01, odd23, 0, 1, 4, 5);
    columns[2].part[0] = __builtin_shufflevector(even01, even23, 2, 3, 6, 7);
    columns[3].part[0] = __builtin_shufflevector(odd01, odd23, 2, 3, 6, 7);
  } else {
    static_assert(Lanes::parts == 2);
    for (std::size_t i = 0; i < lane_count; ++i) {
      const std::size_t half = i / 2;
      if (i % 2 == 0) {
        columns[i].part[0] = __builtin_shufflevector(rows[0].part[half], rows[1].part[half], 0, 2);
        columns[i].part[1] = __builtin_shufflevector(rows[2].part[half], rows[3].part[half], 0, 2);
      } else {
        columns[i].part[0] = __builtin_shufflevector(rows[0].part[half], rows[1].part[half], 1, 3);
        columns[i].part[1] = __builtin_shufflevector(rows[2].part[half], rows[3].part[half], 1, 3);
      }
    }
  }
  return columns;
}

// The lanes' sum, always in the same order.
template <class Lanes>
KALP_LANES_INLINE double lane_sum(const Lanes& x) {
  return ((x[0] + x[1]) + x[2]) + x[3];
}

}  // namespace kalp
