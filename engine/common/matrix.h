#pragma once
// The two matrix shapes of the engine. Indices start at 1, as in the
// equations and the reports.
#include <cstddef>
#include <vector>

#include "engine/common/packed_indices.h"

namespace kalp {

// Lower triangle of an n x n symmetric matrix, row by row: element (i, j)
// lies at tri_index(i, j), so (i, j) and (j, i) are the same element.
class PackedSymmetricMatrix {
 public:
  PackedSymmetricMatrix() = default;
  explicit PackedSymmetricMatrix(int n) : n_(n), values_(static_cast<std::size_t>(packed_size(n < 0 ? 0 : n)), 0.0) {}

  int dimension() const { return n_; }
  double& operator()(int i, int j) { return values_[static_cast<std::size_t>(tri_index(i, j) - 1)]; }
  double operator()(int i, int j) const { return values_[static_cast<std::size_t>(tri_index(i, j) - 1)]; }
  // Element by packed position p = 1 .. n(n+1)/2.
  double& at_packed(PackedIndex p) { return values_[static_cast<std::size_t>(p - 1)]; }
  double at_packed(PackedIndex p) const { return values_[static_cast<std::size_t>(p - 1)]; }
  std::vector<double>& values() { return values_; }
  const std::vector<double>& values() const { return values_; }

 private:
  int n_ = 0;
  std::vector<double> values_;
};

// Dense n x n matrix, row-major. For coefficient matrices row m is molecular
// orbital m and element (m, i) its coefficient of basis function i.
class SquareMatrix {
 public:
  SquareMatrix() = default;
  explicit SquareMatrix(int n)
      : n_(n), values_(static_cast<std::size_t>(n < 0 ? 0 : n) * static_cast<std::size_t>(n < 0 ? 0 : n), 0.0) {}

  int dimension() const { return n_; }
  double& operator()(int row, int column) { return values_[index(row, column)]; }
  double operator()(int row, int column) const { return values_[index(row, column)]; }
  std::vector<double>& values() { return values_; }
  const std::vector<double>& values() const { return values_; }

 private:
  std::size_t index(int row, int column) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(column - 1);
  }
  int n_ = 0;
  std::vector<double> values_;
};

}  // namespace kalp
