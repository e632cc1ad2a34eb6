/*
 * Tests the transformation of two-electron integrals to molecular orbitals and the closed-shell
 * and spin-orbital MP2 energies built on it. Random integral lists, coefficients and orbital
 * energies come from fixed seeds. Results are compared with plain loops that rebuild every
 * molecular-orbital integral from the whole basis list, term by term. A minimal-basis hydrogen
 * molecule is checked against a known value, including with reordered and sign-flipped orbitals.
 * Each MP2 call must store its energy in scf.mp2_correlation_energy as well as return it, and a
 * vanishing denominator must give an undefined result that names the orbitals involved and stores
 * zero.
 */
#include "engine/correlation/mp2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/case/case_storage.h"
#include "engine/correlation/mo_eri.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

// --- Small random systems -------------------------------------------------

// Any list of values in the packed order is a set of integrals with the
// eight-fold permutational symmetry of real orbitals.
std::vector<double> random_two_electron_list(int n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  // One value per serial up to two_electron_size(n); serial p sits at list[p - 1], as the plain
  // loops read it.
  std::vector<double> list(static_cast<std::size_t>(two_electron_size(n)));
  for (double& x : list) x = value(random);
  return list;
}

// The transformation is linear in each coefficient row, so orthonormal rows
// would test nothing more.
SquareMatrix random_coefficients(int n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  SquareMatrix C(n);
  for (double& x : C.values()) x = value(random);
  return C;
}

// Occupied orbitals below -1 hartree, virtual ones above 0.5: every
// denominator is below -3, far from zero.
std::vector<double> random_energies(const std::vector<int>& occupation, std::mt19937_64& random) {
  // Any occupation other than 1, including 2, draws from the virtual range.
  std::uniform_real_distribution<double> occupied(-2.0, -1.0), virtuals(0.5, 2.0);
  std::vector<double> energies;
  for (const int value : occupation) energies.push_back(value == 1 ? occupied(random) : virtuals(random));
  return energies;
}

// The draws happen in a fixed order: integrals, alpha coefficients and alpha energies, then the
// beta ones unless they are copied. The same seed and flags therefore give the same case, and
// reordering the draws changes every number after.
CaseStorage make_case(int n, const std::vector<int>& occupation_alpha, const std::vector<int>& occupation_beta,
                      bool same_spin_orbitals, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  CaseStorage storage = test_support::built_case({.basis_count = n});
  storage.integrals.two_electron_integrals = random_two_electron_list(n, random);
  storage.input.occupation_alpha = occupation_alpha;
  storage.input.occupation_beta = occupation_beta;
  storage.scf.coefficients_alpha = random_coefficients(n, random);
  storage.scf.orbital_energies_alpha = random_energies(occupation_alpha, random);
  // With same_spin_orbitals both spins share alpha's coefficients and energies, the setting the
  // closed-shell formula assumes.
  storage.scf.coefficients_beta = same_spin_orbitals ? storage.scf.coefficients_alpha : random_coefficients(n, random);
  storage.scf.orbital_energies_beta =
      same_spin_orbitals ? storage.scf.orbital_energies_alpha : random_energies(occupation_beta, random);
  return storage;
}

// --- The plainly correct twins --------------------------------------------

std::vector<double> row_of(const SquareMatrix& C, int m) {
  // Row m holds orbital m's coefficients over basis functions 1..n; the swapped hydrogen case
  // below depends on this layout.
  std::vector<double> row;
  for (int i = 1; i <= C.dimension(); ++i) row.push_back(C(m, i));
  return row;
}

// (pq|rs) = sum over m, v, l, s of Cp(m) Cq(v) Cr(l) Cs(s) (mv|ls), each
// molecular-orbital integral from the whole basis list.
double naive_integral(const std::vector<double>& list, const std::vector<double>& Cp, const std::vector<double>& Cq,
                      const std::vector<double>& Cr, const std::vector<double>& Cs) {
  const int n = static_cast<int>(Cp.size());
  double sum = 0.0;
  // All n^4 basis quartets, not only the unique ones: two_electron_index folds each ordering onto
  // its packed serial, so the symmetric list is read in full.
  for (int m = 1; m <= n; ++m)
    for (int v = 1; v <= n; ++v)
      for (int l = 1; l <= n; ++l)
        for (int s = 1; s <= n; ++s)
          sum += Cp[m - 1] * Cq[v - 1] * Cr[l - 1] * Cs[s - 1] *
                 list[static_cast<std::size_t>(two_electron_index(m, v, l, s) - 1)];
  return sum;
}

// Every ordered occupied i, j and virtual a, b, one integral at a time.
double plain_closed_shell(const CaseStorage& storage) {
  const int n = storage.input.basis_count();
  // Alpha data stands for both spins here, and the callers make the beta side equal.
  const auto& occupation = storage.input.occupation_alpha;
  const auto& e = storage.scf.orbital_energies_alpha;
  const auto C = [&](int m) { return row_of(storage.scf.coefficients_alpha, m); };
  double energy = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
          // Only occupation exactly 1 counts as occupied and exactly 0 as virtual; other values
          // drop out of the sum.
          if (occupation[i - 1] != 1 || occupation[j - 1] != 1 || occupation[a - 1] != 0 || occupation[b - 1] != 0)
            continue;
          const double iajb = naive_integral(storage.integrals.two_electron_integrals, C(i), C(a), C(j), C(b));
          const double ibja = naive_integral(storage.integrals.two_electron_integrals, C(i), C(b), C(j), C(a));
          // In the hydrogen case, with i = j = 1 and a = b = 2, this is K12·(2·K12 − K12)/(2(e1 −
          // e2)), the closed form used below.
          energy += iajb * (2.0 * iajb - ibja) / (e[i - 1] + e[j - 1] - e[a - 1] - e[b - 1]);
        }
  return energy;
}

// One spin orbital: its spatial coefficient row, its energy and occupation, and its spin letter,
// 'A' for alpha and 'B' for beta.
struct SpinOrbital {
  std::vector<double> C;
  double energy;
  int occupation;
  char spin;
};

// Spin orbitals 1 .. 2n, alpha first; 1/4 of the sum of <IJ||AB>^2 over
// every ordered quadruple, the antisymmetrised integral built by spin labels.
double plain_spin_orbital(const CaseStorage& storage) {
  const int n = storage.input.basis_count();
  std::vector<SpinOrbital> orbitals;
  // Alpha orbitals take positions 1..n and beta ones n+1..2n, the numbering the zero-denominator
  // rows expect; for example, beta orbital 2 is 6 when n = 4.
  for (int m = 1; m <= n; ++m)
    orbitals.push_back({row_of(storage.scf.coefficients_alpha, m), storage.scf.orbital_energies_alpha[m - 1],
                        storage.input.occupation_alpha[m - 1], 'A'});
  for (int m = 1; m <= n; ++m)
    orbitals.push_back({row_of(storage.scf.coefficients_beta, m), storage.scf.orbital_energies_beta[m - 1],
                        storage.input.occupation_beta[m - 1], 'B'});
  const auto& list = storage.integrals.two_electron_integrals;
  double energy = 0.0;
  for (const SpinOrbital& I : orbitals)
    for (const SpinOrbital& J : orbitals)
      for (const SpinOrbital& A : orbitals)
        for (const SpinOrbital& B : orbitals) {
          if (I.occupation != 1 || J.occupation != 1 || A.occupation != 0 || B.occupation != 0) continue;
          double t = 0.0;
          // The direct integral survives only when each electron keeps its spin, and the exchange
          // one only when the spins cross, so same-spin quadruples get both terms and
          // opposite-spin ones get one.
          if (I.spin == A.spin && J.spin == B.spin) t += naive_integral(list, I.C, A.C, J.C, B.C);
          if (I.spin == B.spin && J.spin == A.spin) t -= naive_integral(list, I.C, B.C, J.C, A.C);
          energy += t * t / (I.energy + J.energy - A.energy - B.energy);
        }
  return 0.25 * energy;
}

// --- Molecular-orbital integrals ------------------------------------------

struct TransformCase {
  int n;
  std::vector<int> i, a, j, b;  // orbitals of Ca for electron 1, of Cb for electron 2
};

TEST(MoEri, QuarterTransformationAgreesWithNaiveFourIndexSum) {
  for (const TransformCase& row :
       {TransformCase{1, {1}, {1}, {1}, {1}}, TransformCase{3, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
        TransformCase{6, {1, 3, 4}, {2, 5, 6}, {2, 6}, {1, 3, 4, 5}},
        TransformCase{7, {5}, {1, 2, 3, 4, 6, 7}, {7, 2}, {3}}}) {
    // Each row gets its own fixed seed, so the rows test different systems.
    std::mt19937_64 random(1234 + static_cast<std::uint64_t>(row.n));
    const std::vector<double> list = random_two_electron_list(row.n, random);
    const SquareMatrix Ca = random_coefficients(row.n, random);
    const SquareMatrix Cb = random_coefficients(row.n, random);
    // Electron 1 uses orbitals of Ca and electron 2 those of Cb, so the block mixes two
    // coefficient sets.
    const MoIntegralBlock K = mo_eri(list, select_orbitals(Ca, row.i), select_orbitals(Ca, row.a),
                                     select_orbitals(Cb, row.j), select_orbitals(Cb, row.b));
    // The block holds every combination of the four chosen sets.
    ASSERT_EQ(K.values.size(), row.i.size() * row.a.size() * row.j.size() * row.b.size());
    // Block positions count from 0 within each set; row.i[i] and the like turn them back into
    // orbital numbers.
    for (int i = 0; i < K.i_count; ++i)
      for (int a = 0; a < K.a_count; ++a)
        for (int j = 0; j < K.j_count; ++j)
          for (int b = 0; b < K.b_count; ++b) {
            const double expected = naive_integral(list, row_of(Ca, row.i[i]), row_of(Ca, row.a[a]),
                                                   row_of(Cb, row.j[j]), row_of(Cb, row.b[b]));
            // Both sum at most 7^4 = 2401 products of size up to one, in
            // different orders; on values up to about 5 they differ by some
            // 1e-15, so 1e-12 leaves room and still catches any wrong term.
            EXPECT_NEAR(K(i, a, j, b), expected, 1e-12) << "n = " << row.n << ", positions " << i << a << j << b;
          }
  }
}

TEST(MoEri, EmptyOrbitalSetGivesEmptyBlock) {
  std::mt19937_64 random(7);
  const std::vector<double> list = random_two_electron_list(3, random);
  const SquareMatrix C = random_coefficients(3, random);
  // One empty set makes the product of the counts zero, whatever the other sets hold.
  const MoIntegralBlock K = mo_eri(list, select_orbitals(C, {1, 2}), select_orbitals(C, {}), select_orbitals(C, {1}),
                                   select_orbitals(C, {3}));
  EXPECT_EQ(K.a_count, 0);
  EXPECT_TRUE(K.values.empty());
}

TEST(MoEri, RefusesListOfAnotherBasisSize) {
  std::mt19937_64 random(7);
  // A list for 2 functions has 6 entries, while orbitals over 3 functions need 21, so the lengths
  // cannot match.
  const std::vector<double> list = random_two_electron_list(2, random);
  const OrbitalSet orbitals = select_orbitals(random_coefficients(3, random), {1});
  try {
    (void)transform_first_electron(list, orbitals, orbitals);
    FAIL() << "no exception";
  } catch (const std::invalid_argument& error) {
    EXPECT_EQ(std::string(error.what()), "two-electron list of another number of basis functions");
  }
}

// --- MP2 energies ---------------------------------------------------------

// H2 at R = 1.4 bohr in STO-3G, the molecular-orbital integrals of Szabo and
// Ostlund (Modern Quantum Chemistry, section 3.5.2 and 6.5): with identity
// coefficients the basis list holds them directly. Orbitals 1g and 2u
// differ in parity, so (11|12) and (12|22) vanish.
struct H2Orbitals {
  SquareMatrix C;
  std::vector<int> occupation;
  std::vector<double> energies;
};

// Places the four nonzero integrals on the chosen basis functions and leaves every other entry of
// the zeroed list at zero; both spins share coefficients, occupations and energies.
CaseStorage h2_case(const H2Orbitals& orbitals, int gerade, int ungerade) {
  CaseStorage storage = test_support::built_case({.basis_count = 2});
  storage.integrals.two_electron(two_electron_index(gerade, gerade, gerade, gerade)) = 0.6746;          // J11
  storage.integrals.two_electron(two_electron_index(ungerade, ungerade, ungerade, ungerade)) = 0.6975;  // J22
  storage.integrals.two_electron(two_electron_index(gerade, gerade, ungerade, ungerade)) = 0.6636;      // J12
  storage.integrals.two_electron(two_electron_index(gerade, ungerade, gerade, ungerade)) = 0.1813;      // K12
  storage.scf.coefficients_alpha = storage.scf.coefficients_beta = orbitals.C;
  storage.input.occupation_alpha = storage.input.occupation_beta = orbitals.occupation;
  storage.scf.orbital_energies_alpha = storage.scf.orbital_energies_beta = orbitals.energies;
  return storage;
}

TEST(Mp2, MinimalBasisHydrogenMoleculeGivesTextbookValue) {
  SquareMatrix identity(2), sign_flipped(2), swapped(2);
  identity(1, 1) = identity(2, 2) = 1.0;
  sign_flipped(1, 1) = 1.0;
  sign_flipped(2, 2) = -1.0;
  swapped(1, 2) = swapped(2, 1) = 1.0;  // orbital 1 is basis function 2, the virtual one
  struct Row {
    std::string name;
    H2Orbitals orbitals;
    int gerade, ungerade;  // basis functions holding the two orbitals
  };
  // The flipped sign enters the single term's integral (12|12) twice, and the swap reorders
  // occupations and energies to match, so all three rows must give the same energy.
  const std::vector<Row> rows = {
      {"identity", {identity, {1, 0}, {-0.578, 0.6703}}, 1, 2},
      {"sign of the virtual orbital flipped", {sign_flipped, {1, 0}, {-0.578, 0.6703}}, 1, 2},
      {"virtual orbital listed first", {swapped, {0, 1}, {0.6703, -0.578}}, 1, 2},
  };
  // E2 = K12^2 / (2 (e1 - e2)), the only term: (12|12) [2 (12|12) - (12|12)]
  // over 2 (e1 - e2).
  const double closed_form = 0.1813 * 0.1813 / (2.0 * (-0.578 - 0.6703));
  for (const Row& row : rows) {
    for (const bool spin_orbital : {false, true}) {
      // A fresh storage for each run, since each MP2 call writes its energy into it.
      CaseStorage storage = h2_case(row.orbitals, row.gerade, row.ungerade);
      const Mp2Result result = spin_orbital ? mp2_spin_orbital(storage.input, storage.integrals, storage.scf)
                                            : mp2_closed_shell(storage.input, storage.integrals, storage.scf);
      const std::string label = row.name + (spin_orbital ? ", spin orbitals" : ", closed shell");
      ASSERT_TRUE(result.defined()) << label;
      // A single term: only the last bits of its few operations may differ.
      EXPECT_NEAR(result.correlation_energy, closed_form, 1e-15) << label;
      // The book's -0.0132, given to four decimals.
      EXPECT_NEAR(result.correlation_energy, -0.0132, 0.00005) << label;
      EXPECT_EQ(storage.scf.mp2_correlation_energy, result.correlation_energy) << label;
    }
  }
}

struct SpinCase {
  std::string name;
  int n;
  std::vector<int> alpha, beta;  // occupations
};

// The random energies lie between 1e-2 and 1e2 in size (1e9 with a tiny
// gap); the fast and the plain sums round differently and differ by some
// 1e-15 relative, a wrong or missing term by far more than 1e-12.
void expect_same_energy(double fast, double plain, const std::string& label) {
  EXPECT_NEAR(fast, plain, 1e-12 * std::abs(plain)) << label;
}

// Beta occupations stay empty here because make_case is given alpha for both spins.
TEST(Mp2, ClosedShellAgreesWithPlainSum) {
  for (const SpinCase& row : {SpinCase{"two of five occupied", 5, {1, 1, 0, 0, 0}, {}},
                              SpinCase{"occupations interleaved", 6, {1, 0, 1, 0, 0, 1}, {}}}) {
    CaseStorage storage = make_case(row.n, row.alpha, row.alpha, true, 99);
    const Mp2Result result = mp2_closed_shell(storage.input, storage.integrals, storage.scf);
    ASSERT_TRUE(result.defined()) << row.name;
    expect_same_energy(result.correlation_energy, plain_closed_shell(storage), row.name);
  }
}

// The third row has its only occupied orbital in second place.
TEST(Mp2, SpinOrbitalFormEqualsClosedShellForEqualSpins) {
  for (const SpinCase& row : {SpinCase{"two of five occupied", 5, {1, 1, 0, 0, 0}, {}},
                              SpinCase{"occupations interleaved", 6, {1, 0, 1, 0, 0, 1}, {}},
                              SpinCase{"one occupied", 4, {0, 1, 0, 0}, {}}}) {
    CaseStorage storage = make_case(row.n, row.alpha, row.alpha, true, 2024);
    const Mp2Result closed = mp2_closed_shell(storage.input, storage.integrals, storage.scf);
    const Mp2Result spin = mp2_spin_orbital(storage.input, storage.integrals, storage.scf);
    ASSERT_TRUE(closed.defined() && spin.defined()) << row.name;
    expect_same_energy(spin.correlation_energy, closed.correlation_energy, row.name);
  }
}

// Beta coefficients and energies are drawn separately here. The last row checks that orbitals with
// occupation 2 are left out of the fast sum, as the plain sum leaves them out.
TEST(Mp2, SpinOrbitalAgreesWithPlainSumOverSpinOrbitals) {
  for (const SpinCase& row : {
           SpinCase{"one unpaired alpha electron", 5, {1, 1, 0, 0, 0}, {1, 0, 0, 0, 0}},
           SpinCase{"spins in different orbitals", 6, {1, 0, 1, 1, 0, 0}, {0, 1, 1, 0, 0, 0}},
           SpinCase{"alpha shell full", 4, {1, 1, 1, 1}, {1, 1, 0, 0}},
           SpinCase{"occupation 2 is neither occupied nor virtual", 5, {1, 2, 0, 1, 0}, {1, 0, 2, 0, 0}},
       }) {
    CaseStorage storage = make_case(row.n, row.alpha, row.beta, false, 31415);
    const Mp2Result result = mp2_spin_orbital(storage.input, storage.integrals, storage.scf);
    ASSERT_TRUE(result.defined()) << row.name;
    expect_same_energy(result.correlation_energy, plain_spin_orbital(storage), row.name);
  }
}

// With no occupied and virtual pair, or only one electron, there is nothing to sum, so the energy
// must be defined and exactly zero.
TEST(Mp2, NoOccupiedOrNoVirtualOrbitalGivesZero) {
  for (const SpinCase& row :
       {SpinCase{"all occupied", 3, {1, 1, 1}, {1, 1, 1}}, SpinCase{"all virtual", 3, {0, 0, 0}, {0, 0, 0}},
        SpinCase{"one electron", 3, {1, 0, 0}, {0, 0, 0}}}) {
    CaseStorage storage = make_case(row.n, row.alpha, row.beta, false, 5);
    // A nonzero stored value is set first, so the check below sees the call overwrite it.
    storage.scf.mp2_correlation_energy = 1.0;
    const Mp2Result spin = mp2_spin_orbital(storage.input, storage.integrals, storage.scf);
    EXPECT_TRUE(spin.defined()) << row.name;
    EXPECT_EQ(spin.correlation_energy, 0.0) << row.name;
    EXPECT_EQ(storage.scf.mp2_correlation_energy, 0.0) << row.name;
    // The closed-shell form is tried only when both spins are occupied alike.
    if (row.alpha == row.beta) {
      const Mp2Result closed = mp2_closed_shell(storage.input, storage.integrals, storage.scf);
      EXPECT_TRUE(closed.defined()) << row.name;
      EXPECT_EQ(closed.correlation_energy, 0.0) << row.name;
    }
  }
}

// expected is the quadruple the result must report, or empty when the energy must come out.
struct DenominatorCase {
  std::string name;
  bool spin_orbital;
  std::vector<int> alpha, beta;
  std::vector<double> alpha_energies, beta_energies;
  std::optional<ZeroDenominator> expected;
};

TEST(Mp2, ZeroDenominatorLeavesEnergyUndefined) {
  // Orbitals 2 and 3 share 0.25, so 0.25 + 0.25 − 0.25 − 0.25 = 0. A gap of 5e-14 still counts as
  // zero, while 1e-10 does not. The alpha pair sums −0.2 + 0.5 and 0.1 + 0.2 are both 0.3. Spin
  // orbitals 1 and 3 (0.0 + 0.1) match 2 and 4 (0.3 − 0.2). In the last row, beta orbitals 2 and 3
  // are numbered 6 and 7.
  const std::vector<DenominatorCase> rows = {
      {"degenerate pair split by occupation",
       false,
       {1, 1, 0, 0},
       {1, 1, 0, 0},
       {-1.0, 0.25, 0.25, 1.0},
       {-1.0, 0.25, 0.25, 1.0},
       ZeroDenominator{2, 2, 3, 3}},
      {"split by rounding only",
       false,
       {1, 1, 0, 0},
       {1, 1, 0, 0},
       {-1.0, 0.25, 0.25 + 5e-14, 1.0},
       {-1.0, 0.25, 0.25 + 5e-14, 1.0},
       ZeroDenominator{2, 2, 3, 3}},
      {"small real gap",
       false,
       {1, 1, 0, 0},
       {1, 1, 0, 0},
       {-1.0, 0.25, 0.25 + 1e-10, 1.0},
       {-1.0, 0.25, 0.25 + 1e-10, 1.0},
       std::nullopt},
      {"same-spin pair sums equal",
       true,
       {1, 1, 0, 0},
       {1, 0, 0, 0},
       {-0.2, 0.5, 0.1, 0.2},
       {-2.0, 1.0, 2.0, 3.0},
       ZeroDenominator{1, 2, 3, 4}},
      {"opposite-spin pair sums equal", true, {1, 0}, {1, 0}, {0.0, 0.3}, {0.1, -0.2}, ZeroDenominator{1, 3, 2, 4}},
      {"closed shell through spin orbitals",
       true,
       {1, 1, 0, 0},
       {1, 1, 0, 0},
       {-1.0, 0.25, 0.25, 1.0},
       {-1.0, 0.25, 0.25, 1.0},
       ZeroDenominator{2, 6, 3, 7}},
  };
  for (const DenominatorCase& row : rows) {
    // The basis size comes from the occupation length, and the fixed energies then replace the
    // random ones.
    CaseStorage storage = make_case(static_cast<int>(row.alpha.size()), row.alpha, row.beta, false, 8);
    storage.scf.orbital_energies_alpha = row.alpha_energies;
    storage.scf.orbital_energies_beta = row.beta_energies;
    // The closed-shell rows need both spins on the same coefficients, which make_case does not
    // give when same_spin_orbitals is false.
    if (!row.spin_orbital) storage.scf.coefficients_beta = storage.scf.coefficients_alpha;
    const Mp2Result result = row.spin_orbital ? mp2_spin_orbital(storage.input, storage.integrals, storage.scf)
                                              : mp2_closed_shell(storage.input, storage.integrals, storage.scf);
    // A result either names a quadruple or has none, as the row expects.
    ASSERT_EQ(result.zero_denominator.has_value(), row.expected.has_value()) << row.name;
    if (row.expected) {
      EXPECT_FALSE(result.defined()) << row.name;
      EXPECT_EQ(result.zero_denominator->i, row.expected->i) << row.name;
      EXPECT_EQ(result.zero_denominator->j, row.expected->j) << row.name;
      EXPECT_EQ(result.zero_denominator->a, row.expected->a) << row.name;
      EXPECT_EQ(result.zero_denominator->b, row.expected->b) << row.name;
      // An undefined result reports zero and stores zero rather than any partial sum.
      EXPECT_EQ(result.correlation_energy, 0.0) << row.name;
      EXPECT_EQ(storage.scf.mp2_correlation_energy, 0.0) << row.name;
    } else {
      // Only the small-gap row reaches here; it is a closed-shell row, so the plain closed-shell
      // sum is its reference.
      expect_same_energy(result.correlation_energy, plain_closed_shell(storage), row.name);
    }
  }
}

}  // namespace
}  // namespace kalp
