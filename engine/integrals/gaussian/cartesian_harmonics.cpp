/*
 * Gives, for each angular code 0..15, its real harmonic as a list of weighted Cartesian monomials.
 * The table is built once, on the first call, and the code is checked before its row is handed out
 * as a read-only span.
 */
#include "engine/integrals/gaussian/cartesian_harmonics.h"

#include <cmath>
#include <vector>

#include "engine/integrals/angular_codes.h"

namespace kalp {
namespace {

// Row k belongs to angular code k. Row 0 is the constant, rows 1..3 are x, y and z, rows 4..8 are
// of degree 2 and rows 9..15 of degree 3. Zero terms are left out, so rows have one to three
// terms.
std::vector<std::vector<CartesianTerm>> build_rows() {
  const double d4 = std::sqrt(3.0) * 0.5;
  const double c9 = std::sqrt(0.11363636363636363);
  const double c11 = std::sqrt(0.5357142857142857);
  const double c13 = std::sqrt(0.06147540983606557);
  const double c15 = std::sqrt(0.05434782608695652);
  return {
      {{1.0, {0, 0, 0}}},
      {{1.0, {1, 0, 0}}},
      {{1.0, {0, 1, 0}}},
      {{1.0, {0, 0, 1}}},
      {{d4, {2, 0, 0}}, {-d4, {0, 2, 0}}},
      {{1.0, {1, 1, 0}}},
      {{1.0, {1, 0, 1}}},
      {{1.0, {0, 1, 1}}},
      {{-0.5, {2, 0, 0}}, {-0.5, {0, 2, 0}}, {1.0, {0, 0, 2}}},
      {{c9, {3, 0, 0}}, {-3.0 * c9, {1, 2, 0}}},
      {{3.0 * c9, {2, 1, 0}}, {-c9, {0, 3, 0}}},
      {{c11, {2, 0, 1}}, {-c11, {0, 2, 1}}},
      {{1.0, {1, 1, 1}}},
      {{-c13, {3, 0, 0}}, {-c13, {1, 2, 0}}, {4.0 * c13, {1, 0, 2}}},
      {{-c13, {2, 1, 0}}, {-c13, {0, 3, 0}}, {4.0 * c13, {0, 1, 2}}},
      {{-3.0 * c15, {2, 0, 1}}, {-3.0 * c15, {0, 2, 1}}, {2.0 * c15, {0, 0, 3}}},
  };
}

}  // namespace

std::span<const CartesianTerm> harmonic_to_cartesian(int angular_code) {
  // A function-local static is initialised once, even when several threads call at the same time.
  static const std::vector<std::vector<CartesianTerm>> rows = build_rows();
  // This call is made only for its check, and it comes before the index so that rows is never read
  // out of range.
  angular_l(angular_code);  // refuses a code outside 0..15
  return rows[static_cast<std::size_t>(angular_code)];
}

}  // namespace kalp
