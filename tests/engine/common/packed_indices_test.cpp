/*
 * Checks the 1-based packed numbering of symmetric pairs and of two-electron integrals. tri_index
 * folds a pair given in either order into one serial, tri_index_inverse and
 * split_two_electron_index take serials apart again, and the size functions give the last serial
 * for n functions; the factorial helpers are checked at the end.
 */
#include "engine/common/packed_indices.h"

#include <gtest/gtest.h>

namespace kalp {
namespace {

// Pairs are numbered row by row of the lower triangle: (3,1) follows the three pairs of rows 1 and
// 2, giving 3·2/2 + 1 = 4.
TEST(PackedIndices, TriIndexIsSymmetricRowByRow) {
  EXPECT_EQ(tri_index(1, 1), 1);
  EXPECT_EQ(tri_index(2, 1), 2);
  EXPECT_EQ(tri_index(1, 2), 2);
  EXPECT_EQ(tri_index(2, 2), 3);
  EXPECT_EQ(tri_index(3, 1), 4);
}

TEST(PackedIndices, TriIndexInverseGivesMinorThenMajor) {
  struct Row {
    PackedIndex p, minor, major;
  };
  for (const Row row : {Row{1, 1, 1}, Row{2, 1, 2}, Row{3, 2, 2}, Row{4, 1, 3}, Row{6, 3, 3}}) {
    const IndexPair pair = tri_index_inverse(row.p);
    EXPECT_EQ(pair.minor, row.minor) << "p = " << row.p;
    EXPECT_EQ(pair.major, row.major) << "p = " << row.p;
  }
}

// Positions up to 200000 reach row 632, as 632·633/2 = 200028.
TEST(PackedIndices, TriIndexInverseRoundTripsEveryPositionUpToLargeMatrices) {
  for (PackedIndex p = 1; p <= 200000; ++p) {
    const IndexPair pair = tri_index_inverse(p);
    ASSERT_LE(pair.minor, pair.major);
    ASSERT_EQ(tri_index(pair.minor, pair.major), p);
  }
}

// Each pair is folded by tri_index and then the two pair serials are folded again: (1,2,1,1) gives
// pairs 2 and 1, and tri_index(2,1) = 2.
TEST(PackedIndices, TwoElectronIndexTakesPairsInAnyOrder) {
  EXPECT_EQ(two_electron_index(1, 2, 1, 1), 2);
  EXPECT_EQ(two_electron_index(2, 1, 1, 1), 2);
  EXPECT_EQ(two_electron_index(1, 1, 2, 1), 2);
  EXPECT_EQ(two_electron_index(3, 2, 4, 1), two_electron_index(1, 4, 2, 3));
}

TEST(PackedIndices, SplitTwoElectronIndexInvertsTheSerial) {
  struct Row {
    PackedIndex p;
    IndexQuartet expected;
  };
  // p = 3 is pair serial 2 taken with itself, so it splits into (1,2) twice.
  for (const Row row : {Row{1, {1, 1, 1, 1}}, Row{2, {1, 1, 1, 2}}, Row{3, {1, 2, 1, 2}}}) {
    const IndexQuartet q = split_two_electron_index(row.p);
    EXPECT_EQ(q.a, row.expected.a);
    EXPECT_EQ(q.b, row.expected.b);
    EXPECT_EQ(q.c, row.expected.c);
    EXPECT_EQ(q.d, row.expected.d);
    EXPECT_EQ(two_electron_index(q.a, q.b, q.c, q.d), row.p);
  }
}

// The 32-bit forms overflow from 304 functions on; the serials stay exact.
TEST(PackedIndices, SerialsBeyondThirtyTwoBitsStayExact) {
  EXPECT_EQ(two_electron_size(100), 12753775);
  EXPECT_EQ(two_electron_size(304), 1074647980);  // n(n+1)(n²+n+2)/8 overflows 32 bits here
  const PackedIndex n = 500;
  // For 500 functions there are 125250 pairs and 125250·125251/2 = 7843843875 integrals, above
  // 2^32.
  const PackedIndex last = two_electron_index(n, n, n, n);
  EXPECT_EQ(last, two_electron_size(n));
  EXPECT_GT(last, PackedIndex{1} << 32);
  const IndexQuartet q = split_two_electron_index(last - 1);
  EXPECT_EQ(two_electron_index(q.a, q.b, q.c, q.d), last - 1);
  EXPECT_EQ(q.d, n);
}

TEST(PackedIndices, DerivedLengthsOfSmallBases) {
  struct Row {
    PackedIndex n, pairs, integrals;
  };
  // The integral count is the packed size of the packed size: 5 functions give 15 pairs and
  // 15·16/2 = 120.
  for (const Row row : {Row{1, 1, 1}, Row{2, 3, 6}, Row{5, 15, 120}, Row{100, 5050, 12753775}}) {
    EXPECT_EQ(packed_size(row.n), row.pairs);
    EXPECT_EQ(two_electron_size(row.n), row.integrals);
  }
}

// Negative arguments give 1, an even argument gives the product of the odd numbers below it, and
// 13! is the first factorial beyond 32 bits.
TEST(Factorials, RealIntegerAndOddDouble) {
  EXPECT_EQ(factorial_real(0), 1.0);
  EXPECT_EQ(factorial_real(5), 120.0);
  EXPECT_EQ(factorial_real(-3), 1.0);
  EXPECT_EQ(odd_double_factorial_real(5), 15.0);
  EXPECT_EQ(odd_double_factorial_real(6), 15.0);
  EXPECT_EQ(odd_double_factorial_real(1), 1.0);
  EXPECT_EQ(odd_double_factorial_real(0), 1.0);
  EXPECT_EQ(factorial_int(12), 479001600);
  EXPECT_EQ(factorial_int(13), 6227020800LL);
  EXPECT_EQ(factorial_int(20), 2432902008176640000LL);
}

}  // namespace
}  // namespace kalp
