#pragma once
// The horizontal recurrence of Head-Gordon and Pople [J. Chem. Phys. 89
// (1988) 5777, eq. 18], which moves angular momentum from one centre of a
// shell pair to the other after contraction: with T the centre of the shell
// of higher l and O the other's,
//
//   (t, o + 1_i) = (t + 1_i, o) + (T_i - O_i) (t, o),
//
// from (x - O) = (x - T) + (T - O), the exponents untouched. A pair's
// integrals then need only those of the functions (x - T)^e times both
// exponentials, |e| from l_T to l_T + l_O (only the highest on one centre,
// where T - O = 0), and their primitive work shrinks with that set.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalp {

using Monomial = std::array<int, 3>;  // powers of x, y, z

// x^l, x^(l-1) y, ..., z^l: px from l down, then py from l - px down.
std::vector<Monomial> cartesian_monomials(int l);

class HorizontalTransfer {
 public:
  // For the shells a and b: T is a's centre when la >= lb.
  HorizontalTransfer(int la, int lb, const std::array<double, 3>& A, const std::array<double, 3>& B, bool one_centre);

  // The functions (x - T)^e the integrals are computed over, by order, then
  // as cartesian_monomials.
  const std::vector<Monomial>& transferred() const { return transferred_; }

  // The integrals over the component pairs (a's component major, as
  // cartesian_monomials) from those over the transferred functions:
  // `in` holds transferred().size() values `in_stride` apart, `out`
  // receives the pairs' values `out_stride` apart; `scratch` is the
  // caller's, so that threads can share the transfer.
  void apply(const double* in, std::size_t in_stride, double* out, std::size_t out_stride,
             std::vector<double>& scratch) const;

 private:
  struct Step {
    std::uint16_t target, raised, same;  // (t, o + 1_i), (t + 1_i, o), (t, o)
    std::uint8_t axis;
  };
  std::vector<Monomial> transferred_;
  std::array<double, 3> TO_;
  bool one_centre_;
  std::vector<Step> steps_;
  std::size_t size_;                      // values held during a transfer
  std::vector<std::uint16_t> component_;  // where each component pair ends
};

}  // namespace kalp
