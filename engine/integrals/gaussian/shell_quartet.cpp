#include "engine/integrals/gaussian/shell_quartet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/integrals/gaussian/hermite_coulomb.h"
#include "engine/integrals/gaussian/hermite_starts.h"
#include "engine/integrals/gaussian/kept_kets.h"
#include "engine/integrals/gaussian/primitive_quartet_count.h"
#include "engine/integrals/gaussian/solid_harmonics.h"

namespace kalp {
namespace {

// The bounds are rounded, as are the integrals they bound: stopping a
// little below the threshold keeps every quartet that may reach it.
constexpr double bound_margin = 1.0 - 1e-12;

// Rows m = -l..l of the real harmonics over the Cartesian monomials of l.
using HarmonicRows = std::vector<std::vector<double>>;

HarmonicRows harmonic_rows(int l) {
  const std::vector<Monomial> monomials = cartesian_monomials(l);
  HarmonicRows rows;
  for (int m = -l; m <= l; ++m) {
    const ComplexPolynomial solid = solid_harmonic_polynomial(l, m);
    const CoefficientTable& part = m < 0 ? solid.im : solid.re;
    std::vector<double> row;
    for (const Monomial& c : monomials) row.push_back(coefficient(part, c[0], c[1]));
    rows.push_back(row);
  }
  return rows;
}

const HarmonicRows& harmonic_rows_of(int l) {
  static const std::array<HarmonicRows, 4> rows{harmonic_rows(0), harmonic_rows(1), harmonic_rows(2), harmonic_rows(3)};
  return rows[static_cast<std::size_t>(l)];
}

double general_work(const ShellPair& bra, const ShellPair& ket) {
  return static_cast<double>(ket.places.size()) * static_cast<double>(bra.used.size() + 1);
}

// A ket on one centre sums the recursion's start over its primitive pairs
// once for each Hermite order of its terms (orders of one parity up to its
// L); the recursion and the terms then come once for each bra pair.
double one_centre_work(const ShellPair& bra, const ShellPair& ket) {
  return static_cast<double>(ket.L / 2 + 1) * static_cast<double>(bra.L + ket.L + 1);
}

bool sums_ket_over_primitives(const ShellPair& bra, const ShellPair& ket) {
  return ket.one_centre && one_centre_work(bra, ket) < general_work(bra, ket);
}

double work_per_primitive_quartet(const ShellPair& bra, const ShellPair& ket) {
  return sums_ket_over_primitives(bra, ket) ? one_centre_work(bra, ket) : general_work(bra, ket);
}

// x^n by repeated products: pow would cost more than the sum it weights.
template <class Lanes>
KALP_LANES_INLINE Lanes integer_power(const Lanes& x, int n) {
  Lanes value(1.0);
  for (int i = 0; i < n; ++i) value *= x;
  return value;
}

// The ket's terms go in runs of up to four of one transferred function,
// each run into that function's row of X.
struct TermRun {
  std::size_t first, count, row;
};

// Where R_(h+k) lies in the recursion's cube (hermite_coulomb.h): at the
// sum of the places of the bra's Hermite index h and of the ket's k, for
// each used h and k; and the sign (-1)^|k|.
struct KetShifts {
  std::vector<std::uint16_t> bra_place;
  std::vector<double> sign;
  std::vector<std::uint16_t> term_place;  // the place of each ket term's Hermite index
  std::vector<TermRun> runs;
  // The bra's L where it uses every Hermite index up to it and the sums
  // over them go as straight-line code (below), else -1.
  int straight_line_order;
};

// The bra orders whose sums go as straight-line code: most quartets', and
// code of a size the caches hold.
constexpr int longest_straight_line_bra = 5;

KetShifts ket_shifts(const ShellPair& bra, const ShellPair& ket) {
  const auto place = [](const Monomial& x) { return static_cast<std::uint16_t>(cube_position(x[0], x[1], x[2])); };
  KetShifts shifts;
  for (const Monomial& x : bra.used) shifts.bra_place.push_back(place(x));
  std::vector<std::uint16_t> ket_place;
  for (const Monomial& y : ket.used) {
    ket_place.push_back(place(y));
    shifts.sign.push_back((y[0] + y[1] + y[2]) % 2 != 0 ? -1.0 : 1.0);
  }
  for (const HermitePlace& term : ket.places) shifts.term_place.push_back(ket_place[term.used]);
  for (std::size_t t = 0; t < ket.places.size();) {
    std::size_t count = 1;
    while (count < 4 && t + count < ket.places.size() && ket.places[t + count].component == ket.places[t].component)
      ++count;
    shifts.runs.push_back({t, count, ket.places[t].component * bra.used.size()});
    t += count;
  }
  const bool every_index = bra.used.size() == hermite_count(bra.L);
  shifts.straight_line_order = every_index && bra.L <= longest_straight_line_bra ? bra.L : -1;
  return shifts;
}

// x[h] += factor_n R_n[place of h] over every h of a bra of order L, each
// place a constant: straight-line code with no index to load and no loop
// to leave.
template <int L, std::size_t N, class Value>
KALP_LANES_INLINE void add_terms_over_every_index(const std::array<Value, N>& factor,
                                                  const std::array<const Value*, N>& R, Value* x) {
  constexpr std::size_t count = hermite_count(L);
#pragma GCC unroll 128
  for (std::size_t h = 0; h < count; ++h) {
    Value sum = x[h];
#pragma GCC unroll 4
    for (std::size_t n = 0; n < N; ++n) sum += factor[n] * R[n][hermite_cube_places[h]];
    x[h] = sum;
  }
}

// x[h] += factor_n R_n(h + k_n) for N terms of one ket function in turn,
// so that x[h] is read and written once for all N, and the place of h
// once for all N. The lanes' sums over a bra of every index up to a
// short order go as straight-line code.
template <std::size_t N, class Value, class Source>
KALP_LANES_INLINE void add_terms_of_one_function(std::size_t first, const Value* factors, const KetShifts& shifts,
                                                 std::size_t bra_used, Value* x, Source& source) {
  std::array<Value, N> factor;
  std::array<const Value*, N> R;
  for (std::size_t n = 0; n < N; ++n) {
    factor[n] = factors[first + n];
    R[n] = source(first + n) + shifts.term_place[first + n];
  }
  if constexpr (!std::is_same_v<Value, double>) {
    static_assert(longest_straight_line_bra == 5);
    switch (shifts.straight_line_order) {
      case 0: return add_terms_over_every_index<0>(factor, R, x);
      case 1: return add_terms_over_every_index<1>(factor, R, x);
      case 2: return add_terms_over_every_index<2>(factor, R, x);
      case 3: return add_terms_over_every_index<3>(factor, R, x);
      case 4: return add_terms_over_every_index<4>(factor, R, x);
      case 5: return add_terms_over_every_index<5>(factor, R, x);
      default: break;
    }
  }
  const std::uint16_t* bra_place = shifts.bra_place.data();
  for (std::size_t h = 0; h < bra_used; ++h) {
    Value sum = x[h];
    const std::size_t at = bra_place[h];
#pragma GCC unroll 4
    for (std::size_t n = 0; n < N; ++n) sum += factor[n] * R[n][at];
    x[h] = sum;
  }
}

// X[component][h] += factor R_(h+k) for every term over the bra's Hermite
// indices h, term after term, in lanes or not; factor holds the sign of k,
// and R comes from `source(term)`. The terms of one component are
// neighbours, and go four at a time.
template <class Value, class Source>
KALP_LANES_INLINE void add_ket_terms(const Value* factors, const KetShifts& shifts, std::size_t bra_used, Value* X,
                                     Source source) {
  for (const TermRun& run : shifts.runs) {
    Value* x = &X[run.row];
    switch (run.count) {
      case 4: add_terms_of_one_function<4>(run.first, factors, shifts, bra_used, x, source); break;
      case 3: add_terms_of_one_function<3>(run.first, factors, shifts, bra_used, x, source); break;
      case 2: add_terms_of_one_function<2>(run.first, factors, shifts, bra_used, x, source); break;
      default: add_terms_of_one_function<1>(run.first, factors, shifts, bra_used, x, source); break;
    }
  }
}

// Bra pairs from this one on are screened against every ket pair (both
// lists go largest bound first).
std::size_t bra_pairs_in_reach(const ShellPair& bra, const ShellPair& ket, double screening_threshold) {
  const double limit = screening_threshold * bound_margin;
  std::size_t p = 0;
  if (ket.primitives.empty()) return p;
  while (p < bra.primitives.size() && bra.primitives[p].bound * ket.primitives.front().bound >= limit) ++p;
  return p;
}

// The prefactor 2 pi^(5/2) K_ab K_cd / (p q sqrt(p + q)) of a primitive
// quartet, from `prefactors` = 2 pi^(5/2) K_ab K_cd, and its
// alpha = p q / (p + q), of one quotient: 1 / (p + q) = (p q / (p q sqrt(p + q)))^2.
template <class Value>
KALP_LANES_INLINE std::pair<Value, Value> weight_and_alpha(const Value& p, const Value& q, const Value& prefactors) {
  const Value pq = p * q;
  Value root;
  if constexpr (std::is_same_v<Value, double>)
    root = std::sqrt(p + q);
  else
    root = square_root(p + q);
  const Value reciprocal = Value(1.0) / (pq * root);
  const Value reciprocal_root = pq * reciprocal;
  return {prefactors * reciprocal, pq * (reciprocal_root * reciprocal_root)};
}

// The ket pairs whose bounds, with the bra's pair P's, reach the
// threshold, and their prefactors, four at a time.
template <class Lanes>
KALP_LANES_INLINE void keep_ket_pairs(const PrimitivePair& P, const ShellPair& ket, const KetColumns& columns,
                                      double screening_threshold, KeptKets& kept) {
  const double limit = screening_threshold * bound_margin;
  // The bounds fall along the list: the pairs in reach are a prefix.
  kept.count = static_cast<std::size_t>(
      std::partition_point(ket.primitives.begin(), ket.primitives.end(),
                           [&](const PrimitivePair& Q) { return P.bound * Q.bound >= limit; }) -
      ket.primitives.begin());
  const Lanes p(P.p), scaled_prefactor(two_pi_to_five_halves * P.prefactor);
  const std::size_t end = (kept.count + lane_count - 1) / lane_count * lane_count;
  for (std::size_t q = 0; q < end; q += lane_count) {
    const auto [W, alpha] = weight_and_alpha(p, load_lanes<Lanes>(&columns.p[q]),
                                             scaled_prefactor * load_lanes<Lanes>(&columns.prefactor[q]));
    store_lanes(W, &kept.W[q]);
    store_lanes(alpha, &kept.alpha[q]);
  }
  for (std::size_t q = kept.count; q < end; ++q) kept.W[q] = 0.0;
}

// Both pairs on one centre, and on the same one: every PQ is 0.
bool same_centre(const ShellPair& bra, const ShellPair& ket) {
  return bra.one_centre && ket.one_centre && !bra.primitives.empty() && !ket.primitives.empty() &&
         bra.primitives.front().P == ket.primitives.front().P;
}

// The group's W R_tuv into r from its start, compiled once for each
// vector unit rather than into each road: the recursion's straight-line
// code is long.
template <class Lanes>
KALP_LANES_INLINE void compute_group(const HermiteCoulomb& R, const Lanes* start, Lanes* r) {
  R.compute(std::array<Lanes, 3>{start[0], start[1], start[2]}, start + 3, r);
}

[[gnu::noinline]] void hermite_coulomb_of(const HermiteCoulomb& R, const NarrowLanes* start, NarrowLanes* r) {
  compute_group(R, start, r);
}

#if KALP_HAS_AVX2_VARIANT
[[gnu::noinline, gnu::target("avx2")]] void hermite_coulomb_of(const HermiteCoulomb& R, const WideLanes* start,
                                                               WideLanes* r) {
  compute_group(R, start, r);
}
#endif

// The block's rows += E^P_t X[h_t][ket function] over the bra pair P's
// terms t [Helgaker et al., 9.9.33], each row four ket functions at a
// time: X by Hermite index, so that a row's values lie side by side.
template <class Lanes>
KALP_LANES_INLINE void add_bra_terms(const ShellPair& bra, std::size_t p, const std::vector<double>& X_by_index,
                                     std::size_t ket_functions, std::vector<double>& transferred) {
  const double* E = bra.values_of(p);
  for (std::size_t t = 0; t < bra.places.size(); ++t) {
    const HermitePlace& place = bra.places[t];
    double* row = &transferred[place.component * ket_functions];
    const double* x = &X_by_index[place.used * ket_functions];
    const Lanes factor(E[t]);
    std::size_t kc = 0;
    for (; kc + lane_count <= ket_functions; kc += lane_count)
      store_lanes(load_lanes<Lanes>(row + kc) + factor * load_lanes<Lanes>(x + kc), row + kc);
    for (; kc < ket_functions; ++kc) row[kc] += E[t] * x[kc];
  }
}

// What both roads share: the block over the transferred functions they
// fill, the recursion and its storage, where R_(h+k) lies, and the ket
// pairs kept against each bra pair.
template <class Lanes>
struct QuartetWork {
  QuartetWork(const ShellPair& bra, const ShellPair& ket, double screening_threshold)
      : bra(bra), ket(ket), screening_threshold(screening_threshold), ket_functions(ket.transferred()),
        transferred(bra.transferred() * ket_functions, 0.0), R(bra.L + ket.L), r(new Lanes[R.size()]),
        stride(3 + R.start_count()), starts((ket.primitives.size() / lane_count + 1) * stride),
        shifts(ket_shifts(bra, ket)), columns(ket_columns(ket)), kept(columns),
        bra_pairs(bra_pairs_in_reach(bra, ket, screening_threshold)), at_zero(same_centre(bra, ket)) {}

  // The ket pairs kept against the bra's pair p and their groups' starts;
  // false when there are none.
  KALP_LANES_INLINE bool keep(std::size_t p) {
    keep_ket_pairs<Lanes>(bra.primitives[p], ket, columns, screening_threshold, kept);
    computed += static_cast<std::int64_t>(kept.count);
    if (kept.count == 0) return false;
    hermite_starts_of(R, bra.primitives[p], columns, kept, at_zero, stride, starts.data());
    return true;
  }
  // W R_tuv of the four kept pairs from `first`, in r.
  KALP_LANES_INLINE void hermite_coulomb(std::size_t first) {
    hermite_coulomb_of(R, &starts[first / lane_count * stride], r.get());
  }
  // Each of those pairs' Hermite coefficients; past the ket's last pair,
  // that pair's again, whose weight there is 0.
  KALP_LANES_INLINE std::array<const double*, lane_count> coefficients(std::size_t first) const {
    std::array<const double*, lane_count> E;
    for (std::size_t lane = 0; lane < lane_count; ++lane)
      E[lane] = ket.values_of(std::min(first + lane, ket.primitives.size() - 1));
    return E;
  }
  std::vector<double> finish() {
    count_primitive_quartets(computed);
    return std::move(transferred);
  }

  const ShellPair& bra;
  const ShellPair& ket;
  double screening_threshold;
  std::size_t ket_functions;
  std::vector<double> transferred;
  HermiteCoulomb R;
  std::unique_ptr<Lanes[]> r;  // left unset: only the places the recursion fills are read
  std::size_t stride;          // lanes of a group's start: PQ, then R^(n)_000
  std::vector<Lanes> starts;   // of the groups kept against one bra pair
  KetShifts shifts;
  KetColumns columns;
  KeptKets kept;
  std::size_t bra_pairs;
  bool at_zero;  // every PQ = 0
  std::int64_t computed = 0;
};

// The block (bra transferred function, ket transferred function). For each
// bra primitive pair P, the ket primitive pairs Q it is not screened
// against, four at a time in lanes, add their terms into
//   X[ket function][bra Hermite index] = sum_Q W sum_k (-1)^|k| E^Q_k R_(h+k),
// and P's own terms then turn X, its lanes summed, into the block.
template <class Lanes>
KALP_LANES_INLINE std::vector<double> general_ket_integrals(const ShellPair& bra, const ShellPair& ket,
                                                            double screening_threshold) {
  QuartetWork<Lanes> work(bra, ket, screening_threshold);
  const std::size_t bra_used = bra.used.size(), ket_places = ket.places.size();
  // Every group's coefficients with the signs of their Hermite indices,
  // four places at a time turned into lanes, once for all bra pairs.
  const std::size_t groups = work.columns.p.size() / lane_count;
  std::vector<Lanes> factors(groups * ket_places);
  for (std::size_t group = 0; group < groups; ++group) {
    const std::array<const double*, lane_count> E = work.coefficients(group * lane_count);
    Lanes* factor = &factors[group * ket_places];
    const auto sign = [&](std::size_t t) { return work.shifts.sign[ket.places[t].used]; };
    std::size_t t = 0;
    for (; t + lane_count <= ket_places; t += lane_count) {
      const std::array<Lanes, lane_count> by_place =
          transposed(std::array<Lanes, lane_count>{load_lanes<Lanes>(E[0] + t), load_lanes<Lanes>(E[1] + t),
                                                   load_lanes<Lanes>(E[2] + t), load_lanes<Lanes>(E[3] + t)});
      for (std::size_t i = 0; i < lane_count; ++i) factor[t + i] = sign(t + i) * by_place[i];
    }
    for (; t < ket_places; ++t) factor[t] = sign(t) * Lanes(E[0][t], E[1][t], E[2][t], E[3][t]);
  }
  std::vector<Lanes> X(work.ket_functions * bra_used);
  std::vector<double> X_by_index(X.size());
  const Lanes* r = work.r.get();
  for (std::size_t p = 0; p < work.bra_pairs; ++p) {
    if (!work.keep(p)) continue;
    std::fill(X.begin(), X.end(), Lanes(0.0));
    for (std::size_t first = 0; first < work.kept.count; first += lane_count) {
      work.hermite_coulomb(first);
      add_ket_terms(&factors[first / lane_count * ket_places], work.shifts, bra_used, X.data(),
                    [r](std::size_t) { return r; });
    }
    for (std::size_t kc = 0; kc < work.ket_functions; ++kc)
      for (std::size_t h = 0; h < bra_used; ++h)
        X_by_index[h * work.ket_functions + kc] = lane_sum(X[kc * bra_used + h]);
    add_bra_terms<Lanes>(bra, p, X_by_index, work.ket_functions, work.transferred);
  }
  return work.finish();
}

// The same block for a ket on one centre, whose coefficients are
// c_k (2q)^(-(L + |k|) / 2) with c the same for every pair: for each bra
// primitive pair P, the sums over Q of (2q)^(-(L + |k|) / 2) W R, one for
// each order |k| (of the parity of L), then the ket's terms added once.
// Every Q lies on the ket's centre, so all share P's PQ, and R is linear in
// its start: each sum is the recursion of the sum of the weighted starts,
// one recursion for P rather than one for each group of Q, the orders (at
// most four) in its lanes.
template <class Lanes>
KALP_LANES_INLINE std::vector<double> one_centre_ket_integrals(const ShellPair& bra, const ShellPair& ket,
                                                               double screening_threshold) {
  QuartetWork<Lanes> work(bra, ket, screening_threshold);
  const std::size_t width = cube_size;
  const std::size_t orders = static_cast<std::size_t>(ket.L / 2 + 1);
  const std::size_t start_count = work.R.start_count();
  std::vector<Lanes> weighted_starts(orders * start_count), start(work.stride);
  // Left unset: only the places of the R are filled, and read.
  const std::unique_ptr<double[]> summed_over_lanes(new double[orders * width]);
  std::vector<double> factors;
  for (const HermiteTerm& term : ket.one_centre_terms) factors.push_back(work.shifts.sign[term.used] * term.value);
  const auto sums_of_order = [&](std::size_t t) {
    const Monomial& k = ket.used[ket.places[t].used];
    return &summed_over_lanes[static_cast<std::size_t>((k[0] + k[1] + k[2]) / 2) * width];
  };
  const std::size_t bra_used = bra.used.size();
  std::vector<double> X(work.ket_functions * bra_used), X_by_index(X.size());
  for (std::size_t p = 0; p < work.bra_pairs; ++p) {
    if (!work.keep(p)) continue;
    std::fill(weighted_starts.begin(), weighted_starts.end(), Lanes(0.0));
    for (std::size_t first = 0; first < work.kept.count; first += lane_count) {
      const Lanes* group_start = &work.starts[first / lane_count * work.stride + 3];
      const Lanes step = Lanes(1.0) / (2.0 * load_lanes<Lanes>(&work.columns.p[first]));
      Lanes weight = integer_power(step, (ket.L + ket.L % 2) / 2);
      for (std::size_t order = 0; order < orders; ++order) {
        Lanes* sum = &weighted_starts[order * start_count];
        for (std::size_t n = 0; n < start_count; ++n) sum[n] += weight * group_start[n];
        weight *= step;
      }
    }
    for (std::size_t x = 0; x < 3; ++x) start[x] = work.starts[x];
    for (std::size_t n = 0; n < start_count; ++n) {
      Lanes by_order(0.0);
      for (std::size_t order = 0; order < orders; ++order)
        by_order.set(order, lane_sum(weighted_starts[order * start_count + n]));
      start[3 + n] = by_order;
    }
    hermite_coulomb_of(work.R, start.data(), work.r.get());
    for (std::size_t order = 0; order < orders; ++order)
      for (const std::uint16_t w : work.R.cube_places()) summed_over_lanes[order * width + w] = work.r[w][order];
    std::fill(X.begin(), X.end(), 0.0);
    add_ket_terms(factors.data(), work.shifts, bra_used, X.data(), sums_of_order);
    for (std::size_t kc = 0; kc < work.ket_functions; ++kc)
      for (std::size_t h = 0; h < bra_used; ++h) X_by_index[h * work.ket_functions + kc] = X[kc * bra_used + h];
    add_bra_terms<Lanes>(bra, p, X_by_index, work.ket_functions, work.transferred);
  }
  return work.finish();
}

// (ss|ss) = sum of W F_0(T) over the kept quartets, which is the start
// of the recursion of order 0.
template <class Lanes>
KALP_LANES_INLINE std::vector<double> ssss_integral(const ShellPair& bra, const ShellPair& ket,
                                                    double screening_threshold) {
  QuartetWork<Lanes> work(bra, ket, screening_threshold);
  Lanes sum(0.0);
  for (std::size_t p = 0; p < work.bra_pairs; ++p) {
    if (!work.keep(p)) continue;
    for (std::size_t first = 0; first < work.kept.count; first += lane_count)
      sum += work.starts[first / lane_count * work.stride + 3];
  }
  work.transferred[0] = lane_sum(sum);
  return work.finish();
}

template <class Lanes>
KALP_LANES_INLINE std::vector<double> transferred_integrals(const ShellPair& bra, const ShellPair& ket,
                                                            double screening_threshold) {
  if (bra.L + ket.L == 0) return ssss_integral<Lanes>(bra, ket, screening_threshold);
  return sums_ket_over_primitives(bra, ket) ? one_centre_ket_integrals<Lanes>(bra, ket, screening_threshold)
                                            : general_ket_integrals<Lanes>(bra, ket, screening_threshold);
}

// The same work compiled for either vector unit.
std::vector<double> transferred_integrals_sse2(const ShellPair& bra, const ShellPair& ket, double screening_threshold) {
  return transferred_integrals<NarrowLanes>(bra, ket, screening_threshold);
}

#if KALP_HAS_AVX2_VARIANT
[[gnu::target("avx2")]] std::vector<double> transferred_integrals_avx2(const ShellPair& bra, const ShellPair& ket,
                                                                       double screening_threshold) {
  return transferred_integrals<WideLanes>(bra, ket, screening_threshold);
}
#endif

std::vector<double> transferred_integrals_on(VectorUnit unit, const ShellPair& bra, const ShellPair& ket,
                                             double screening_threshold) {
#if KALP_HAS_AVX2_VARIANT
  if (unit == VectorUnit::avx2 && vector_unit_available(unit))
    return transferred_integrals_avx2(bra, ket, screening_threshold);
#endif
  (void)unit;
  return transferred_integrals_sse2(bra, ket, screening_threshold);
}

// The block over both pairs' component pairs from that over their
// transferred functions: the ket's recurrence along each row, then the
// bra's along each column.
std::vector<double> transfer_both(const ShellPair& bra, const ShellPair& ket, const std::vector<double>& transferred) {
  const std::size_t bra_functions = bra.transferred(), ket_functions = ket.transferred();
  std::vector<double> rows(bra_functions * ket.components), block(bra.components * ket.components), scratch;
  for (std::size_t e = 0; e < bra_functions; ++e)
    ket.transfer.apply(&transferred[e * ket_functions], 1, &rows[e * ket.components], 1, scratch);
  for (std::size_t kc = 0; kc < ket.components; ++kc)
    bra.transfer.apply(&rows[kc], ket.components, &block[kc], ket.components, scratch);
  return block;
}

}  // namespace

ShellQuartetBlock::ShellQuartetBlock(int l1, int l2, int l3, int l4)
    : l_{l1, l2, l3, l4}, width_{static_cast<std::size_t>(2 * l1 + 1), static_cast<std::size_t>(2 * l2 + 1),
                                 static_cast<std::size_t>(2 * l3 + 1), static_cast<std::size_t>(2 * l4 + 1)},
      values_(width_[0] * width_[1] * width_[2] * width_[3], 0.0) {}

ShellQuartetBlock shell_quartet_integrals(const ShellPair& bra, const ShellPair& ket, double screening_threshold,
                                          VectorUnit unit) {
  ShellQuartetBlock block(bra.la, bra.lb, ket.la, ket.lb);
  if (bra.L + ket.L == 0) {
    block(0, 0, 0, 0) = transferred_integrals_on(unit, bra, ket, screening_threshold)[0];
    return block;
  }
  // (ab|cd) = (cd|ab): the inner loop runs over the ket's terms, the
  // innermost over the bra's Hermite indices, so the side with more of
  // those goes first.
  const bool swapped = work_per_primitive_quartet(ket, bra) < work_per_primitive_quartet(bra, ket);
  const std::vector<double> computed =
      swapped ? transfer_both(ket, bra, transferred_integrals_on(unit, ket, bra, screening_threshold))
              : transfer_both(bra, ket, transferred_integrals_on(unit, bra, ket, screening_threshold));
  const auto cartesian = [&](std::size_t bc, std::size_t kc) {
    return swapped ? computed[kc * bra.components + bc] : computed[bc * ket.components + kc];
  };

  // Cartesian components to real harmonics: each element sums over the
  // four shells' Cartesian components at once, the harmonics' zero
  // coefficients skipped.
  const std::array<const HarmonicRows*, 4> rows{&harmonic_rows_of(bra.la), &harmonic_rows_of(bra.lb),
                                                &harmonic_rows_of(ket.la), &harmonic_rows_of(ket.lb)};
  const std::array<std::size_t, 4> n_cart{(*rows[0])[0].size(), (*rows[1])[0].size(), (*rows[2])[0].size(),
                                          (*rows[3])[0].size()};
  for (int m1 = -bra.la; m1 <= bra.la; ++m1)
    for (int m2 = -bra.lb; m2 <= bra.lb; ++m2)
      for (int m3 = -ket.la; m3 <= ket.la; ++m3)
        for (int m4 = -ket.lb; m4 <= ket.lb; ++m4) {
          const std::vector<double>& r1 = (*rows[0])[static_cast<std::size_t>(m1 + bra.la)];
          const std::vector<double>& r2 = (*rows[1])[static_cast<std::size_t>(m2 + bra.lb)];
          const std::vector<double>& r3 = (*rows[2])[static_cast<std::size_t>(m3 + ket.la)];
          const std::vector<double>& r4 = (*rows[3])[static_cast<std::size_t>(m4 + ket.lb)];
          double value = 0.0;
          for (std::size_t c1 = 0; c1 < n_cart[0]; ++c1) {
            if (r1[c1] == 0.0) continue;
            for (std::size_t c2 = 0; c2 < n_cart[1]; ++c2) {
              if (r2[c2] == 0.0) continue;
              const std::size_t bc = c1 * n_cart[1] + c2;
              for (std::size_t c3 = 0; c3 < n_cart[2]; ++c3) {
                if (r3[c3] == 0.0) continue;
                for (std::size_t c4 = 0; c4 < n_cart[3]; ++c4) {
                  if (r4[c4] == 0.0) continue;
                  value += r1[c1] * r2[c2] * r3[c3] * r4[c4] * cartesian(bc, c3 * n_cart[3] + c4);
                }
              }
            }
          }
          block(m1, m2, m3, m4) = value;
        }
  return block;
}

}  // namespace kalp
