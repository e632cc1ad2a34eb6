#include "engine/integrals/gaussian/gaussian_two_electron.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/integrals/analytic/atomic_integrals.h"
#include "engine/integrals/gaussian/gaussian_integrals.h"
#include "tests/engine/integrals/gaussian/molecule_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::molecule_case;
using test_support::MoleculeFunction;

struct PhaseRun {
  CaseStorage storage;
  std::vector<IntegralProgress> checkpoints;
  std::vector<std::vector<double>> stored_at_checkpoint;
  test_support::RecordingSink console;

  explicit PhaseRun(CaseStorage s) : storage(std::move(s)) {}
  void run(IntegralProgress progress = {}) {
    gaussian_integrals_driver(
        storage.input, storage.integrals, storage.case_number, progress,
        [this](const IntegralProgress& p) {
          checkpoints.push_back(p);
          stored_at_checkpoint.push_back(storage.integrals.two_electron_integrals);
        },
        console, GaussianCountRule::as_given);
  }
  std::vector<std::string> quartet_lines() const {
    std::vector<std::string> lines;
    for (const std::string& line : console.lines)
      if (line.find("| J |") != std::string::npos) lines.push_back(line);
    return lines;
  }
  double single(int i, int j, int k, int l) {
    test_support::RecordingSink quiet;
    std::vector<ContractedGaussian> basis =
        expand_basis(storage.input, storage.integrals.gaussians_per_function, GaussianCountRule::as_given, quiet);
    return gaussian_two_electron_integral(storage.input, storage.integrals, basis, i, j, k, l, quiet);
  }
};

const std::array<double, 3> A{0.0, 0.0, 0.0}, B{0.3, -1.2, 0.9}, C{-1.1, 0.4, -0.5};

// s, p, d and f functions on three centres.
CaseStorage mixed_molecule() {
  return molecule_case({{1, 0, 0, 0, 6.0}, {2, B[0], B[1], B[2], 1.0}, {3, C[0], C[1], C[2], 2.0}},
                       {{0, 1.4, 0, 0, A},
                        {1, 1.1, 0, 3, A},
                        {2, 1.3, 0.1, 7, B},
                        {3, 0.9, 0, 10, C},
                        {1, 1.2, 0, 1, C},
                        {3, 1.0, 0, 13, A}},
                       3, 2);
}

TEST(GaussianTwoElectron, IntegralsHaveTheEightFoldSymmetry) {
  PhaseRun run(mixed_molecule());
  run.run();
  int checked = 0;
  for (const auto& [i, j, k, l] :
       std::vector<std::array<int, 4>>{{1, 2, 3, 4}, {6, 2, 5, 3}, {4, 4, 6, 2}, {3, 5, 6, 1}}) {
    const double value = run.single(i, j, k, l);
    for (const auto& [a, b, c, d] : std::vector<std::array<int, 4>>{{i, j, k, l},
                                                                    {j, i, k, l},
                                                                    {i, j, l, k},
                                                                    {j, i, l, k},
                                                                    {k, l, i, j},
                                                                    {l, k, i, j},
                                                                    {k, l, j, i},
                                                                    {l, k, j, i}}) {
      EXPECT_NEAR(run.single(a, b, c, d), value, 1e-13 * std::max(1.0, std::fabs(value))) << a << b << c << d;
      EXPECT_NEAR(run.storage.integrals.two_electron(two_electron_index(a, b, c, d)), value, 1e-13) << a << b << c << d;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 32);
}

struct OneCentreFunction {
  double n, a;
  int code, count;
};

// The functions on one centre for both methods: the analytic case, its
// integrals computed, and the Gaussian one with each function at its own
// count and normalised with it.
struct OneCentreCases {
  CaseStorage gaussian, analytic;
  std::vector<ContractedGaussian> basis;
};

OneCentreCases one_centre_cases(const std::vector<OneCentreFunction>& functions) {
  std::vector<MoleculeFunction> gaussian_functions;
  for (const OneCentreFunction& f : functions) gaussian_functions.push_back({f.n, f.a, 0, f.code, A});
  OneCentreCases cases{molecule_case({{1, 0, 0, 0, 4.0}}, gaussian_functions, 18, 2), {}, {}};
  cases.analytic = cases.gaussian;
  cases.analytic.integrals.method = kalp::IntegralMethod::analytic;
  test_support::RecordingSink quiet;
  IntegralProgress progress;
  atomic_integrals_driver(
      cases.analytic.input, cases.analytic.integrals, cases.analytic.case_number, progress,
      [](const IntegralProgress&) {}, quiet);
  for (std::size_t k = 0; k < functions.size(); ++k) {
    CaseStorage one = molecule_case({{1, 0, 0, 0, 4.0}}, {gaussian_functions[k]}, functions[k].count);
    PhaseRun single(one);
    single.run();  // normalised with its own largest count
    cases.gaussian.integrals.normalisation[k] = single.storage.integrals.normalisation_of(1);
    cases.basis.push_back(
        expand_basis(one.input, one.integrals.gaussians_per_function, GaussianCountRule::as_given, quiet).front());
  }
  return cases;
}

// One-centre integrals at each orbital's largest count against the exact
// analytic ones, to what the fits allow.
// Each (ij|kl) by GSS against ANL within tolerance; each is at least floor,
// so that a zero would not pass for agreement.
void expect_analytic_values(const OneCentreCases& cases, const std::vector<std::array<int, 4>>& quartets,
                            double tolerance, double floor) {
  test_support::RecordingSink quiet;
  for (const auto& [i, j, k, l] : quartets) {
    const double exact = cases.analytic.integrals.two_electron(two_electron_index(i, j, k, l));
    const double value =
        gaussian_two_electron_integral(cases.gaussian.input, cases.gaussian.integrals, cases.basis, i, j, k, l, quiet);
    EXPECT_NEAR(value, exact, tolerance) << "(" << i << j << "|" << k << l << ")";
    EXPECT_GT(std::fabs(exact), floor) << "(" << i << j << "|" << k << l << ")";
  }
}

TEST(GaussianTwoElectron, OneCentreIntegralsAgreeWithTheAnalyticMethod) {
  OneCentreCases cases = one_centre_cases(
      {{0, 1.5, 0, 30}, {1, 0.9, 0, 27}, {1, 1.1, 1, 23}, {1, 1.1, 3, 23}, {2, 1.3, 5, 19}, {2, 1.3, 8, 19}});
  // Integrals of every kind of coupling; each one costs the product of its
  // four counts in primitive quartets, so no (dd|dd).
  expect_analytic_values(cases,
                         {{1, 1, 1, 1},
                          {1, 2, 1, 2},
                          {2, 2, 1, 1},
                          {3, 3, 1, 2},
                          {3, 1, 3, 1},
                          {3, 4, 3, 4},
                          {5, 3, 5, 3},
                          {6, 6, 1, 1},
                          {6, 1, 6, 1},
                          {6, 4, 4, 1},
                          {5, 5, 2, 2}},
                         2e-7, 1e-3);
}

// d and f functions, tight and diffuse, at their largest counts, where the
// diffuse Gaussians of high l carry most of the integral while their
// quartets' prefactors alone lie far below the threshold.
TEST(GaussianTwoElectron, HighLIntegralsAtTheLargestCountsAgreeWithTheAnalyticMethod) {
  OneCentreCases cases = one_centre_cases({{3, 1.35, 9, 18},   // 4f
                                           {3, 0.6, 15, 18},   // 4f, diffuse
                                           {3, 4.0, 15, 18},   // 4f, tight
                                           {4, 1.2, 9, 17},    // 5f
                                           {2, 0.7, 8, 19},    // 3d, diffuse
                                           {3, 2.5, 8, 17}});  // 4d, tight
  const double exact_4f = 0.2936690438;                        // (11|11), by sympy and mpmath
  EXPECT_NEAR(cases.analytic.integrals.two_electron(1), exact_4f, 1e-10);
  // The fits' error on these is 6e-12 at most (measured).
  expect_analytic_values(cases,
                         {{1, 1, 1, 1},
                          {2, 2, 2, 2},
                          {3, 3, 3, 3},
                          {4, 4, 4, 4},
                          {5, 5, 5, 5},
                          {6, 6, 6, 6},
                          {2, 2, 3, 3},
                          {2, 3, 2, 3},
                          {4, 4, 5, 5},
                          {1, 5, 1, 5},
                          {2, 6, 2, 6},
                          {5, 5, 3, 3}},
                         1e-10, 1e-4);
}

TEST(GaussianTwoElectron, OneFunctionIsOneQuartet) {
  PhaseRun run(molecule_case({{1, 0, 0, 0, 2.0}}, {{0, 1.7, 0, 0, A}}, 3, 2));
  run.run();
  EXPECT_EQ(run.quartet_lines(), std::vector<std::string>{"CALCULANDO LA INTEGRAL: < 1 1| J | 1 1>"});
  EXPECT_EQ(run.checkpoints.back().integral_stage, 4);
  EXPECT_EQ(run.checkpoints.back().two_electron_counter, 1);
}

// px on A, two s functions elsewhere, py on A.
CaseStorage p_shell_apart() {
  return molecule_case({{1, 0, 0, 0, 2.0}, {2, B[0], B[1], B[2], 1.0}},
                       {{1, 1.2, 0, 1, A}, {0, 1.0, 0, 0, B}, {0, 0.8, 0, 0, B}, {1, 1.2, 0, 2, A}}, 3, 2);
}

// The first quartet stores every integral over the p shell at once, far
// ahead in the list; the walk computes the others by quartets of their
// own, each pair's smaller index first on its line.
TEST(GaussianTwoElectron, AShellQuartetStoresAllItsIntegralsAtOnce) {
  PhaseRun run(p_shell_apart());
  run.run();
  const std::vector<std::string> lines = run.quartet_lines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "CALCULANDO LA INTEGRAL: < 1 1| J | 1 1>");
  EXPECT_EQ(lines[1], "CALCULANDO LA INTEGRAL: < 1 2| J | 1 1>");
  // (11|11), (41|11), (41|41), (44|11), (44|41), (44|44) come first; of
  // them only serial 1 has no gap before it.
  const std::set<PackedIndex> p_shell{two_electron_index(1, 1, 1, 1), two_electron_index(4, 1, 1, 1),
                                      two_electron_index(4, 1, 4, 1), two_electron_index(4, 4, 1, 1),
                                      two_electron_index(4, 4, 4, 1), two_electron_index(4, 4, 4, 4)};
  for (std::size_t c = 0; c < p_shell.size(); ++c) {
    EXPECT_EQ(run.checkpoints[c + 1].two_electron_counter, 1);
  }
  // (41|11) and (44|41) are odd in y: 0. Nothing else is stored yet.
  const std::vector<double>& after_first = run.stored_at_checkpoint[p_shell.size()];
  for (PackedIndex p = 1; p <= run.storage.input.two_electron_length(); ++p) {
    const bool nonzero =
        p_shell.count(p) != 0 && p != two_electron_index(4, 1, 1, 1) && p != two_electron_index(4, 4, 4, 1);
    EXPECT_EQ(after_first[static_cast<std::size_t>(p - 1)] != 0.0, nonzero) << p;
  }
  EXPECT_EQ(run.checkpoints.back().two_electron_counter, run.storage.input.two_electron_length());
  for (PackedIndex p = 1; p <= run.storage.input.two_electron_length(); ++p) {
    const IndexQuartet q = split_two_electron_index(p);
    EXPECT_NEAR(run.storage.integrals.two_electron(p),
                run.single(static_cast<int>(q.a), static_cast<int>(q.b), static_cast<int>(q.c), static_cast<int>(q.d)),
                1e-15);
  }
}

struct NamedCase {
  const char* name;
  CaseStorage (*storage)();
  bool shells_of_one_function;  // each quartet then gives one integral
};
const NamedCase phase_cases[] = {{"mixed", mixed_molecule, true}, {"p shell apart", p_shell_apart, false}};

// A checkpoint's file holds the serials up to its counter: each of them
// must already hold its final value, whatever was stored ahead.
TEST(GaussianTwoElectron, EveryCheckpointCountsComputedSerialsAlone) {
  for (const NamedCase& c : phase_cases) {
    PhaseRun run(c.storage());
    run.run();
    const std::vector<double>& complete = run.storage.integrals.two_electron_integrals;
    PackedIndex previous = 0;
    bool stored_ahead = false;
    for (std::size_t k = 0; k < run.checkpoints.size(); ++k) {
      if (run.checkpoints[k].integral_stage != 4) continue;
      const PackedIndex counter = run.checkpoints[k].two_electron_counter;
      EXPECT_GE(counter, previous) << c.name;
      previous = counter;
      const std::vector<double>& held = run.stored_at_checkpoint[k];
      for (PackedIndex p = 1; p <= counter; ++p)
        ASSERT_EQ(held[static_cast<std::size_t>(p - 1)], complete[static_cast<std::size_t>(p - 1)])
            << c.name << ": serial " << p << " of a checkpoint counting " << counter;
      for (std::size_t p = static_cast<std::size_t>(counter); p < held.size(); ++p)
        stored_ahead = stored_ahead || held[p] != 0.0;
    }
    EXPECT_EQ(previous, run.storage.input.two_electron_length()) << c.name;
    if (!c.shells_of_one_function) {
      EXPECT_TRUE(stored_ahead) << "no quartet ran ahead: nothing put to the test";
    }
  }
}

// A phase resumed at a counter keeps the serials up to it as restored,
// computes only the quartets that hold a later serial, in the order and
// with the bits of the uninterrupted phase, on one thread or several; a
// finished phase is kept whole.
TEST(GaussianTwoElectron, AnUnfinishedPhaseGoesOnAfterItsCounterAndAFinishedOneIsKept) {
  constexpr double restored = -777.0;  // no integral has this value
  for (const NamedCase& c : phase_cases) {
    PhaseRun whole(c.storage());
    whole.run();
    const std::vector<double> complete = whole.storage.integrals.two_electron_integrals;
    const std::vector<std::string> all_quartets = whole.quartet_lines();
    const PackedIndex length = whole.storage.input.two_electron_length();
    for (const PackedIndex counter : {PackedIndex{1}, PackedIndex{7}, length / 2, length - 1}) {
      for (const char* threads : {"1", "3"}) {
        const std::string where = std::string(c.name) + ", counter " + std::to_string(counter) + ", threads " + threads;
        PhaseRun run(whole.storage);
        std::fill(run.storage.integrals.two_electron_integrals.begin(),
                  run.storage.integrals.two_electron_integrals.begin() + counter, restored);
        std::fill(run.storage.integrals.two_electron_integrals.begin() + counter,
                  run.storage.integrals.two_electron_integrals.end(), 0.0);
        ::setenv("KALP_THREADS", threads, 1);
        run.run({4, counter});
        ::unsetenv("KALP_THREADS");
        for (PackedIndex p = 1; p <= length; ++p) {
          const std::size_t slot = static_cast<std::size_t>(p - 1);
          ASSERT_EQ(run.storage.integrals.two_electron_integrals[slot], p <= counter ? restored : complete[slot])
              << where << ": serial " << p;
        }
        // The uninterrupted phase's quartets that hold a serial after the
        // counter, in their order.
        const std::vector<std::string> resumed_quartets = run.quartet_lines();
        ASSERT_FALSE(resumed_quartets.empty()) << where;
        auto next = all_quartets.begin();
        for (const std::string& line : resumed_quartets) next = std::find(next, all_quartets.end(), line);
        EXPECT_NE(next, all_quartets.end()) << where << ": out of the uninterrupted order";
        if (c.shells_of_one_function) {
          EXPECT_EQ(resumed_quartets,
                    std::vector<std::string>(all_quartets.end() - (length - counter), all_quartets.end()))
              << where;
        } else if (counter >= length / 2) {
          EXPECT_LT(resumed_quartets.size(), all_quartets.size()) << where << ": computed again";
        }
        EXPECT_EQ(run.checkpoints.back().two_electron_counter, length) << where;
      }
    }
  }

  PhaseRun run(mixed_molecule());
  run.run();
  run.console.lines.clear();
  run.storage.integrals.two_electron(3) = -777.0;
  run.run({4, run.storage.input.two_electron_length()});
  EXPECT_EQ(run.storage.integrals.two_electron(3), -777.0);
  EXPECT_TRUE(run.quartet_lines().empty());
}

}  // namespace
}  // namespace kalp
