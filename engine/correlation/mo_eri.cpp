/*
 * Turns the packed list of two-electron integrals over basis functions into a block of
 * molecular-orbital integrals (ia|jb), one electron at a time. select_orbitals copies chosen rows
 * of a coefficient matrix into an OrbitalSet. transform_first_electron rebuilds each (mv|ls) slice
 * as a full symmetric matrix and contracts it with the i and a orbitals, storing (ia|ls) in packed
 * ls order. transform_second_electron does the same to each (ia|..) row with the j and b orbitals.
 * Both passes share transform_index_pair and reuse one n x n matrix and one scratch array across
 * iterations, and mo_eri chains the two passes.
 */
#include "engine/correlation/mo_eri.h"

#include <stdexcept>

#include "engine/common/packed_indices.h"

namespace kalp {
namespace {

std::size_t to_size(PackedIndex value) { return static_cast<std::size_t>(value); }

// Only basis_count is compared, not the coefficients or the orbital numbers.
void require_same_basis(const OrbitalSet& first, const OrbitalSet& second) {
  if (first.basis_count != second.basis_count)
    throw std::invalid_argument("orbital sets over different numbers of basis functions");
}

// R(p, q) = sum over m, v of C(p, m) M(m, v) C(q, v) for the symmetric n x n
// matrix M, one index after the other: first T(p, v) = sum over m of
// C(p, m) M(m, v), then R(p, q) = sum over v of T(p, v) C(q, v). R(p, q) goes
// to result[(p q_count + q) stride]. Both halves of the transformation are
// this step, on (mv|ls) at fixed l, s and on (ia|ls) at fixed i, a.
void transform_index_pair(const std::vector<double>& M, const OrbitalSet& P, const OrbitalSet& Q,
                          std::vector<double>& T, double* result, std::size_t stride) {
  // T must hold at least P.size() x n values; callers size it from the i or j set and reuse it, so
  // each row is cleared before it is summed.
  const std::size_t n = static_cast<std::size_t>(P.basis_count);
  for (int p = 0; p < P.size(); ++p) {
    const double* Cp = P.row(p);
    double* Tp = T.data() + static_cast<std::size_t>(p) * n;
    for (std::size_t v = 0; v < n; ++v) Tp[v] = 0.0;
    for (std::size_t m = 0; m < n; ++m) {
      const double c = Cp[m];
      const double* Mm = M.data() + m * n;
      for (std::size_t v = 0; v < n; ++v) Tp[v] += c * Mm[v];
    }
    // Because M is symmetric, Tp holds the half-contracted row whichever index of M was summed
    // first.
    for (int q = 0; q < Q.size(); ++q) {
      const double* Cq = Q.row(q);
      double sum = 0.0;
      for (std::size_t v = 0; v < n; ++v) sum += Tp[v] * Cq[v];
      // Example: with stride = pair_count = 3 and Q.size() = 2, the value for p = 1, q = 0 lands 6
      // places past the base pointer.
      result[(static_cast<std::size_t>(p) * static_cast<std::size_t>(Q.size()) + static_cast<std::size_t>(q)) *
             stride] = sum;
    }
  }
}

}  // namespace

// Duplicate numbers are copied twice, and an empty list gives a set with no rows.
OrbitalSet select_orbitals(const SquareMatrix& C, const std::vector<int>& orbital_numbers) {
  OrbitalSet set;
  set.basis_count = C.dimension();
  set.orbital_numbers = orbital_numbers;
  set.coefficients.reserve(orbital_numbers.size() * static_cast<std::size_t>(set.basis_count));
  for (const int m : orbital_numbers) {
    // The check is made number by number, so a bad number after good ones throws with some rows
    // already copied into the discarded set.
    if (m < 1 || m > C.dimension()) throw std::invalid_argument("orbital number outside the coefficient matrix");
    for (int i = 1; i <= C.dimension(); ++i) set.coefficients.push_back(C(m, i));
  }
  return set;
}

HalfTransformedIntegrals transform_first_electron(const std::vector<double>& two_electron_list,
                                                  const OrbitalSet& i_orbitals, const OrbitalSet& a_orbitals) {
  require_same_basis(i_orbitals, a_orbitals);
  const int n = i_orbitals.basis_count;
  if (two_electron_list.size() != to_size(two_electron_size(n)))
    throw std::invalid_argument("two-electron list of another number of basis functions");
  const std::size_t pair_count = to_size(packed_size(n));
  const std::size_t size_n = static_cast<std::size_t>(n);

  HalfTransformedIntegrals half;
  half.basis_count = n;
  half.i_count = i_orbitals.size();
  half.a_count = a_orbitals.size();
  half.values.assign(static_cast<std::size_t>(half.i_count) * static_cast<std::size_t>(half.a_count) * pair_count, 0.0);
  // An empty i or a set returns at once; the list's size has still been checked.
  if (half.values.empty()) return half;

  std::vector<double> M(size_n * size_n);
  std::vector<double> T(static_cast<std::size_t>(half.i_count) * size_n);
  for (int l = 1; l <= n; ++l) {
    for (int s = 1; s <= l; ++s) {
      const PackedIndex ls = tri_index(l, s);
      // (mv|ls) at fixed l, s is symmetric in m, v: one lookup fills both.
      for (int m = 1; m <= n; ++m) {
        for (int v = 1; v <= m; ++v) {
          // The list is read at the packed index of the pair indices (mv) and (ls), so only m >= v
          // is looked up.
          const double value = two_electron_list[to_size(tri_index(tri_index(m, v), ls) - 1)];
          M[to_size(m - 1) * size_n + to_size(v - 1)] = value;
          M[to_size(v - 1) * size_n + to_size(m - 1)] = value;
        }
      }
      // Entry (i, a) lands at (i a_count + a) pair_count + ls - 1, which is the layout of
      // HalfTransformedIntegrals.
      transform_index_pair(M, i_orbitals, a_orbitals, T, half.values.data() + to_size(ls - 1), pair_count);
    }
  }
  return half;
}

MoIntegralBlock transform_second_electron(const HalfTransformedIntegrals& half, const OrbitalSet& j_orbitals,
                                          const OrbitalSet& b_orbitals) {
  require_same_basis(j_orbitals, b_orbitals);
  // Together with require_same_basis on j and b, this gives all four sets the n of the first half.
  if (j_orbitals.basis_count != half.basis_count)
    throw std::invalid_argument("orbital sets over different numbers of basis functions");
  const int n = half.basis_count;
  const std::size_t pair_count = to_size(packed_size(n));
  const std::size_t size_n = static_cast<std::size_t>(n);

  MoIntegralBlock block;
  block.i_count = half.i_count;
  block.a_count = half.a_count;
  block.j_count = j_orbitals.size();
  block.b_count = b_orbitals.size();
  const std::size_t ia_count = static_cast<std::size_t>(half.i_count) * static_cast<std::size_t>(half.a_count);
  const std::size_t jb_count = static_cast<std::size_t>(block.j_count) * static_cast<std::size_t>(block.b_count);
  block.values.assign(ia_count * jb_count, 0.0);
  if (block.values.empty()) return block;

  std::vector<double> M(size_n * size_n);
  std::vector<double> T(static_cast<std::size_t>(block.j_count) * size_n);
  // Each ia row of the half block is pair_count packed values in a row.
  for (std::size_t ia = 0; ia < ia_count; ++ia) {
    const double* packed = half.values.data() + ia * pair_count;
    for (int l = 1; l <= n; ++l) {
      for (int s = 1; s <= l; ++s) {
        const double value = packed[to_size(tri_index(l, s) - 1)];
        M[to_size(l - 1) * size_n + to_size(s - 1)] = value;
        M[to_size(s - 1) * size_n + to_size(l - 1)] = value;
      }
    }
    // Stride 1 writes jb_count values in a row at ia * jb_count, matching the index order of
    // MoIntegralBlock::operator().
    transform_index_pair(M, j_orbitals, b_orbitals, T, block.values.data() + ia * jb_count, 1);
  }
  return block;
}

MoIntegralBlock mo_eri(const std::vector<double>& two_electron_list, const OrbitalSet& i_orbitals,
                       const OrbitalSet& a_orbitals, const OrbitalSet& j_orbitals, const OrbitalSet& b_orbitals) {
  // The half block is a temporary, freed once the second pass returns.
  return transform_second_electron(transform_first_electron(two_electron_list, i_orbitals, a_orbitals), j_orbitals,
                                   b_orbitals);
}

}  // namespace kalp
