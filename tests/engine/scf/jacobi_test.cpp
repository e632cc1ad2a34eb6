#include "engine/scf/jacobi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "tests/support/recording_console.h"

#include "tests/support/matrices.h"

namespace kalp {
namespace {

using test_support::square;

SquareMatrix random_symmetric(int n, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  SquareMatrix M(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) M(i, j) = M(j, i) = uniform(generator);
  return M;
}

// Small integers, so that many off-diagonal magnitudes are equal and the
// pivot search must break ties.
SquareMatrix random_integer_symmetric(int n, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_int_distribution<int> digit(-3, 3);
  SquareMatrix M(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) M(i, j) = M(j, i) = digit(generator);
  return M;
}

// Q diag(λ) Qᵀ with Q a product of three Householder reflections: a full
// symmetric matrix whose eigenvalues are known beforehand.
SquareMatrix with_eigenvalues(const std::vector<double>& eigenvalues, std::uint64_t seed) {
  const int n = static_cast<int>(eigenvalues.size());
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  SquareMatrix Q(n);
  for (int i = 1; i <= n; ++i) Q(i, i) = 1.0;
  for (int reflection = 0; reflection < 3; ++reflection) {
    std::vector<double> u(static_cast<std::size_t>(n));
    for (double& component : u) component = uniform(generator);
    const double norm2 = std::inner_product(u.begin(), u.end(), u.begin(), 0.0);
    SquareMatrix next(n);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        double sum = 0.0;
        for (int k = 1; k <= n; ++k) {
          const double h = (i == k ? 1.0 : 0.0) - 2.0 * u[i - 1] * u[k - 1] / norm2;
          sum += h * Q(k, j);
        }
        next(i, j) = sum;
      }
    Q = next;
  }
  SquareMatrix A(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double sum = 0.0;
      for (int k = 1; k <= n; ++k) sum += Q(i, k) * eigenvalues[k - 1] * Q(j, k);
      A(i, j) = sum;
    }
  return A;
}

// Largest |A v_i - λ_i v_i| over all columns, and largest |Vᵀ V - 1|.
struct EigenErrors {
  double residual = 0.0;
  double orthonormality = 0.0;
};

EigenErrors eigen_errors(const SquareMatrix& original, const SquareMatrix& diagonalised, const SquareMatrix& V) {
  const int n = original.dimension();
  EigenErrors errors;
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) {
      double Av = 0.0;
      for (int l = 1; l <= n; ++l) Av += original(k, l) * V(l, i);
      errors.residual = std::max(errors.residual, std::fabs(Av - diagonalised(i, i) * V(k, i)));
    }
    for (int j = 1; j <= n; ++j) {
      double dot = 0.0;
      for (int k = 1; k <= n; ++k) dot += V(k, i) * V(k, j);
      errors.orthonormality = std::max(errors.orthonormality, std::fabs(dot - (i == j ? 1.0 : 0.0)));
    }
  }
  return errors;
}

std::vector<double> diagonal(const SquareMatrix& A) {
  std::vector<double> values;
  for (int i = 1; i <= A.dimension(); ++i) values.push_back(A(i, i));
  return values;
}

struct KnownSystem {
  const char* name;
  std::vector<std::vector<double>> matrix;
  std::vector<double> eigenvalues;
  // Unit eigenvectors of the simple eigenvalues, up to sign (empty columns
  // are not checked: their eigenvalue is degenerate).
  std::vector<std::vector<double>> eigenvectors;
};

// Closed forms: [[1, 1/2], [1/2, 1]] has 1 ± 1/2 on (1, ∓1)/√2; the second
// difference matrix tridiag(-1, 2, -1) of order 3 has 2 - 2 cos(kπ/4) on
// sin(jkπ/4); 1 + J (J all ones) has 1, 1 and 4, the last on (1, 1, 1)/√3.
const std::vector<KnownSystem> known_systems = {
    {"TwoByTwo",
     {{1, 0.5}, {0.5, 1}},
     {0.5, 1.5},
     {{1 / std::sqrt(2.0), -1 / std::sqrt(2.0)}, {1 / std::sqrt(2.0), 1 / std::sqrt(2.0)}}},
    {"SecondDifference",
     {{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}},
     {2 - std::sqrt(2.0), 2, 2 + std::sqrt(2.0)},
     {{0.5, std::sqrt(0.5), 0.5}, {std::sqrt(0.5), 0, -std::sqrt(0.5)}, {0.5, -std::sqrt(0.5), 0.5}}},
    {"DegeneratePair",
     {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}},
     {1, 1, 4},
     {{}, {}, {1 / std::sqrt(3.0), 1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}}},
    {"SingleElement", {{7}}, {7}, {{1}}},
};

TEST(JacobiDiagonalise, FindsKnownEigenSystems) {
  // A few rotations, each exact to a few units in the last place of values
  // of order 1.
  constexpr double tolerance = 1e-14;
  for (const KnownSystem& system : known_systems) {
    SCOPED_TRACE(system.name);
    const SquareMatrix original = square(system.matrix);
    SquareMatrix A = original;
    SquareMatrix V;
    test_support::RecordingSink console;
    const JacobiResult result = jacobi_diagonalise(A, V, console);
    EXPECT_TRUE(result.converged);
    EXPECT_TRUE(console.lines.empty());
    ASSERT_EQ(V.dimension(), original.dimension());
    for (int i = 1; i <= A.dimension(); ++i) {
      EXPECT_NEAR(A(i, i), system.eigenvalues[i - 1], tolerance) << "eigenvalue " << i;
      const std::vector<double>& expected = system.eigenvectors[i - 1];
      if (expected.empty()) continue;
      const double sign = V(1, i) * expected[0] < 0 ? -1.0 : 1.0;
      for (int k = 1; k <= A.dimension(); ++k)
        EXPECT_NEAR(sign * V(k, i), expected[k - 1], tolerance) << "vector " << i;
    }
    const EigenErrors errors = eigen_errors(original, A, V);
    EXPECT_LT(errors.residual, tolerance);
    EXPECT_LT(errors.orthonormality, tolerance);
  }
}

// Equal diagonal elements: c2 = 0, the rotation is by 45 degrees and the
// two eigenvalues m ± r are exact.
TEST(JacobiDiagonalise, EqualDiagonalRotatesByFortyFiveDegrees) {
  SquareMatrix A = square({{1, 0.5}, {0.5, 1}});
  SquareMatrix V;
  test_support::RecordingSink console;
  const JacobiResult result = jacobi_diagonalise(A, V, console);
  EXPECT_EQ(result.rotation_counter, 2);
  EXPECT_EQ(A(1, 1), 0.5);
  EXPECT_EQ(A(2, 2), 1.5);
  EXPECT_EQ(A(1, 2), 0.0);
  EXPECT_EQ(A(2, 1), 0.0);
  // c = sqrt(1/2) and s = (1/2) / c: equal up to that one rounding.
  EXPECT_EQ(V(1, 1), std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(V(2, 1), -std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(V(1, 2), std::sqrt(0.5));
  EXPECT_EQ(V(2, 2), std::sqrt(0.5));
}

TEST(JacobiDiagonalise, DiagonalMatrixIsOnlySorted) {
  struct Case {
    const char* name;
    std::vector<double> diagonal;
    std::vector<double> sorted;
    std::vector<int> source_column;  // V is the identity with its columns in this order
  };
  const std::vector<Case> cases = {
      {"Distinct", {3, 1, 2}, {1, 2, 3}, {2, 3, 1}},
      {"EqualOnesKeepTheirOrder", {2, 2, 1}, {1, 2, 2}, {3, 1, 2}},
      {"AlreadyAscending", {-1, 0, 5}, {-1, 0, 5}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int n = static_cast<int>(c.diagonal.size());
    SquareMatrix A(n);
    for (int i = 1; i <= n; ++i) A(i, i) = c.diagonal[i - 1];
    SquareMatrix V;
    test_support::RecordingSink console;
    const JacobiResult result = jacobi_diagonalise(A, V, console);
    EXPECT_TRUE(result.converged);
    EXPECT_EQ(result.rotation_counter, 1);
    EXPECT_EQ(diagonal(A), c.sorted);
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= n; ++k) EXPECT_EQ(V(k, i), k == c.source_column[i - 1] ? 1.0 : 0.0) << k << "," << i;
  }
}

TEST(JacobiDiagonalise, EmptyMatrixConvergesSilently) {
  SquareMatrix A(0);
  SquareMatrix V(3);
  test_support::RecordingSink console;
  const JacobiResult result = jacobi_diagonalise(A, V, console);
  EXPECT_TRUE(result.converged);
  EXPECT_EQ(V.dimension(), 0);
  EXPECT_TRUE(console.lines.empty());
}

// Full random matrices built with known eigenvalues (two of them equal).
TEST(JacobiDiagonalise, RecoversPrescribedEigenvaluesOfFullMatrices) {
  for (const int n : {6, 40}) {
    SCOPED_TRACE(n);
    std::vector<double> eigenvalues;
    for (int i = 0; i < n; ++i) eigenvalues.push_back((i * 7 % n - n / 2) * 0.25);  // shuffled quarters
    eigenvalues[1] = eigenvalues[0];
    const SquareMatrix original = with_eigenvalues(eigenvalues, 17 + static_cast<std::uint64_t>(n));
    SquareMatrix A = original;
    SquareMatrix V;
    test_support::RecordingSink console;
    ASSERT_TRUE(jacobi_diagonalise(A, V, console).converged);
    std::sort(eigenvalues.begin(), eigenvalues.end());
    // Eigenvalues up to n/4 in size; some thousand rotations of a few ulp each
    // accumulate to about 1e-14, the building of the matrix adds as much.
    constexpr double tolerance = 1e-12;
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(A(i, i), eigenvalues[i - 1], tolerance) << i;
    const EigenErrors errors = eigen_errors(original, A, V);
    EXPECT_LT(errors.residual, tolerance);
    EXPECT_LT(errors.orthonormality, tolerance);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j < i; ++j) EXPECT_LT(std::fabs(A(i, j)), jacobi_threshold);
  }
}

// The plain method: a full scan of the lower triangle for every pivot,
// every k of the rotation, then the eigen-pairs ordered by a stable sort.
struct PlainJacobi {
  SquareMatrix A, V;
  std::int64_t rotation_counter = 1;
  std::vector<int> order;  // column of the unsorted result at each sorted position
};

PlainJacobi plain_jacobi(SquareMatrix A) {
  const int n = A.dimension();
  PlainJacobi plain;
  plain.V = SquareMatrix(n);
  SquareMatrix& V = plain.V;
  for (int i = 1; i <= n; ++i) V(i, i) = 1.0;
  for (; plain.rotation_counter <= 5 * n * n; ++plain.rotation_counter) {
    double largest = 0.0;
    int p = 0, q = 0;
    for (int j = 2; j <= n; ++j)
      for (int i = 1; i < j; ++i)
        if (std::fabs(A(j, i)) > largest) {
          largest = std::fabs(A(j, i));
          p = j;
          q = i;
        }
    if (largest < 1e-15) break;
    const double a_pp = A(p, p), a_qq = A(q, q), a_pq = A(p, q);
    const double m = (a_pp + a_qq) * 0.5, d = (a_pp - a_qq) * 0.5;
    const double r = std::sqrt(d * d + a_pq * a_pq);
    const double c2 = std::fabs(d) / r;
    double s2 = a_pq / r;
    if (a_qq <= a_pp) s2 = -s2;
    const double c = std::sqrt((1 + c2) * 0.5), s = s2 * 0.5 / c;
    for (int k = 1; k <= n; ++k) {
      const double x = A(k, p), y = A(k, q);
      A(k, p) = c * x - s * y;
      A(p, k) = A(k, p);
      A(k, q) = c * y + s * x;
      A(q, k) = A(k, q);
    }
    A(p, p) = m + c2 * d - s2 * a_pq;
    A(q, q) = m - c2 * d + s2 * a_pq;
    A(p, q) = 0;
    A(q, p) = 0;
    for (int k = 1; k <= n; ++k) {
      const double x = V(k, p), y = V(k, q);
      V(k, p) = c * x - s * y;
      V(k, q) = c * y + s * x;
    }
  }
  plain.order.resize(static_cast<std::size_t>(n));
  std::iota(plain.order.begin(), plain.order.end(), 1);
  std::stable_sort(plain.order.begin(), plain.order.end(), [&A](int a, int b) { return A(a, a) < A(b, b); });
  plain.A = A;
  return plain;
}

// The tracked pivot search must pick the very pivots of the full scan, ties
// included, so every rotation and every bit of the result agree.
TEST(JacobiDiagonalise, AgreesBitForBitWithFullPivotScan) {
  struct Case {
    const char* name;
    SquareMatrix matrix;
  };
  SquareMatrix all_ones(12);
  for (double& value : all_ones.values()) value = 1.0;
  // The first rotation, in the plane (3, 2) by 45 degrees, turns A(4, 3)
  // into exactly z, the value of A(4, 1): row 4 keeps its first column.
  const double c = std::sqrt(0.5);
  const double s = -0.5 / c;
  const double z = c * 0.5 - s * 0.5;
  const std::vector<Case> cases = {
      {"RandomReal", random_symmetric(30, 5)},
      {"SmallIntegers", random_integer_symmetric(25, 9)},
      {"AllOnes", all_ones},
      {"TieMadeByARotation", square({{2, 0, 0, z}, {0, 1, 1, 0.5}, {0, 1, 1, 0.5}, {z, 0.5, 0.5, 3}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SquareMatrix A = c.matrix;
    SquareMatrix V;
    test_support::RecordingSink console;
    const JacobiResult result = jacobi_diagonalise(A, V, console);
    const PlainJacobi plain = plain_jacobi(c.matrix);
    EXPECT_TRUE(result.converged);
    EXPECT_EQ(result.rotation_counter, plain.rotation_counter);
    const int n = A.dimension();
    for (int i = 1; i <= n; ++i) {
      const int from = plain.order[i - 1];
      for (int j = 1; j <= n; ++j) ASSERT_EQ(A(i, j), plain.A(from, plain.order[j - 1])) << i << "," << j;
      for (int k = 1; k <= n; ++k) ASSERT_EQ(V(k, i), plain.V(k, from)) << k << "," << i;
    }
  }
}

// One rotation in the plane (3, 1) of
//   1    0    1/2
//   0    3    1/5
//   1/2  1/5  1
// leaves the diagonal 1/2, 3, 3/2 and ±(1/5)/√2 = 0.1414214 off it.
TEST(JacobiDiagonalise, RotationLimitStillSortsAndSaysItDidNotConverge) {
  const SquareMatrix original = square({{1, 0, 0.5}, {0, 3, 0.2}, {0.5, 0.2, 1}});
  SquareMatrix A = original;
  SquareMatrix V;
  test_support::RecordingSink console;
  const JacobiResult result = jacobi_diagonalise(A, V, console, 1);
  EXPECT_FALSE(result.converged);
  EXPECT_EQ(result.rotation_counter, 2);
  EXPECT_EQ(console.lines,
            std::vector<std::string>{" TRAS    2ITERACIONES NO SE HA LOGRADO PRECISION REQUERIDA AMAX=  0.1414214"});
  EXPECT_EQ(diagonal(A), (std::vector<double>{0.5, 1.5, 3.0}));
  // The columns of V moved with the eigenvalues, and the rest of A with
  // them: A = Vᵀ A(original) V still holds.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      double transformed = 0.0;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) transformed += V(k, i) * original(k, l) * V(l, j);
      EXPECT_NEAR(A(i, j), transformed, 1e-15) << i << "," << j;  // a few roundings of values below 3
    }
}

TEST(JacobiDiagonalise, RotationCountBeyondFourDigitsShowsAsterisks) {
  SquareMatrix A = random_symmetric(100, 3);
  SquareMatrix V;
  test_support::RecordingSink console;
  const JacobiResult result = jacobi_diagonalise(A, V, console, 9999);  // two sweeps' worth: far from converged
  ASSERT_FALSE(result.converged);
  ASSERT_EQ(console.lines.size(), 1u);
  EXPECT_EQ(console.lines[0].substr(0, 65), " TRAS ****ITERACIONES NO SE HA LOGRADO PRECISION REQUERIDA AMAX= ");
  const std::vector<double> eigenvalues = diagonal(A);
  EXPECT_TRUE(std::is_sorted(eigenvalues.begin(), eigenvalues.end()));
}

}  // namespace
}  // namespace kalp
