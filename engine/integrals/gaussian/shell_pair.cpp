/*
 * Builds a ShellPair from two shells. For each primitive pair it computes p, P, the prefactor, the
 * bound and the Hermite coefficients of each transferred function, as products of three per-axis
 * HermiteAxis tables about T. It then sorts the pairs by falling bound and keeps only the Hermite
 * indices and places where some pair has a coefficient other than 0. All pairs' coefficients are
 * packed on that one pattern, and on one centre the common c is taken last from the packed values.
 */
#include "engine/integrals/gaussian/shell_pair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace kalp {
namespace {

// E^i_t of (x - T)^i along one axis for i <= l, PT = P - T
// [Helgaker et al., 9.5.6, with the other shell's power 0].
class HermiteAxis {
 public:
  HermiteAxis(int l, double p, double PT) : width_(l + 2), e_(static_cast<std::size_t>((l + 1) * width_), 0.0) {
    const double half_over_p = 0.5 / p;
    at(0, 0) = 1.0;
    // E^(i+1)_t = E^i_(t-1) / (2p) + PT E^i_t + (t + 1) E^i_(t+1), where get reads 0 above the
    // diagonal. For l = 1 this gives E^1_0 = PT and E^1_1 = 1 / (2p).
    for (int i = 0; i < l; ++i)
      for (int t = 0; t <= i + 1; ++t)
        at(i + 1, t) = (t > 0 ? half_over_p * get(i, t - 1) : 0.0) + PT * get(i, t) + (t + 1) * get(i, t + 1);
  }
  double get(int i, int t) const { return t > i ? 0.0 : e_[index(i, t)]; }

 private:
  double& at(int i, int t) { return e_[index(i, t)]; }
  std::size_t index(int i, int t) const { return static_cast<std::size_t>(i * width_ + t); }
  int width_;
  std::vector<double> e_;
};

// The c of the first primitive pair; the others' coefficients follow the
// same pattern (the zeros of E do not depend on p on one centre).
void one_centre_coefficients(ShellPair& pair) {
  // Reads the first pair's packed values, so the pair needs at least one primitive pair and values
  // must already be filled. With PT = 0 each axis's E^i_t is 0 unless i + t is even: for l = 2,
  // E^2_0 = 1/(2p) and E^2_2 = 1/(2p)^2, both 1 once scaled.
  const double two_p = 2.0 * pair.primitives.front().p;
  const double* values = pair.values_of(0);
  for (std::size_t t = 0; t < pair.places.size(); ++t) {
    const HermitePlace& place = pair.places[t];
    const Monomial& h = pair.used[place.used];
    pair.one_centre_terms.push_back(
        {place.component, place.used, values[t] * std::pow(two_p, (pair.L + h[0] + h[1] + h[2]) / 2)});
  }
}

}  // namespace

ShellPair make_shell_pair(const GaussianShell& a, const GaussianShell& b, const PrimitivePairBound& bound) {
  const bool one_centre = a.centre == b.centre;
  ShellPair pair{.la = a.l,
                 .lb = b.l,
                 .L = a.l + b.l,
                 .components = cartesian_monomials(a.l).size() * cartesian_monomials(b.l).size(),
                 .transfer = HorizontalTransfer(a.l, b.l, a.centre, b.centre, one_centre),
                 .one_centre = one_centre};
  // The transferred functions sit on T, the centre of the shell of higher l.
  const GaussianShell& T = a.l >= b.l ? a : b;
  const std::vector<Monomial>& transferred = pair.transfer.transferred();
  std::vector<Monomial> hermite;
  // Every Hermite index of order 0 to L, by order; its position in this list is the h used below.
  for (int N = 0; N <= pair.L; ++N)
    for (const Monomial& h : cartesian_monomials(N)) hermite.push_back(h);

  double AB2 = 0.0;
  for (std::size_t x = 0; x < 3; ++x) AB2 += (a.centre[x] - b.centre[x]) * (a.centre[x] - b.centre[x]);
  std::vector<PrimitivePair> primitives;
  std::vector<std::vector<double>> coefficients;  // [transferred function][Hermite index], dense
  for (const GaussianPrimitive& ga : a.primitives) {
    for (const GaussianPrimitive& gb : b.primitives) {
      PrimitivePair primitive;
      primitive.p = ga.exponent + gb.exponent;
      // On one centre P is that centre exactly: two such pairs on one atom
      // lie at PQ = 0 (shell_quartet.cpp).
      for (std::size_t x = 0; x < 3; ++x)
        primitive.P[x] =
            one_centre ? a.centre[x] : (ga.exponent * a.centre[x] + gb.exponent * b.centre[x]) / primitive.p;
      primitive.prefactor = ga.coefficient * gb.coefficient * std::exp(-ga.exponent * gb.exponent / primitive.p * AB2);
      primitive.bound = bound(ga, gb);
      const std::array<HermiteAxis, 3> axes{HermiteAxis(pair.L, primitive.p, primitive.P[0] - T.centre[0]),
                                            HermiteAxis(pair.L, primitive.p, primitive.P[1] - T.centre[1]),
                                            HermiteAxis(pair.L, primitive.p, primitive.P[2] - T.centre[2])};
      std::vector<double> E;
      E.reserve(transferred.size() * hermite.size());
      for (const Monomial& e : transferred)
        for (const Monomial& h : hermite)
          E.push_back(axes[0].get(e[0], h[0]) * axes[1].get(e[1], h[1]) * axes[2].get(e[2], h[2]));
      primitives.push_back(primitive);
      coefficients.push_back(std::move(E));
    }
  }

  std::vector<std::size_t> order(primitives.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // A stable sort, so equal bounds keep the a-major, b-minor order of the loops.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t x, std::size_t y) { return primitives[x].bound > primitives[y].bound; });
  constexpr std::uint16_t unused = 0xffff;
  std::vector<std::uint16_t> used_place(hermite.size(), unused);
  // Indices get their used positions in increasing h, the first time any pair has a coefficient
  // other than 0 for them. Exact zeros, such as those from PT = 0 on one centre, leave an index
  // out.
  for (std::size_t h = 0; h < hermite.size(); ++h)
    for (const std::vector<double>& E : coefficients)
      for (std::size_t component = 0; component < transferred.size(); ++component)
        if (used_place[h] == unused && E[component * hermite.size() + h] != 0.0) {
          used_place[h] = static_cast<std::uint16_t>(pair.used.size());
          pair.used.push_back(hermite[h]);
        }
  // place_of runs in each E's function-major order, so place t is the t-th (function, index) with
  // a coefficient in some pair.
  constexpr std::size_t no_place = SIZE_MAX;
  std::vector<std::size_t> place_of;  // by transferred function, then Hermite index
  for (std::size_t component = 0; component < transferred.size(); ++component)
    for (std::size_t h = 0; h < hermite.size(); ++h) {
      const bool any = std::any_of(coefficients.begin(), coefficients.end(), [&](const std::vector<double>& E) {
        return E[component * hermite.size() + h] != 0.0;
      });
      if (any) pair.places.push_back({static_cast<std::uint16_t>(component), used_place[h]});
      place_of.push_back(any ? pair.places.size() - 1 : no_place);
    }
  // Pushing each sorted pair's entries in that order lays values out as values_of reads them;
  // zeros are kept where another pair has a coefficient.
  for (const std::size_t k : order) {
    pair.primitives.push_back(primitives[k]);
    for (std::size_t c = 0; c < coefficients[k].size(); ++c)
      if (place_of[c] != no_place) pair.values.push_back(coefficients[k][c]);
  }
  if (pair.one_centre) one_centre_coefficients(pair);
  return pair;
}

}  // namespace kalp
