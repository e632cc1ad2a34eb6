/*
 * Inverts the packed triangle indexing and computes the factorials the integrals use; the
 * two-electron split inverts the outer index first, then each pair index.
 */
#include "engine/common/packed_indices.h"

#include <cmath>

namespace kalp {

IndexPair tri_index_inverse(PackedIndex p) {
  // major is the M with M(M-1)/2 < p <= M(M+1)/2. The square root gives a
  // first guess; integer steps make it exact whatever its rounding.
  auto major = static_cast<PackedIndex>(std::sqrt(2.0 * static_cast<double>(p)));
  if (major < 1) major = 1;
  while (major * (major + 1) / 2 < p) ++major;
  while (major > 1 && major * (major - 1) / 2 >= p) --major;
  // For p = 5 the guess 3 holds, as 3 < 5 <= 6, so minor is 5 - 3 = 2 and the pair is (2, 3).
  return {p - major * (major - 1) / 2, major};
}

IndexQuartet split_two_electron_index(PackedIndex p) {
  const IndexPair pairs = tri_index_inverse(p);
  const IndexPair first = tri_index_inverse(pairs.minor);
  const IndexPair second = tri_index_inverse(pairs.major);
  return {first.minor, first.major, second.minor, second.major};
}

double factorial_real(int n) {
  double product = 1.0;
  for (int factor = 2; factor <= n; ++factor) product *= factor;
  return product;
}

double binomial_real(int n, int r) { return factorial_real(n) / (factorial_real(r) * factorial_real(n - r)); }

double odd_double_factorial_real(int n) {
  double product = 1.0;
  // An odd n and the even n above it share a count: n = 5 or 6 both give 1 x 3 x 5.
  const int count = (n + 1) / 2;
  for (int k = 1; k <= count; ++k) product *= 2 * k - 1;
  return product;
}

std::int64_t factorial_int(int n) {
  std::int64_t product = 1;
  for (int factor = 2; factor <= n; ++factor) product *= factor;
  return product;
}

}  // namespace kalp
