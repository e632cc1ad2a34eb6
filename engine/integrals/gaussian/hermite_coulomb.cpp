#include "engine/integrals/gaussian/hermite_coulomb.h"

namespace kalp {

HermiteCoulomb::HermiteCoulomb(int L) : L_(L) {
  // R^(n) is needed up to order L - n only.
  std::size_t size = 0;
  for (int n = 0; n <= L; ++n) {
    start_.push_back(size);
    size += hermite_count(L - n);
  }
  size_ = size;
}

}  // namespace kalp
