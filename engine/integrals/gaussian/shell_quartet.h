#pragma once
// Two-electron integrals over four shells of contracted Gaussians, every
// real-harmonic component at once:
//
//   (ab|cd) = integral phi_a(1) phi_b(1) phi_c(2) phi_d(2) / r12,
//
// phi the real part (m > 0, m = 0) or imaginary part (m < 0) of the solid
// harmonic r^l P_l^|m| e^(i |m| phi) (solid_harmonics.h) about the shell's
// centre times sum_k coefficient_k exp(-exponent_k r^2), primitives not
// normalised one by one. The Cartesian integrals come from the
// McMurchie-Davidson scheme: the Hermite coefficients of each primitive
// pair (shell_pair.h) and the Coulomb integrals of two Hermite Gaussians
// (hermite_coulomb.h) [Helgaker, Jorgensen and Olsen, Molecular
// Electronic-Structure Theory, 9.9].
#include <array>
#include <vector>

#include "engine/integrals/gaussian/shell_pair.h"
#include "engine/integrals/gaussian/vector_unit.h"

namespace kalp {

// The components (m1, m2, m3, m4), each m from -l to l of its shell.
class ShellQuartetBlock {
 public:
  ShellQuartetBlock(int l1, int l2, int l3, int l4);
  double& operator()(int m1, int m2, int m3, int m4) { return values_[offset(m1, m2, m3, m4)]; }
  double operator()(int m1, int m2, int m3, int m4) const { return values_[offset(m1, m2, m3, m4)]; }

 private:
  std::size_t offset(int m1, int m2, int m3, int m4) const {
    return ((static_cast<std::size_t>(m1 + l_[0]) * width_[1] + static_cast<std::size_t>(m2 + l_[1])) * width_[2] +
            static_cast<std::size_t>(m3 + l_[2])) *
               width_[3] +
           static_cast<std::size_t>(m4 + l_[3]);
  }
  std::array<int, 4> l_;
  std::array<std::size_t, 4> width_;
  std::vector<double> values_;
};

// (ab|cd) for the bra pair (a, b) and the ket pair (c, d). Primitive
// quartets whose product of pair bounds lies below `screening_threshold`
// are skipped. Either vector unit gives the
// same block, bit for bit; one the processor lacks falls back to SSE2.
ShellQuartetBlock shell_quartet_integrals(const ShellPair& bra, const ShellPair& ket, double screening_threshold,
                                          VectorUnit unit = widest_vector_unit());

}  // namespace kalp
