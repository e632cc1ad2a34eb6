/*
 * Tests atomic_integrals_driver, the analytic integrals of a single atom. It covers the
 * checkpoints passed to its callback (stage 3 after the one-electron integrals, stage 4 after
 * every two-electron serial and once more at the end), its console announcements and the
 * normalisation constants it stores. It also covers resuming from a restored IntegralProgress, the
 * single-integral mode, and the FatalStop refusals raised before anything is computed. DriverRun
 * holds a CaseStorage, records at each checkpoint the stage, counter and function 1's
 * normalisation, and collects the console lines.
 */
#include "engine/integrals/analytic/atomic_integrals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "tests/engine/integrals/analytic/atom_case.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::atom_case;
using test_support::AtomFunction;

// 1s, 2s and 2pz on a nucleus of charge 3: 6 pairs, 21 two-electron integrals.
const std::vector<AtomFunction> small_basis{{0, 1.0, 0}, {1, 0.6, 0}, {1, 0.8, 3}};
// 3 functions give 3*4/2 = 6 pairs and 6*7/2 = 21 serials.
constexpr PackedIndex small_basis_integrals = 21;
// No integral here takes this value, so a serial that keeps it was not recomputed.
constexpr double sentinel = -777.0;

struct Checkpoint {
  int stage;
  PackedIndex counter;
  double first_normalisation;  // of function 1, when the checkpoint was taken
};

struct DriverRun {
  CaseStorage storage;
  std::vector<Checkpoint> checkpoints;
  test_support::RecordingSink console;

  explicit DriverRun(CaseStorage case_storage) : storage(std::move(case_storage)) {}

  // The callback reads storage through this, so each checkpoint sees function 1's constant exactly
  // as the driver holds it at that moment; the default progress means a fresh start.
  void run(IntegralProgress progress = {}) {
    atomic_integrals_driver(
        storage.input, storage.integrals, storage.case_number, progress,
        [this](const IntegralProgress& p) {
          checkpoints.push_back({p.integral_stage, p.two_electron_counter, storage.integrals.normalisation_of(1)});
        },
        console);
  }
  std::vector<std::pair<int, PackedIndex>> stages_and_counters() const {
    std::vector<std::pair<int, PackedIndex>> result;
    for (const Checkpoint& c : checkpoints) result.emplace_back(c.stage, c.counter);
    return result;
  }
};

// Gives an empty list when first > last, as for a resume that keeps every serial.
std::vector<std::pair<int, PackedIndex>> stage_four_from(PackedIndex first, PackedIndex last) {
  std::vector<std::pair<int, PackedIndex>> result;
  for (PackedIndex s = first; s <= last; ++s) result.emplace_back(4, s);
  return result;
}

std::vector<std::string> announcement(const std::string& phase) {
  // These lines precede each phase; the case number 7 comes from atom_case.
  return {"   ", "      CASO NUMERO  7", "   ", "    ...CALCULANDO", " " + phase, "  ", "  "};
}

TEST(AtomicIntegralsDriver, ChecksPointsAfterOneElectronStageEveryIntegralAndTheEnd) {
  DriverRun fresh(atom_case(3.0, small_basis, 2));
  fresh.run();

  // For 21 serials this is one (3, 0), then (4, 1) through (4, 21), then a final (4, 21), which
  // makes 23 in all.
  auto expected = std::vector<std::pair<int, PackedIndex>>{{3, 0}};
  for (const auto& c : stage_four_from(1, small_basis_integrals)) expected.push_back(c);
  expected.emplace_back(4, small_basis_integrals);
  EXPECT_EQ(fresh.stages_and_counters(), expected);

  // Radial constants in every checkpoint but the last, which has the totals.
  const double radial = 2.0;                                      // 1s of exponent 1
  const double total = radial / std::sqrt(4 * std::numbers::pi);  // times Y_00
  for (std::size_t c = 0; c + 1 < fresh.checkpoints.size(); ++c)
    EXPECT_DOUBLE_EQ(fresh.checkpoints[c].first_normalisation, radial) << "checkpoint " << c;
  EXPECT_DOUBLE_EQ(fresh.checkpoints.back().first_normalisation, total);

  // 30 lines of two blanks precede the first announcement.
  std::vector<std::string> console(30, "  ");
  for (const std::string& line : announcement("      INTEGRALES MONOELECTRONICAS...")) console.push_back(line);
  for (const std::string& line : announcement("      INTEGRALES BIELECTRONICAS...")) console.push_back(line);
  EXPECT_EQ(fresh.console.lines, console);
}

TEST(AtomicIntegralsDriver, OneElectronCaseStopsAfterTheOneElectronStage) {
  // For a 1s with a = 1 and charge 1, T = a^2/2 = 0.5 and V = -Z a = -1; a single electron needs
  // no two-electron stage.
  DriverRun run(atom_case(1.0, {{0, 1.0, 0}}, 1));
  run.run();
  EXPECT_EQ(run.stages_and_counters(), (std::vector<std::pair<int, PackedIndex>>{{3, 0}}));
  EXPECT_DOUBLE_EQ(run.storage.integrals.normalisation_of(1), 2.0 / std::sqrt(4 * std::numbers::pi));
  EXPECT_DOUBLE_EQ(run.storage.integrals.kinetic_matrix(1, 1), 0.5);
  EXPECT_DOUBLE_EQ(run.storage.integrals.attraction_matrix(1, 1), -1.0);
  // 30 leading lines plus the 7 of the one-electron announcement make 37.
  EXPECT_EQ(run.console.lines.size(), 37u);
}

TEST(AtomicIntegralsDriver, AngularNormalisationGivesTheConstantOfTheLegendreForm) {
  // Radial constant sqrt((2a)^(2n+3)/(2n+2)!) times sqrt((2l+1)(l-|m|)!/(2 (l+|m|)!))
  // and 1/sqrt(pi), or 1/sqrt(2 pi) for m = 0.
  DriverRun run(atom_case(1.0, {{1, 0.5, 3}, {1, 0.5, 1}, {2, 1.0, 4}, {3, 1.0, 10}}, 1));
  run.run();
  const double pi = std::numbers::pi;
  EXPECT_DOUBLE_EQ(run.storage.integrals.normalisation_of(1), std::sqrt(1.0 / 24.0) * std::sqrt(3.0 / (4 * pi)));
  EXPECT_DOUBLE_EQ(run.storage.integrals.normalisation_of(2), std::sqrt(1.0 / 24.0) * std::sqrt(3.0 / (4 * pi)));
  // The expected value matches l = 2, |m| = 2: the radial part is 2^7/6! and the angular part 5 *
  // 0!/(2 * 4!) = 5/48.
  EXPECT_DOUBLE_EQ(run.storage.integrals.normalisation_of(3),
                   std::sqrt(128.0 / 720.0) * std::sqrt(5.0 / 48.0) / std::sqrt(pi));
  EXPECT_DOUBLE_EQ(run.storage.integrals.normalisation_of(4),
                   std::sqrt(512.0 / 40320.0) * std::sqrt(7.0 / 1440.0) / std::sqrt(pi));
}

// A resumed run keeps the restored serials 1..counter (here a sentinel) and
// computes the later ones only; a counter restored with a stage below 4
// holds no integrals, and a counter past the list is the whole list.
TEST(AtomicIntegralsDriver, ResumesAfterTheRestoredCounterOnly) {
  struct Row {
    IntegralProgress restored;
    // Counted from serial 1, so the first checkpoint's counter is also the number of serials kept.
    PackedIndex kept;  // serials that keep the sentinel
    int first_stage;   // of the one-electron checkpoint
  };
  const Row rows[] = {
      {{4, 3}, 3, 4},
      {{4, 0}, 0, 4},
      {{3, 5}, 0, 3},
      {{0, 9}, 0, 3},
      {{4, small_basis_integrals}, small_basis_integrals, 4},
      {{4, 99}, small_basis_integrals, 4},
      {{4, -2}, 0, 4},
  };
  DriverRun finished(atom_case(3.0, small_basis, 2));
  finished.run();
  const std::vector<double>& fresh = finished.storage.integrals.two_electron_integrals;
  for (const Row& row : rows) {
    // What a file holds: its one-electron matrices and constants are
    // computed again and must agree.
    DriverRun resumed(finished.storage);
    // Every serial starts as the sentinel, so the check below tells kept serials from recomputed
    // ones.
    for (double& value : resumed.storage.integrals.two_electron_integrals) value = sentinel;
    resumed.run(row.restored);

    for (PackedIndex s = 1; s <= small_basis_integrals; ++s) {
      EXPECT_EQ(resumed.storage.integrals.two_electron(s),
                s <= row.kept ? sentinel : fresh[static_cast<std::size_t>(s - 1)])
          << "restored " << row.restored.integral_stage << "/" << row.restored.two_electron_counter << ", serial " << s;
    }
    auto expected = std::vector<std::pair<int, PackedIndex>>{{row.first_stage, row.kept}};
    for (const auto& c : stage_four_from(row.kept + 1, small_basis_integrals)) expected.push_back(c);
    expected.emplace_back(4, small_basis_integrals);
    EXPECT_EQ(resumed.stages_and_counters(), expected)
        << "restored " << row.restored.integral_stage << "/" << row.restored.two_electron_counter;
    // One-electron integrals are always computed again, and agree with the file's.
    EXPECT_DOUBLE_EQ(resumed.storage.integrals.kinetic_matrix(1, 1), 0.5);
  }
}

CaseStorage single_integral_case(char letter, std::array<int, 4> indices) {
  CaseStorage storage = atom_case(3.0, small_basis, 2);
  // The lowercase flag is also accepted; the field set on every axis shows that 'H' leaves the
  // external potential out.
  storage.input.single_integral_flag = 's';
  storage.input.single_integral_letter = letter;
  storage.input.single_integral_indices = indices;
  storage.input.external_potential = {0.5, 0.5, 0.5};
  return storage;
}

TEST(AtomicIntegralsDriver, SingleIntegralModeComputesOnlyThatIntegral) {
  DriverRun reference(atom_case(3.0, small_basis, 2));
  reference.storage.input.external_potential = {0.5, 0.5, 0.5};
  reference.run();
  const CaseStorage& full = reference.storage;
  struct Row {
    char letter;
    std::array<int, 4> indices;
    double expected;
  };
  // Letters are read without regard to case, the order of a pair does not matter ('T' with 2,1 is
  // element 1,2), (11|11) of a 1s with a = 1 is 5a/8, and an unknown letter gives 0.
  const Row rows[] = {
      {'S', {1, 1, 0, 0}, 1.0},
      {'s', {1, 2, 0, 0}, full.integrals.overlap_matrix(1, 2)},
      {'T', {2, 1, 0, 0}, full.integrals.kinetic_matrix(1, 2)},
      {'v', {2, 2, 0, 0}, full.integrals.attraction_matrix(2, 2)},
      {'H',
       {1, 2, 0, 0},
       full.integrals.kinetic_matrix(1, 2) + full.integrals.attraction_matrix(1, 2)},  // no external potential
      {'z', {1, 3, 0, 0}, full.integrals.dipole_z_matrix(1, 3)},
      {'J', {1, 1, 1, 1}, 5.0 / 8.0},
      {'j', {3, 2, 3, 1}, full.integrals.two_electron(two_electron_index(3, 2, 3, 1))},
      {'Q', {1, 1, 0, 0}, 0.0},
  };
  for (const Row& row : rows) {
    DriverRun single(single_integral_case(row.letter, row.indices));
    single.run();
    EXPECT_DOUBLE_EQ(single.storage.integrals.single_integral_value, row.expected) << row.letter;
    EXPECT_TRUE(single.checkpoints.empty()) << row.letter;
    EXPECT_TRUE(single.console.lines.empty()) << row.letter;
    // Single mode takes no checkpoints, prints nothing and leaves function 1 at its radial
    // constant 2, without the angular factor.
    EXPECT_DOUBLE_EQ(single.storage.integrals.normalisation_of(1), 2.0) << "radial constant kept";
  }
}

struct Refusal {
  std::string what;
  std::function<void(CaseStorage&)> change;
  std::string message;
};

// Each refusal changes its own copy of the storage.
void expect_refused(CaseStorage storage, const Refusal& refusal) {
  refusal.change(storage);
  DriverRun run(std::move(storage));
  try {
    run.run();
    ADD_FAILURE() << refusal.what << ": not refused";
  } catch (const FatalStop& stop) {
    EXPECT_EQ(std::string(stop.what()), refusal.message) << refusal.what;
  }
  // Refused before anything was computed.
  EXPECT_TRUE(run.checkpoints.empty()) << refusal.what;
  EXPECT_TRUE(run.console.lines.empty()) << refusal.what;
  // A stored normalisation of 0 shows that nothing was computed.
  EXPECT_EQ(run.storage.integrals.normalisation_of(1), 0.0) << refusal.what;
}

TEST(AtomicIntegralsDriver, RefusesFunctionsWithoutClosedForm) {
  // Each change breaks one function or the nucleus count of the small basis; the n < l case is
  // refused only because two electrons need two-electron integrals, as the next test shows.
  const Refusal refusals[] = {
      {"a = 0", [](CaseStorage& s) { s.input.function(2).a = 0.0; },
       " LA FUNCION 2 NO ADMITE INTEGRACION ANALITICA: EXPONENTE a <= 0"},
      {"a < 0", [](CaseStorage& s) { s.input.function(3).a = -1.0; },
       " LA FUNCION 3 NO ADMITE INTEGRACION ANALITICA: EXPONENTE a <= 0"},
      {"b", [](CaseStorage& s) { s.input.function(1).b = 0.25; },
       " LA FUNCION 1 NO ADMITE INTEGRACION ANALITICA: EXPONENTE b DISTINTO DE 0"},
      {"n = 1.5", [](CaseStorage& s) { s.input.function(2).n = 1.5; },
       " LA FUNCION 2 NO ADMITE INTEGRACION ANALITICA: n NO ES ENTERO"},
      {"n < 0", [](CaseStorage& s) { s.input.function(2).n = -1.0; },
       " LA FUNCION 2 NO ADMITE INTEGRACION ANALITICA: n < 0"},
      {"2p with n = 0", [](CaseStorage& s) { s.input.function(3).n = 0.0; },
       " LA FUNCION 3 NO ADMITE INTEGRACION ANALITICA: n < l EN LAS INTEGRALES BIELECTRONICAS"},
      {"code 16", [](CaseStorage& s) { s.input.function(2).angular_code = 16; }, " PARTE ANGULAR NO PREVISTA"},
      {"code -1", [](CaseStorage& s) { s.input.function(1).angular_code = -1; }, " PARTE ANGULAR NO PREVISTA"},
      {"off the nucleus", [](CaseStorage& s) { s.input.function(3).centre[2] = 1e-9; },
       " LA FUNCION 3 NO ADMITE INTEGRACION ANALITICA: NO ESTA CENTRADA EN EL NUCLEO"},
      {"no nucleus", [](CaseStorage& s) { s.input.nuclei.clear(); },
       " EL METODO ANL ADMITE UN SOLO NUCLEO, Y ESTE CASO TIENE 0"},
      {"two nuclei", [](CaseStorage& s) { s.input.nuclei.push_back(s.input.nucleus(1)); },
       " EL METODO ANL ADMITE UN SOLO NUCLEO, Y ESTE CASO TIENE 2"},
  };
  for (const Refusal& refusal : refusals) expect_refused(atom_case(3.0, small_basis, 2), refusal);
}

// A two-electron atom that asks for the single integral (ij|kl) alone.
CaseStorage single_coulomb_integral_case(const std::vector<AtomFunction>& basis, std::array<int, 4> indices) {
  CaseStorage storage = atom_case(1.0, basis, 2);
  storage.input.single_integral_flag = 'S';
  storage.input.single_integral_letter = 'J';
  storage.input.single_integral_indices = indices;
  return storage;
}

TEST(AtomicIntegralsDriver, AcceptsFunctionBelowItsLWhereNoTwoElectronFormNeedsIt) {
  // Function 2 has n = 0 but code 3, so n is below its l.
  const std::vector<AtomFunction> basis{{0, 1.0, 0}, {0, 1.0, 3}};
  DriverRun one_electron(atom_case(1.0, basis, 1));
  EXPECT_NO_THROW(one_electron.run());

  // (11|22) needs the order 0 only.
  DriverRun coulomb(single_coulomb_integral_case(basis, {1, 1, 2, 2}));
  EXPECT_NO_THROW(coulomb.run());
  EXPECT_GT(coulomb.storage.integrals.single_integral_value, 0.0);
}

// The radial closed form holds up to the multipole order k = n + n' + 1 of
// each charge distribution. An s and a 2p, both R^0 exp(-R), give (12|12)
// through k = 1 alone, at that bound: with the real harmonics' product rule
// and both radial constants 2 it is (1/3) 2^4 J, where
// J = int int R1^2 R2^2 exp(-2 R1 - 2 R2) r< / r>^2 = 2 (1/2) 3! / 4^4 = 3/128,
// so 1/8. (22|22) needs k = 2, one past the bound, and is refused.
TEST(AtomicIntegralsDriver, TakesTheMultipoleOrderUpToItsBound) {
  DriverRun run(single_coulomb_integral_case({{0, 1.0, 0}, {0, 1.0, 3}}, {1, 2, 1, 2}));
  ASSERT_NO_THROW(run.run());
  EXPECT_NEAR(run.storage.integrals.single_integral_value, 0.125, 1e-14);
}

TEST(AtomicIntegralsDriver, RefusesSingleIntegralsWithoutClosedFormOrFunction) {
  const std::vector<AtomFunction> basis{{0, 1.0, 0}, {0, 1.0, 3}};
  // The returned change switches the case to single-integral mode for the given letter and
  // indices.
  auto ask = [](char letter, std::array<int, 4> indices) {
    return [letter, indices](CaseStorage& s) {
      s.input.single_integral_flag = 'S';
      s.input.single_integral_letter = letter;
      s.input.single_integral_indices = indices;
    };
  };
  // Indices are checked against the 2 functions of the case, so both 3 and 0 are refused, each
  // named in the message.
  const Refusal refusals[] = {
      {"(22|22) of a 2p with n = 0", ask('J', {2, 2, 2, 2}),
       " LA INTEGRAL (2 2|2 2) NO ADMITE INTEGRACION ANALITICA: ORDEN MULTIPOLAR k MAYOR QUE n + n' + 1"},
      {"function 3 of 2", ask('J', {1, 1, 3, 1}), " LA INTEGRAL PEDIDA USA LA FUNCION 3, Y EL CASO TIENE 2 FUNCIONES"},
      {"function 0", ask('T', {0, 1, 0, 0}), " LA INTEGRAL PEDIDA USA LA FUNCION 0, Y EL CASO TIENE 2 FUNCIONES"},
  };
  for (const Refusal& refusal : refusals) expect_refused(atom_case(1.0, basis, 2), refusal);
}

}  // namespace
}  // namespace kalp
