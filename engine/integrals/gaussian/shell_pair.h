#pragma once
// What the two-electron integrals need of two shells of contracted
// Gaussians, worked out once for every shell quartet the pair takes part
// in: each primitive pair's exponent sum p, product centre P, prefactor
// c_a c_b exp(-alpha beta |AB|^2 / p) and Hermite coefficients E
// [McMurchie and Davidson, J. Comput. Phys. 26 (1978) 218; Helgaker,
// Jorgensen and Olsen, Molecular Electronic-Structure Theory, 9.5], those
// of the functions the horizontal recurrence starts from
// (horizontal_transfer.h).
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/integrals/gaussian/gaussian_basis.h"
#include "engine/integrals/gaussian/horizontal_transfer.h"

namespace kalp {

struct GaussianShell {
  int l;  // 0 to 3
  std::array<double, 3> centre;
  std::vector<GaussianPrimitive> primitives;
};

// 2 pi^(5/2), the factor of every primitive quartet's prefactor
// 2 pi^(5/2) K_ab K_cd / (p q sqrt(p + q)).
inline constexpr double two_pi_to_five_halves = 34.986836655249725;

struct PrimitivePair {
  double p;
  std::array<double, 3> P;
  double prefactor;
  // What the screening reads: the product of two pairs' bounds bounds what
  // their primitive quartet adds to every component of the block
  // (schwarz_bound.h).
  double bound;
};

// One Hermite coefficient E_tuv of a transferred function of one primitive
// pair, (x - T)^e exp(...) = K sum E_tuv Lambda_tuv, the Hermite index
// given by its place in ShellPair::used.
struct HermiteTerm {
  std::uint16_t component;  // the transferred function
  std::uint16_t used;
  double value;
};

// Where a term lies: its transferred function and Hermite index.
struct HermitePlace {
  std::uint16_t component;
  std::uint16_t used;
};

struct ShellPair {
  int la, lb;
  int L;                   // la + lb
  std::size_t components;  // Cartesian component pairs
  HorizontalTransfer transfer;
  std::vector<PrimitivePair> primitives;  // largest bound first
  std::vector<Monomial> used;             // the Hermite indices with a term in some primitive pair
  // Every primitive pair's coefficients on one pattern, so that several
  // pairs go through the same terms side by side: the places where some
  // pair has a coefficient other than 0 (on one centre about half of them
  // along each axis are 0 in all), by transferred function, then Hermite
  // index; pair k's coefficient at place t is values[k * places.size() + t].
  std::vector<HermitePlace> places;
  std::vector<double> values;
  // Both shells on one centre: P = A for every primitive pair and
  // E_tuv = c_tuv (2p)^(-(L + t + u + v) / 2), the c the same for all of
  // them. These are the c at the places, in their order.
  bool one_centre;
  std::vector<HermiteTerm> one_centre_terms;

  std::size_t transferred() const { return transfer.transferred().size(); }
  const double* values_of(std::size_t primitive) const { return values.data() + primitive * places.size(); }
};

// The bound of the primitive pair of two primitives of the shells.
using PrimitivePairBound = std::function<double(const GaussianPrimitive&, const GaussianPrimitive&)>;

// The pair with its primitive pairs' bounds from `bound`; the screening's
// pairs come from screened_shell_pair (schwarz_bound.h).
ShellPair make_shell_pair(const GaussianShell& a, const GaussianShell& b, const PrimitivePairBound& bound);

}  // namespace kalp
