/*
 * Builds, once per shell pair, a table of recurrence steps that turns integrals over the
 * transferred functions (x - T)^e into integrals over every component pair. The constructor
 * numbers each (t, o) pair in a map as it adds it, level by level of o's order, so every step's
 * sources hold places placed before its target. apply fills those places in that order in the
 * caller's scratch, then reads out the component pairs.
 */
#include "engine/integrals/gaussian/horizontal_transfer.h"

#include <map>
#include <utility>

namespace kalp {

std::vector<Monomial> cartesian_monomials(int l) {
  std::vector<Monomial> monomials;
  for (int px = l; px >= 0; --px)
    for (int py = l - px; py >= 0; --py) monomials.push_back({px, py, l - px - py});
  return monomials;
}

HorizontalTransfer::HorizontalTransfer(int la, int lb, const std::array<double, 3>& A, const std::array<double, 3>& B,
                                       bool one_centre)
    : one_centre_(one_centre) {
  const bool on_a = la >= lb;
  const int lt = on_a ? la : lb, lo = on_a ? lb : la;
  const std::array<double, 3>& T = on_a ? A : B;
  const std::array<double, 3>& O = on_a ? B : A;
  for (std::size_t x = 0; x < 3; ++x) TO_[x] = T[x] - O[x];

  // Every (t, o) the recurrence passes through, o's order by level; level 0
  // is (e, 0), the transferred functions.
  std::map<std::pair<Monomial, Monomial>, std::uint16_t> place;
  const auto add = [&](const Monomial& t, const Monomial& o) {
    place.emplace(std::pair{t, o}, static_cast<std::uint16_t>(place.size()));
  };
  // For la = lb = 1 this takes orders 1 and 2, 3 + 6 = 9 functions, or only the 6 of order 2 on
  // one centre.
  for (int e = one_centre ? lt + lo : lt; e <= lt + lo; ++e)
    for (const Monomial& t : cartesian_monomials(e)) {
      transferred_.push_back(t);
      add(t, {0, 0, 0});
    }
  for (int level = 1; level <= lo; ++level)
    for (int e = one_centre ? lt + lo - level : lt; e <= lt + lo - level; ++e)
      for (const Monomial& t : cartesian_monomials(e))
        for (const Monomial& o : cartesian_monomials(level)) {
          // The first axis with a power in o is the one lowered; (t + 1_i, lower) was placed one
          // level before, where t's order reaches one higher.
          const std::size_t axis = o[0] > 0 ? 0 : o[1] > 0 ? 1 : 2;
          Monomial lower = o, raised = t;
          --lower[axis];
          ++raised[axis];
          add(t, o);
          // On one centre (t, lower) is never needed: its factor is 0.
          steps_.push_back({place.at({t, o}), place.at({raised, lower}),
                            one_centre ? std::uint16_t{0} : place.at({t, lower}), static_cast<std::uint8_t>(axis)});
        }
  // With la = lb = 1 on two centres: 9 transferred plus 9 steps, 18 places.
  size_ = place.size();
  for (const Monomial& ma : cartesian_monomials(la))
    for (const Monomial& mb : cartesian_monomials(lb))
      component_.push_back(on_a ? place.at({ma, mb}) : place.at({mb, ma}));
}

void HorizontalTransfer::apply(const double* in, std::size_t in_stride, double* out, std::size_t out_stride,
                               std::vector<double>& scratch) const {
  scratch.resize(size_);
  for (std::size_t e = 0; e < transferred_.size(); ++e) scratch[e] = in[e * in_stride];
  if (one_centre_) {
    // Steps go in construction order, so each source is filled before it is read.
    for (const Step& step : steps_) scratch[step.target] = scratch[step.raised];
  } else {
    for (const Step& step : steps_) scratch[step.target] = scratch[step.raised] + TO_[step.axis] * scratch[step.same];
  }
  for (std::size_t c = 0; c < component_.size(); ++c) out[c * out_stride] = scratch[component_[c]];
}

}  // namespace kalp
