// The one-pass Fock builds against their definition summed term by term
// over the full square, on integrals with the eight-fold symmetry and no
// other structure, so that every degeneracy of equal indices is exercised.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/scf/fock_matrices.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

// Basis size shared by the helpers and tests below; every index loop runs from 1 to n, and the
// packed matrices are compared over the lower triangle j <= i.
constexpr int n = 7;

// Random values in [-1, 1) for the integrals, core Hamiltonian and both coefficient matrices come
// from a fixed seed, so every run sees the same numbers. The total occupation is always twice the
// alpha list, as for a closed shell, whatever the beta list holds.
CaseStorage random_case(std::vector<int> occupation_alpha, std::vector<int> occupation_beta) {
  CaseStorage storage = test_support::built_case({.basis_count = n});
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (double& x : storage.integrals.two_electron_integrals) x = value(random);
  for (double& x : storage.integrals.core_hamiltonian.values()) x = value(random);
  for (SquareMatrix* C : {&storage.scf.coefficients_alpha, &storage.scf.coefficients_beta})
    for (double& x : C->values()) x = value(random);
  storage.input.occupation_alpha = std::move(occupation_alpha);
  storage.input.occupation_beta = std::move(occupation_beta);
  for (int m = 0; m < n; ++m)
    storage.scf.occupation_total[static_cast<std::size_t>(m)] =
        2 * storage.input.occupation_alpha[static_cast<std::size_t>(m)];
  return storage;
}

// fock_by_definition reads integrals in both (ij|kl) and (ik|jl) order; both go through
// two_electron_index into the packed store.
double eri(const CaseStorage& storage, int i, int j, int k, int l) {
  return storage.integrals.two_electron(two_electron_index(i, j, k, l));
}

// F_s(i, j) = H(i, j) + sum over k, l of P(k, l) (ij|kl) - D_s(k, l) (ik|jl).
PackedSymmetricMatrix fock_by_definition(const CaseStorage& storage, const SquareMatrix& P, const SquareMatrix& D) {
  // Starting from the core Hamiltonian leaves the loops only the two-electron part to add. The
  // full k, l square is summed with no use of symmetry, so this sum is independent of any shortcut
  // in the builds.
  PackedSymmetricMatrix F = storage.integrals.core_hamiltonian;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= n; ++l) F(i, j) += P(k, l) * eri(storage, i, j, k, l) - D(k, l) * eri(storage, i, k, j, l);
  return F;
}

// The builds sum the same terms in a different order, so rounding differs. The terms are products
// of values below 1 in magnitude, and their rounding stays well under 1e-12.
void expect_equal_up_to_rounding(const PackedSymmetricMatrix& expected, const PackedSymmetricMatrix& actual) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) EXPECT_NEAR(actual(i, j), expected(i, j), 1e-12) << "element " << i << ", " << j;
}

TEST(FockMatrices, ClosedShellBuildEqualsTheTermByTermSum) {
  CaseStorage storage = random_case({1, 1, 0, 1, 0, 0, 0}, {1, 1, 0, 1, 0, 0, 0});
  // P = 2D feeds the Coulomb term and D the exchange term, which is the closed-shell form of the
  // definition.
  const SquareMatrix D =
      weighted_density(storage.scf.coefficients_alpha, half_occupation_weights(storage.scf.occupation_total));
  SquareMatrix P = D;
  for (double& x : P.values()) x *= 2.0;
  expect_equal_up_to_rounding(fock_by_definition(storage, P, D),
                              build_fock_closed_shell(storage.integrals, storage.scf.occupation_total,
                                                      storage.scf.coefficients_alpha));
}

TEST(FockMatrices, UnrestrictedBuildEqualsTheTermByTermSumForEachSpin) {
  // The alpha and beta occupations differ, and alpha includes an occupation of 2, so the two spin
  // Fock matrices must come out different.
  CaseStorage storage = random_case({1, 1, 1, 0, 0, 2, 0}, {1, 0, 0, 0, 1, 0, 0});
  const SpinFockMatrices F = build_fock_unrestricted(storage.input, storage.integrals, storage.scf,
                                                     storage.scf.coefficients_alpha, storage.scf.coefficients_beta);
  // The densities left in the storage are those of occupation exactly 1.
  const SquareMatrix Da = weighted_density(storage.scf.coefficients_alpha, {1, 1, 1, 0, 0, 0, 0});
  const SquareMatrix Db = weighted_density(storage.scf.coefficients_beta, {1, 0, 0, 0, 1, 0, 0});
  EXPECT_EQ(storage.scf.density_alpha.values(), Da.values());
  EXPECT_EQ(storage.scf.density_beta.values(), Db.values());
  // Both spins take their Coulomb term from the total density Da + Db. Each spin takes its
  // exchange term from its own density.
  SquareMatrix total = Da;
  for (std::size_t p = 0; p < total.values().size(); ++p) total.values()[p] += Db.values()[p];
  expect_equal_up_to_rounding(fock_by_definition(storage, total, Da), F.alpha);
  expect_equal_up_to_rounding(fock_by_definition(storage, total, Db), F.beta);
}

TEST(FockMatrices, OneFunctionGivesHPlusTheCoulombMinusExchangeOfItsIntegral) {
  CaseStorage storage = test_support::built_case({.basis_count = 1});
  // With a single function the only stored integral is at index 1.
  storage.integrals.core_hamiltonian(1, 1) = -2.0;
  storage.integrals.two_electron(1) = 0.625;
  storage.scf.occupation_total = {2};
  // Coefficient 1 and occupation 2 give P = 2 and D = 1. F is then -2 + 2(0.625) - 0.625 = -1.375,
  // which is exact in binary, so EXPECT_EQ can demand equality.
  storage.scf.coefficients_alpha(1, 1) = 1.0;
  // F = H + P (11|11) - D (11|11) with P = 2, D = 1.
  EXPECT_EQ(build_fock_closed_shell(storage.integrals, storage.scf.occupation_total, storage.scf.coefficients_alpha)(1,
                                                                                                                     1),
            -2.0 + 0.625);
}

}  // namespace
}  // namespace kalp
