#pragma once
// The Hermite Coulomb integrals R_tuv = R^(0)_tuv, t + u + v <= L, of the
// McMurchie-Davidson scheme, from R^(n)_000 = (-2 alpha)^n F_n(alpha |PQ|^2)
// [Helgaker, Jorgensen and Olsen, Molecular Electronic-Structure Theory,
// 9.9.18], four primitive quartets side by side (lanes.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/integrals/gaussian/boys_lanes.h"
#include "engine/integrals/gaussian/lanes.h"

namespace kalp {

// Position of (t, u, v) among the Hermite indices taken by total order N,
// then t from N down, then u from N - t down: (0,0,0), (1,0,0), (0,1,0),
// (0,0,1), (2,0,0), ...
constexpr std::size_t hermite_position(int t, int u, int v) {
  const int N = t + u + v;
  return static_cast<std::size_t>(N * (N + 1) * (N + 2) / 6 + (N - t) * (N - t + 1) / 2 + (N - t - u));
}

constexpr std::size_t hermite_count(int L) { return static_cast<std::size_t>((L + 1) * (L + 2) * (L + 3) / 6); }

// Where the recursion leaves R_tuv (t + u + v <= L): a cube whose side
// holds the longest L, the same for every L, so that R_(h+k) lies at the
// sum of h's place and k's, and the places of h are constants of h alone.
inline constexpr int cube_side = 13;
constexpr std::size_t cube_position(int t, int u, int v) {
  return static_cast<std::size_t>((t * cube_side + u) * cube_side + v);
}
inline constexpr std::size_t cube_size = cube_side * cube_side * cube_side;

// The places of the R in the cube, in the order of hermite_position, up to
// the longest L: those of order L or less are the first hermite_count(L).
inline constexpr auto hermite_cube_places = [] {
  std::array<std::uint16_t, hermite_count(cube_side - 1)> places{};
  std::size_t h = 0;
  for (int N = 0; N < cube_side; ++N)
    for (int t = N; t >= 0; --t)
      for (int u = N - t; u >= 0; --u) places[h++] = static_cast<std::uint16_t>(cube_position(t, u, N - t - u));
  return places;
}();

// Where the indices of order N begin, and where those of t begin within
// it: hermite_count_below(N) + triangular(N - t).
constexpr std::size_t hermite_count_below(std::size_t N) { return N * (N + 1) * (N + 2) / 6; }
constexpr std::size_t triangular(std::size_t k) { return k * (k + 1) / 2; }

namespace hermite_steps {

// One value of the recursion: r[target] = factor r[lowest] + PQ[axis] r[lower],
// the first term absent where factor is 0.
struct Step {
  std::uint16_t target, lower, lowest;
  std::uint8_t axis, factor;
};

// Where R^(n), n > 0, begins: past the cube of the R, each in the order of
// hermite_position up to order L - n.
constexpr std::size_t start_of_order_set(int L, int n) {
  std::size_t start = cube_size;
  for (int m = 1; m < n; ++m) start += hermite_count(L - m);
  return start;
}

constexpr std::size_t step_count(int L) {
  std::size_t count = 0;
  for (int N = 1; N <= L; ++N) count += static_cast<std::size_t>(L - N + 1) * (hermite_count(N) - hermite_count(N - 1));
  return count;
}

// The steps in the order HermiteCoulomb::compute takes them.
template <int L>
constexpr std::array<Step, step_count(L)> steps() {
  std::array<Step, step_count(L)> steps{};
  std::size_t s = 0;
  const auto at = [](int n, int t, int u, int v) {
    return static_cast<std::uint16_t>(n == 0 ? cube_position(t, u, v)
                                             : start_of_order_set(L, n) + hermite_position(t, u, v));
  };
  for (int N = 1; N <= L; ++N) {
    for (int n = 0; n + N <= L; ++n) {
      for (int t = N; t >= 0; --t) {
        for (int u = N - t; u >= 0; --u) {
          const int v = N - t - u;
          const int axis = t > 0 ? 0 : u > 0 ? 1 : 2;
          const int power = axis == 0 ? t : axis == 1 ? u : v;
          const int lower[3]{t - (axis == 0), u - (axis == 1), v - (axis == 2)};
          const int lowest[3]{t - 2 * (axis == 0), u - 2 * (axis == 1), v - 2 * (axis == 2)};
          steps[s++] = {at(n, t, u, v), at(n + 1, lower[0], lower[1], lower[2]),
                        power > 1 ? at(n + 1, lowest[0], lowest[1], lowest[2]) : std::uint16_t{0},
                        static_cast<std::uint8_t>(axis), static_cast<std::uint8_t>(power - 1)};
        }
      }
    }
  }
  return steps;
}

// The L whose steps go as straight-line code, which writes the R into
// their cube itself; the runs of the longer L leave them in the order of
// hermite_position first.
inline constexpr int longest_straight_line_order = 10;

// Every step of one L as straight-line code: the loop unrolled whole over
// a table known at compile time, so that each step's places are constants.
template <int L, class Lanes>
KALP_LANES_INLINE void recurse(const std::array<Lanes, 3>& PQ, Lanes* r) {
  static constexpr std::array<Step, step_count(L)> table = steps<L>();
#pragma GCC unroll 1024
  for (std::size_t s = 0; s < table.size(); ++s) {
    const Step& step = table[s];
    if (step.factor == 0)
      r[step.target] = PQ[step.axis] * r[step.lower];
    else
      r[step.target] = static_cast<double>(step.factor) * r[step.lowest] + PQ[step.axis] * r[step.lower];
  }
}

// (t - 1) at each index of order N whose first axis has t >= 2, in their
// order: t from N down, each t for N - t + 1 indices.
inline constexpr std::size_t longest_order = 12;
inline constexpr auto first_axis_factors = [] {
  std::array<std::array<double, triangular(longest_order - 1)>, longest_order + 1> factors{};
  for (std::size_t N = 2; N <= longest_order; ++N) {
    std::size_t i = 0;
    for (std::size_t t = N; t >= 2; --t)
      for (std::size_t v = 0; v <= N - t; ++v) factors[N][i++] = static_cast<double>(t - 1);
  }
  return factors;
}();

}  // namespace hermite_steps

static_assert(cube_side == hermite_steps::longest_order + 1);

// The recursion for one L; the values go in the caller's storage, of the
// caller's lanes.
class HermiteCoulomb {
 public:
  explicit HermiteCoulomb(int L);  // 0 <= L < cube_side
  // Lanes the storage of one computation holds.
  std::size_t size() const { return size_; }
  int L() const { return L_; }
  // Lanes of the recursion's start (hermite_start below).
  std::size_t start_count() const { return static_cast<std::size_t>(L_ + 1); }
  // The places of the R in the cube, by hermite_position.
  std::span<const std::uint16_t> cube_places() const { return std::span(hermite_cube_places).first(hermite_count(L_)); }
  // Fills r[cube_position(t, u, v)] with scale R_tuv in each lane from
  // that start; r holds size() lanes, the intermediate R^(n) past the R.
  // The cube's other places are left as they were.
  template <class Lanes>
  KALP_LANES_INLINE void compute(const std::array<Lanes, 3>& PQ, const Lanes* first, Lanes* r) const;

 private:
  int L_;
  // Where the R^(n) begin, each up to order L - n; past the long L's
  // R^(n), its R in the order of hermite_position, to be put in the cube.
  std::vector<std::size_t> start_;
  std::size_t size_;
};

// The recursion's start R^(n)_000 = scale (-2 alpha)^n F_n(alpha |PQ|^2),
// n = 0..L, into first[0 .. L], for the pair of exponent
// alpha = p q / (p + q) and PQ = P - Q, from the F_n(alpha |PQ|^2)
// (hermite_starts.cpp); L a std::integral_constant, so that the Boys values
// stay in registers, or a std::size_t.
template <class Order, class Lanes>
KALP_LANES_INLINE void hermite_start_of(Order L, const Lanes& alpha, const Lanes* F, const Lanes& scale, Lanes* first) {
  Lanes power = scale;
  boys_orders::for_each_order(L, [&](std::size_t n) {
    first[n] = power * F[n];
    power *= -2.0 * alpha;
  });
  first[L] = power * F[L];
}

// The same at PQ = 0, where F_n(0) = 1 / (2n + 1) needs no table.
template <class Order, class Lanes>
KALP_LANES_INLINE void hermite_start_at_zero(Order L, const Lanes& alpha, const Lanes& scale, Lanes* first) {
  BoysValuesOf<Lanes> F;
  for (std::size_t n = 0; n <= L; ++n) F[n] = Lanes(boys_table_layout::reciprocal_odd[n]);
  hermite_start_of(L, alpha, F.data(), scale, first);
}

// R^(n)_tuv of order N = t + u + v from R^(n+1) one and two below along
// the first axis with a power,
//   R^(n)_tuv = (t - 1) R^(n+1)_(t-2)uv + PQ_x R^(n+1)_(t-1)uv   (t > 0),
// and likewise along y (t = 0) or z (t = u = 0). Within an order the
// indices of one t lie side by side in v, and so do those they come from
// one and two orders below: each t is a run over v, and the runs of t > 0
// follow one another in all three, so that they go as one loop.
template <class Lanes>
KALP_LANES_INLINE void HermiteCoulomb::compute(const std::array<Lanes, 3>& PQ, const Lanes* first, Lanes* r) const {
  r[0] = first[0];
  for (std::size_t n = 1; n <= static_cast<std::size_t>(L_); ++n) r[start_[n]] = first[n];
  const std::array<Lanes, 3> PQ_apart = PQ;  // held apart from r, which cannot overwrite them
  // The small L, most quartets, as straight-line code; the others by runs.
  switch (L_) {
    case 1: return hermite_steps::recurse<1>(PQ_apart, r);
    case 2: return hermite_steps::recurse<2>(PQ_apart, r);
    case 3: return hermite_steps::recurse<3>(PQ_apart, r);
    case 4: return hermite_steps::recurse<4>(PQ_apart, r);
    case 5: return hermite_steps::recurse<5>(PQ_apart, r);
    case 6: return hermite_steps::recurse<6>(PQ_apart, r);
    case 7: return hermite_steps::recurse<7>(PQ_apart, r);
    case 8: return hermite_steps::recurse<8>(PQ_apart, r);
    case 9: return hermite_steps::recurse<9>(PQ_apart, r);
    case 10: return hermite_steps::recurse<10>(PQ_apart, r);
    default: break;
  }
  const Lanes X = PQ[0], Y = PQ[1], Z = PQ[2];
  r[start_[0]] = first[0];
  for (std::size_t N = 1; N <= static_cast<std::size_t>(L_); ++N) {
    for (std::size_t n = 0; n + N <= static_cast<std::size_t>(L_); ++n) {
      Lanes* target = r + start_[n] + hermite_count_below(N);
      const Lanes* lower = r + start_[n + 1] + hermite_count_below(N - 1);
      const Lanes* lowest = r + start_[n + 1] + (N >= 2 ? hermite_count_below(N - 2) : 0);
      // The runs of t = N down to 2 one after another, then that of t = 1,
      // whose term has no factor.
      const std::size_t with_factor = triangular(N - 1);
      const double* factor = hermite_steps::first_axis_factors[N].data();
      for (std::size_t i = 0; i < with_factor; ++i) target[i] = factor[i] * lowest[i] + X * lower[i];
      for (std::size_t i = with_factor; i < triangular(N); ++i) target[i] = X * lower[i];
      // t = 0: along y while u = N - v > 0, then along z.
      Lanes* y = target + triangular(N);
      const Lanes* y1 = lower + triangular(N - 1);
      y[N - 1] = Y * y1[N - 1];
      if (N == 1) {
        y[N] = Z * y1[N - 1];
        continue;
      }
      const Lanes* y2 = lowest + triangular(N - 2);
      for (std::size_t v = 0; v + 1 < N; ++v) y[v] = static_cast<double>(N - v - 1) * y2[v] + Y * y1[v];
      y[N] = static_cast<double>(N - 1) * y2[N - 2] + Z * y1[N - 1];
    }
  }
  for (std::size_t i = 0; i < hermite_count(L_); ++i) r[hermite_cube_places[i]] = r[start_[0] + i];
  static_assert(hermite_steps::longest_straight_line_order == 10);
}

}  // namespace kalp
