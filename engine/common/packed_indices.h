#pragma once
// Index arithmetic of packed symmetric matrices and of the packed list of
// unique two-electron integrals, and the factorials the integrals need.
//
// Indices start at 1. Element (i, j) of a packed symmetric matrix lies at
// tri_index(i, j) = M(M-1)/2 + m with M = max(i, j), m = min(i, j); integral
// (ij|kl) lies at tri_index(tri_index(i, j), tri_index(k, l)), its serial.
// Positions are 64-bit: with 304 functions or more, the serials of the
// two-electron list no longer fit 32 bits.
#include <cstdint>

namespace kalp {

using PackedIndex = std::int64_t;

constexpr PackedIndex tri_index(PackedIndex i, PackedIndex j) {
  const PackedIndex major = i > j ? i : j;
  const PackedIndex minor = i > j ? j : i;
  return major * (major - 1) / 2 + minor;
}

constexpr PackedIndex two_electron_index(PackedIndex i, PackedIndex j, PackedIndex k, PackedIndex l) {
  return tri_index(tri_index(i, j), tri_index(k, l));
}

// Number of elements of a packed n x n matrix, and of the two-electron list.
constexpr PackedIndex packed_size(PackedIndex n) { return n * (n + 1) / 2; }
constexpr PackedIndex two_electron_size(PackedIndex n) { return packed_size(packed_size(n)); }

struct IndexPair {
  PackedIndex minor;
  PackedIndex major;
};

struct IndexQuartet {
  PackedIndex a, b, c, d;  // a <= b, c <= d, tri_index(a, b) <= tri_index(c, d)
};

// Inverse of tri_index for p >= 1: minor <= major with tri_index = p.
IndexPair tri_index_inverse(PackedIndex p);

// Inverse of two_electron_index for p >= 1: the pair with the smaller pair
// index first, each pair with its smaller function index first.
IndexQuartet split_two_electron_index(PackedIndex p);

// n! in floating point, factors multiplied in increasing order; 1 for n <= 0.
double factorial_real(int n);

// n! / (r! (n-r)!) from factorial_real, for 0 <= r <= n.
double binomial_real(int n, int r);

// 1 x 3 x ... x (2k-1) with k = (n+1)/2: n!! for odd n, (n-1)!! for even n;
// 1 for n <= 0.
double odd_double_factorial_real(int n);

// n! exact in 64 bits, for n up to 20; 1 for n <= 0.
std::int64_t factorial_int(int n);

}  // namespace kalp
