#pragma once
// Two-electron integrals over molecular orbitals, (ia|jb) in chemists'
// notation: electron 1 in orbitals i and a, electron 2 in j and b, so
// (ia|jb) = <ij|ab>. They are transformed from the packed basis-function
// list one index at a time (the stepwise, quarter transformation), which
// costs about o n^4/2 + o v n^3/2 + o^2 v n^2 + o^2 v^2 n products for o
// orbitals in the i and j sets and v in the a and b sets, instead of n^4
// for every single molecular-orbital integral.
//
// Reference for the two notations: A. Szabo and N. S. Ostlund, Modern
// Quantum Chemistry (Dover, 1996), chapter 2.
#include <cstddef>
#include <vector>

#include "engine/common/matrix.h"

namespace kalp {

// Some orbitals of one coefficient matrix. Row r (from 0) holds the
// coefficients over the n basis functions of orbital orbital_numbers[r],
// numbered from 1 as in the coefficient matrix.
struct OrbitalSet {
  int basis_count = 0;
  std::vector<int> orbital_numbers;
  std::vector<double> coefficients;  // size() x basis_count, row by row

  int size() const { return static_cast<int>(orbital_numbers.size()); }
  const double* row(int r) const {
    return coefficients.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(basis_count);
  }
};

// The orbitals `orbital_numbers` (from 1) of coefficient matrix C, whose
// row m is orbital m (engine/common/matrix.h).
OrbitalSet select_orbitals(const SquareMatrix& C, const std::vector<int>& orbital_numbers);

// (ia|ls) for every i of one set, a of another and basis-function pair
// l <= s: the first electron transformed, the second not yet.
struct HalfTransformedIntegrals {
  int basis_count = 0;
  int i_count = 0;
  int a_count = 0;
  std::vector<double> values;  // [(i a_count + a) n(n+1)/2 + tri_index(l, s) - 1], i and a from 0
};

// (ia|jb) for every i, a, j, b of four sets, at positions from 0 within each
// set.
struct MoIntegralBlock {
  int i_count = 0;
  int a_count = 0;
  int j_count = 0;
  int b_count = 0;
  std::vector<double> values;

  double operator()(int i, int a, int j, int b) const {
    return values[((static_cast<std::size_t>(i) * static_cast<std::size_t>(a_count) + static_cast<std::size_t>(a)) *
                       static_cast<std::size_t>(j_count) +
                   static_cast<std::size_t>(j)) *
                      static_cast<std::size_t>(b_count) +
                  static_cast<std::size_t>(b)];
  }
};

// The two halves of the transformation, apart so that one first half can
// serve several second halves (the spin-orbital MP2 pairs the alpha
// orbitals of electron 1 with both spins of electron 2). `two_electron_list`
// holds (ij|kl) at two_electron_index(i, j, k, l) - 1 for the sets' n basis
// functions; every set must have the same n.
HalfTransformedIntegrals transform_first_electron(const std::vector<double>& two_electron_list,
                                                  const OrbitalSet& i_orbitals, const OrbitalSet& a_orbitals);
MoIntegralBlock transform_second_electron(const HalfTransformedIntegrals& half, const OrbitalSet& j_orbitals,
                                          const OrbitalSet& b_orbitals);

// (ia|jb) = sum over basis functions m, v, l, s of
// C(i, m) C(a, v) C(j, l) C(b, s) (mv|ls).
MoIntegralBlock mo_eri(const std::vector<double>& two_electron_list, const OrbitalSet& i_orbitals,
                       const OrbitalSet& a_orbitals, const OrbitalSet& j_orbitals, const OrbitalSet& b_orbitals);

}  // namespace kalp
