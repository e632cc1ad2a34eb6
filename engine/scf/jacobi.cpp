#include "engine/scf/jacobi.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/text/layout.h"

namespace kalp {
namespace {

struct Pivot {
  int row = 0;     // p, the larger index
  int column = 0;  // q
  double magnitude = 0.0;
};

// The largest off-diagonal magnitude of every row of the strictly lower
// triangle, kept up to date across rotations, so that a pivot search costs
// O(n) rather than O(n²). Ties go to the first column of a row and to the
// first row, which is the element a full scan row by row would choose.
class PivotTracker {
 public:
  explicit PivotTracker(const SquareMatrix& A)
      : A_(A), n_(A.dimension()), largest_(static_cast<std::size_t>(n_) + 1, 0.0),
        column_(static_cast<std::size_t>(n_) + 1, 0) {
    for (int j = 2; j <= n_; ++j) rescan_row(j);
  }

  Pivot largest() const {
    Pivot pivot;
    for (int j = 2; j <= n_; ++j)
      if (largest_[j] > pivot.magnitude) pivot = {j, column_[j], largest_[j]};
    return pivot;
  }

  // A rotation in the plane (p, q) changes rows p and q throughout and every
  // other row in columns p and q.
  void update_after_rotation(int p, int q) {
    for (int k = 2; k <= n_; ++k) {
      const bool holds_p = p < k;
      const bool holds_q = q < k;
      if (k == p || k == q || (holds_p && column_[k] == p) || (holds_q && column_[k] == q)) {
        rescan_row(k);  // its largest element may have shrunk
        continue;
      }
      if (holds_p) consider(k, p);
      if (holds_q) consider(k, q);
    }
  }

 private:
  void rescan_row(int j) {
    double largest = 0.0;
    int column = 0;
    for (int i = 1; i < j; ++i) {
      const double magnitude = std::fabs(A_(j, i));
      if (magnitude > largest) {
        largest = magnitude;
        column = i;
      }
    }
    largest_[j] = largest;
    column_[j] = column;
  }

  void consider(int row, int column) {
    const double magnitude = std::fabs(A_(column, row));  // the same element, read along the rotated row
    if (magnitude > largest_[row] || (magnitude == largest_[row] && column < column_[row])) {
      largest_[row] = magnitude;
      column_[row] = column;
    }
  }

  const SquareMatrix& A_;
  int n_;
  std::vector<double> largest_;  // by row, 2 .. n
  std::vector<int> column_;      // where it lies; 0 for a row of zeros
};

// One rotation in the plane (p, q) that makes A(p, q) zero: the larger
// diagonal element becomes m + r and the smaller m - r. Vt is V transposed,
// and rows p and q of A stand for columns p and q, so that the loops run
// along rows.
void rotate(SquareMatrix& A, SquareMatrix& Vt, int p, int q) {
  const int n = A.dimension();
  const double a_pp = A(p, p);
  const double a_qq = A(q, q);
  const double a_pq = A(p, q);
  const double m = (a_pp + a_qq) * 0.5;
  const double d = (a_pp - a_qq) * 0.5;
  // |a_pq| is at least the threshold, so r > 0 and c >= sqrt(1/2).
  const double r = std::sqrt(d * d + a_pq * a_pq);
  const double c2 = std::fabs(d) / r;
  const double s2 = a_qq <= a_pp ? -a_pq / r : a_pq / r;
  const double c = std::sqrt((1.0 + c2) * 0.5);
  const double s = s2 * 0.5 / c;
  for (int k = 1; k <= n; ++k) {
    if (k == p || k == q) continue;  // the 2 x 2 block is set below
    const double x = A(p, k);
    const double y = A(q, k);
    A(k, p) = A(p, k) = c * x - s * y;
    A(k, q) = A(q, k) = c * y + s * x;
  }
  A(p, p) = m + c2 * d - s2 * a_pq;
  A(q, q) = m - c2 * d + s2 * a_pq;
  A(p, q) = A(q, p) = 0.0;
  for (int k = 1; k <= n; ++k) {
    const double x = Vt(p, k);
    const double y = Vt(q, k);
    Vt(p, k) = c * x - s * y;
    Vt(q, k) = c * y + s * x;
  }
}

// Ascending eigenvalues, equal ones keeping their order; V receives the
// eigenvectors (rows of Vt) in that order, and the rows and columns of A
// move with them. A NaN (from a matrix that held one) sorts last instead of
// breaking the ordering.
void sort_eigen_pairs(SquareMatrix& A, const SquareMatrix& Vt, SquareMatrix& V) {
  const int n = A.dimension();
  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  const auto lower = [&A](int a, int b) {
    const double x = A(a, a);
    const double y = A(b, b);
    if (std::isnan(x)) return false;
    return std::isnan(y) || x < y;
  };
  std::stable_sort(order.begin(), order.end(), lower);
  V = SquareMatrix(n);
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k) V(k, i) = Vt(order[static_cast<std::size_t>(i - 1)], k);
  if (std::is_sorted(order.begin(), order.end())) return;
  SquareMatrix sorted_A(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      sorted_A(i, j) = A(order[static_cast<std::size_t>(i - 1)], order[static_cast<std::size_t>(j - 1)]);
  A = std::move(sorted_A);
}

}  // namespace

std::int64_t jacobi_rotation_limit(int n) { return 5 * std::int64_t{n} * std::int64_t{n}; }

JacobiResult jacobi_diagonalise(SquareMatrix& A, SquareMatrix& V, LineSink& console) {
  return jacobi_diagonalise(A, V, console, jacobi_rotation_limit(A.dimension()));
}

JacobiResult jacobi_diagonalise(SquareMatrix& A, SquareMatrix& V, LineSink& console, std::int64_t rotation_limit) {
  const int n = A.dimension();
  SquareMatrix Vt(n);
  for (int i = 1; i <= n; ++i) Vt(i, i) = 1.0;

  JacobiResult result;
  PivotTracker pivots(A);
  for (;;) {
    const Pivot pivot = pivots.largest();
    result.largest_off_diagonal = pivot.magnitude;
    // Tested before the limit, so that a matrix made diagonal by the last
    // permitted rotation, or one with nothing to rotate, counts as converged.
    if (pivot.magnitude < jacobi_threshold) {
      result.converged = true;
      break;
    }
    if (result.rotation_counter > rotation_limit) break;
    rotate(A, Vt, pivot.row, pivot.column);
    pivots.update_after_rotation(pivot.row, pivot.column);
    ++result.rotation_counter;
  }
  // Sorted even without convergence: the SCF takes orbital k as the k-th
  // lowest, and the overlap remedy counts on the smallest coming first.
  sort_eigen_pairs(A, Vt, V);
  if (!result.converged) {
    static const Layout not_converged{
        R"(1X,"TRAS ",I4,"ITERACIONES NO SE HA LOGRADO PRECISION ","REQUERIDA AMAX= ",F10.7)"};
    console.write(not_converged, {result.rotation_counter, result.largest_off_diagonal});
  }
  return result;
}

}  // namespace kalp
