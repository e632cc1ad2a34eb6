#include "engine/integrals/gaussian/hermite_coulomb.h"

namespace kalp {

HermiteCoulomb::HermiteCoulomb(int L) : L_(L) {
  // R^(n) is needed up to order L - n only.
  std::size_t size = cube_size;
  start_.push_back(0);
  for (int n = 1; n <= L; ++n) {
    start_.push_back(size);
    size += hermite_count(L - n);
  }
  if (L > hermite_steps::longest_straight_line_order) {
    start_[0] = size;
    size += hermite_count(L);
  }
  size_ = size;
}

}  // namespace kalp
