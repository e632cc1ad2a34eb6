/*
 * Maps an angular code to its l and m through a fixed sixteen-entry table, in the header's order.
 * A code outside the table ends the run with FatalStop.
 */
#include "engine/integrals/angular_codes.h"

#include <array>

#include "engine/common/errors.h"

namespace kalp {
namespace {

struct AngularMomentum {
  int l;
  int m;
};

constexpr std::array<AngularMomentum, angular_code_count> angular_table{{
    {0, 0},
    {1, +1},
    {1, -1},
    {1, 0},
    {2, +2},
    {2, -2},
    {2, +1},
    {2, -1},
    {2, 0},
    {3, +3},
    {3, -3},
    {3, +2},
    {3, -2},
    {3, +1},
    {3, -1},
    {3, 0},
}};

const AngularMomentum& angular_momentum(int angular_code) {
  // Both ends are checked before the size_t cast; a negative code would otherwise wrap to a huge
  // index.
  if (angular_code < 0 || angular_code >= angular_code_count) throw FatalStop(" PARTE ANGULAR NO PREVISTA");
  return angular_table[static_cast<std::size_t>(angular_code)];
}

}  // namespace

int angular_l(int angular_code) { return angular_momentum(angular_code).l; }
int angular_m(int angular_code) { return angular_momentum(angular_code).m; }

}  // namespace kalp
