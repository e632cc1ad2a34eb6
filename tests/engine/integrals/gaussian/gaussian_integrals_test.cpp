/*
 * Runs gaussian_integrals_driver on small molecules built by molecule_case. It checks the stored
 * one-electron matrices against known values and symmetries, the console announcements and
 * checkpoints, the checking and resuming of restored stages, the single-integral mode, the
 * Gaussian count rules and the refusals of input that cannot be expanded. DriverRun keeps one
 * CaseStorage across repeated runs and records every checkpoint and console line. A restored file
 * is imitated by editing that storage and running again with a chosen IntegralProgress.
 */
#include "engine/integrals/gaussian/gaussian_integrals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "tests/engine/integrals/gaussian/molecule_case.h"
#include "tests/support/messages.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using test_support::message_of;
using test_support::molecule_case;
using test_support::MoleculeFunction;

// Nucleus 1, charge 1, at the origin; most cases start from it.
const NucleusRecord proton{1, 0.0, 0.0, 0.0, 1.0};

// The storage outlives each run, so a later run sees what an earlier one stored, as it would see a
// restored file.
struct DriverRun {
  CaseStorage storage;
  std::vector<IntegralProgress> checkpoints;
  test_support::RecordingSink console;

  explicit DriverRun(CaseStorage case_storage) : storage(std::move(case_storage)) {}

  // With a default-constructed progress the run starts as a fresh case. The default rule takes
  // each Gaussian count as given. Returning itself lets a run be chained.
  DriverRun& run(IntegralProgress progress = {}, GaussianCountRule rule = GaussianCountRule::as_given) {
    gaussian_integrals_driver(
        storage.input, storage.integrals, storage.case_number, progress,
        [this](const IntegralProgress& p) { checkpoints.push_back(p); }, console, rule);
    return *this;
  }
  // Counts the console lines that contain text anywhere, not only lines equal to it.
  std::size_t lines_with(const std::string& text) const {
    return static_cast<std::size_t>(
        std::count_if(console.lines.begin(), console.lines.end(),
                      [&](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
};

// The hydrogen atom in one 1s function of exponent 1: with one electron the
// energy is H(1, 1), the standard STO-1G and STO-3G values.
TEST(GaussianIntegrals, HydrogenAtomGivesTheStandardStoNgEnergies) {
  // One function with n = 0, exponent 1 and code 0 at the origin, expanded in one Gaussian.
  DriverRun one(molecule_case({proton}, {{0, 1.0, 0, 0, {}}}, 1));
  one.run();
  EXPECT_NEAR(one.storage.integrals.normalisation_of(1), 0.56418958355, 1e-11);  // 1/sqrt(pi)
  EXPECT_NEAR(one.storage.integrals.overlap_matrix(1, 1), 1.0, 1e-15);
  EXPECT_NEAR(one.storage.integrals.kinetic_matrix(1, 1), 0.40642471365, 1e-11);      // 3 alpha / 2
  EXPECT_NEAR(one.storage.integrals.attraction_matrix(1, 1), -0.83064313828, 1e-11);  // -2 sqrt(2 alpha / pi)
  // H = T + V: 0.40642471365 - 0.83064313828 = -0.42421842463.
  EXPECT_NEAR(one.storage.integrals.core_hamiltonian(1, 1), -0.42421842463, 1e-11);

  DriverRun three(molecule_case({proton}, {{0, 1.0, 0, 0, {}}}, 3));
  three.run();
  // With three Gaussians the self-overlap before normalisation is 3.14055435607 rather than pi.
  EXPECT_NEAR(three.storage.integrals.normalisation_of(1), 1.0 / std::sqrt(3.14055435607), 1e-11);
  EXPECT_NEAR(three.storage.integrals.core_hamiltonian(1, 1), -0.4949071, 0.6e-7);

  // Exponent 2 shrinks the same fit: S_11 = pi / 2 before normalisation.
  DriverRun shrunk(molecule_case({proton}, {{0, 2.0, 0, 0, {}}}, 1));
  shrunk.run();
  EXPECT_NEAR(shrunk.storage.integrals.normalisation_of(1), std::sqrt(2.0 / std::numbers::pi), 1e-11);
  // Kinetic energy scales with the square of the exponent, so doubling the exponent multiplies T
  // by 4.
  EXPECT_NEAR(shrunk.storage.integrals.kinetic_matrix(1, 1), 4 * 0.40642471365, 1e-10);
}

// Every harmonic on one centre away from the origin: each function is
// normalised, distinct harmonics are orthogonal, and the moments of a
// function with itself are its centre.
TEST(GaussianIntegrals, HarmonicsOnOneCentreAreOrthonormalWithTheirCentreAsMoment) {
  const std::array<double, 3> A{0.3, -0.7, 1.1};
  std::vector<MoleculeFunction> functions;
  for (int code = 0; code <= 15; ++code) {
    // Degree by the code ranges of angular_codes: 0 is s, 1 to 3 are p, 4 to 8 are d and 9 to 15
    // are f; n is set equal to l.
    const int l = code == 0 ? 0 : code <= 3 ? 1 : code <= 8 ? 2 : 3;
    functions.push_back({static_cast<double>(l), 1.3, 0.0, code, A});
  }
  // One nucleus of charge 2; all sixteen functions share exponent 1.3 and centre A.
  DriverRun run(molecule_case({{1, 0.0, 0.0, 0.0, 2.0}}, functions, 3));
  run.run();
  const CaseStorage& s = run.storage;
  // Matrices are indexed from 1, and only the lower triangle j <= i is read.
  for (int i = 1; i <= 16; ++i) {
    for (int j = 1; j <= i; ++j)
      EXPECT_NEAR(s.integrals.overlap_matrix(i, j), i == j ? 1.0 : 0.0, 1e-13) << i << " " << j;
    EXPECT_NEAR(s.integrals.dipole_x_matrix(i, i), A[0], 1e-13);
    EXPECT_NEAR(s.integrals.dipole_y_matrix(i, i), A[1], 1e-13);
    EXPECT_NEAR(s.integrals.dipole_z_matrix(i, i), A[2], 1e-13);
  }
  // Px couples to S through x only.
  EXPECT_GT(std::fabs(s.integrals.dipole_x_matrix(2, 1)), 0.1);
  EXPECT_NEAR(s.integrals.dipole_y_matrix(2, 1), 0.0, 1e-15);
  EXPECT_NEAR(s.integrals.dipole_z_matrix(2, 1), 0.0, 1e-15);
}

// Moving the whole molecule moves its moments with it and changes nothing
// else.
TEST(GaussianIntegrals, TranslatingTheMoleculeKeepsItsIntegrals) {
  // Builds the same two-nucleus, four-function molecule with every nucleus and centre moved by
  // shift; an empty shift gives the unshifted placement.
  const auto molecule = [](std::array<double, 3> shift) {
    const auto at = [&](double x, double y, double z) {
      return std::array<double, 3>{x + shift[0], y + shift[1], z + shift[2]};
    };
    const std::array<double, 3> A = at(0, 0, 0), B = at(0.4, 1.1, -0.8);
    return molecule_case({{1, A[0], A[1], A[2], 3.0}, {2, B[0], B[1], B[2], 1.0}},
                         {{1, 1.5, 0, 6, A}, {2, 1.1, 0.2, 13, A}, {0, 1.2, 0, 0, B}, {1, 0.9, 0, 2, B}}, 3);
  };
  DriverRun here(molecule({}));
  DriverRun there(molecule({2.5, -1.0, 0.75}));
  here.run();
  there.run();
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= i; ++j) {
      EXPECT_NEAR(here.storage.integrals.overlap_matrix(i, j), there.storage.integrals.overlap_matrix(i, j), 1e-13);
      EXPECT_NEAR(here.storage.integrals.kinetic_matrix(i, j), there.storage.integrals.kinetic_matrix(i, j), 1e-12);
      EXPECT_NEAR(here.storage.integrals.attraction_matrix(i, j), there.storage.integrals.attraction_matrix(i, j),
                  1e-12);
      // Moving the molecule by 2.5 along x adds 2.5 S_ij to each x moment element, so the
      // difference is compared with that.
      EXPECT_NEAR(there.storage.integrals.dipole_x_matrix(i, j) - here.storage.integrals.dipole_x_matrix(i, j),
                  2.5 * here.storage.integrals.overlap_matrix(i, j), 1e-12);
    }
  }
}

TEST(GaussianIntegrals, OneElectronStageAnnouncesEveryIntegralAndCheckpointsOnce) {
  DriverRun run(molecule_case({proton}, {{0, 1.0, 0, 0, {}}, {1, 0.8, 0, 3, {0, 0, 0.5}}}, 3));
  run.run();
  // With two functions: 2 normalisation lines plus 3 * 2 * 3 = 18, so 20 in all.
  EXPECT_EQ(run.lines_with("CALCULANDO LA INTEGRAL: <"), 2u + 3u * 2u * 3u);  // normalisation, then 3n(n+1)
  EXPECT_EQ(run.lines_with("CALCULANDO LA INTEGRAL: < 1|S| 2>"), 1u);
  EXPECT_EQ(run.lines_with("INTEGRALES MONOELECTRONICAS..."), 1u);
  // The whole run of this case reports a single checkpoint, at stage 3 with the two-electron
  // counter at 0.
  ASSERT_EQ(run.checkpoints.size(), 1u);
  EXPECT_EQ(run.checkpoints[0].integral_stage, 3);
  EXPECT_EQ(run.checkpoints[0].two_electron_counter, 0);

  // A restored stage 3 keeps its matrices and checkpoints nothing; they are
  // computed again without a word, and agree within their last digits.
  const std::size_t announced = run.lines_with("CALCULANDO LA INTEGRAL: <");
  // A relative change of 1e-13 is small enough to pass the restored-stage comparison, so later
  // exact equality shows the stored value was kept, not overwritten.
  const double kept = run.storage.integrals.kinetic_matrix(1, 2) * (1.0 + 1e-13);
  run.storage.integrals.kinetic_matrix(1, 2) = kept;
  run.storage.integrals.core_hamiltonian(1, 2) = -777.0;  // holds the data file's field
  run.checkpoints.clear();
  // Progress {3, 0}: stage 3 restored, two-electron counter 0.
  run.run({3, 0});
  EXPECT_EQ(run.storage.integrals.kinetic_matrix(1, 2), kept);
  EXPECT_EQ(run.storage.integrals.core_hamiltonian(1, 2), -777.0);
  EXPECT_TRUE(run.checkpoints.empty());
  EXPECT_EQ(run.lines_with("CALCULANDO LA INTEGRAL: <") - announced, 2u) << "the normalisation only";
  EXPECT_NEAR(run.storage.integrals.normalisation_of(1), 1.0 / std::sqrt(3.14055435607), 1e-11);
}

// What a restored stage holds is compared with what its data give, whether
// the stage is computed again (1 and 2) or kept (3 and 4): the stage's
// matrices but the core Hamiltonian, which holds the data file's field.
TEST(GaussianIntegrals, RestoredMatricesTheDataDoNotGiveAreRefused) {
  // Two protons 1.4 apart on z, with an s function on the first and a code 3 function on the
  // second.
  DriverRun written(
      molecule_case({proton, {2, 0, 0, 1.4, 1.0}}, {{0, 1.24, 0, 0, {}}, {1, 0.9, 0, 3, {0, 0, 1.4}}}, 3, 2));
  // The reference storage; each row below starts from its own copy of it.
  written.run();
  const std::string differs = " NO CONCUERDA CON SUS DATOS: EL ELEMENTO ";
  // Each row edits one matrix element or one datum of the copy and gives the text the stop must
  // contain. The element named shows which mismatch is reported; moving nucleus 2, for example, is
  // reported at attraction element (1,1).
  const struct {
    const char* label;
    int stage;
    std::function<void(CaseStorage&)> change;
    std::string message;  // "" when the file is accepted
  } rows[] = {
      {"stage 1: an overlap element", 1, [](CaseStorage& s) { s.integrals.overlap_matrix(2, 1) += 1e-6; },
       differs + "(2,1) DE LA MATRIZ DE SOLAPAMIENTO ES "},
      {"stage 2: a kinetic element", 2, [](CaseStorage& s) { s.integrals.kinetic_matrix(2, 2) *= 2.0; },
       differs + "(2,2) DE LA MATRIZ DE INTEGRALES DE ENERGIA CINETICA ES "},
      {"stage 3: an attraction element", 3, [](CaseStorage& s) { s.integrals.attraction_matrix(1, 1) = -9.0; },
       differs + "(1,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL ES -9.0 EN EL FICHERO Y -"},
      {"stage 4: a nucleus moved", 4, [](CaseStorage& s) { s.input.nucleus(2).z = 1.5; },
       differs + "(1,1) DE LA MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL ES "},
      {"stage 4: a centre moved", 4, [](CaseStorage& s) { s.input.function(2).centre[0] = 0.1; },
       differs + "(2,1) DE LA MATRIZ DE SOLAPAMIENTO ES "},
      {"stage 4: a dipole element", 4, [](CaseStorage& s) { s.integrals.dipole_z_matrix(2, 2) = 0.0; },
       differs + "(2,2) DE LA MATRIZ DE INTEGRALES DE MOMENTO Z ES 0.0 EN EL FICHERO Y "},
      {"stage 4: the core Hamiltonian", 4, [](CaseStorage& s) { s.integrals.core_hamiltonian(2, 1) += 0.05; }, ""},
      {"stage 4: as written", 4, [](CaseStorage&) {}, ""},
  };
  for (const auto& row : rows) {
    DriverRun resumed(written.storage);
    row.change(resumed.storage);
    const PackedIndex length = resumed.storage.input.two_electron_length();
    std::string message;
    try {
      // Stage 4 is passed with the counter at the full two-electron length, as if every
      // two-electron integral were done; the other stages pass counter 0.
      resumed.run({row.stage, row.stage == 4 ? length : 0});
    } catch (const FatalStop& stop) {
      message = stop.what();
    }
    // An empty expected message means the run must finish without a FatalStop.
    if (row.message.empty()) {
      EXPECT_EQ(message, "") << row.label;
    } else {
      EXPECT_NE(message.find(row.message), std::string::npos) << row.label << ": " << message;
    }
  }
}

// The kept integrals stay as restored; the counter goes on from them.
TEST(GaussianIntegrals, AnUnfinishedRestoredPhaseGoesOnAfterItsCounter) {
  DriverRun run(
      molecule_case({proton, {2, 0, 0, 1.4, 1.0}}, {{0, 1.24, 0, 0, {}}, {0, 1.24, 0, 0, {0, 0, 1.4}}}, 3, 2));
  run.run();
  // Reference values from the full run; vector index 0 is two_electron(1), so the packed indices
  // count from 1.
  std::vector<double> expected_integrals = run.storage.integrals.two_electron_integrals;
  const PackedIndex length = run.storage.input.two_electron_length();
  // Integral 1 lies at or below the counter, so it must stay as edited; the expectation takes the
  // same -555.
  run.storage.integrals.two_electron(1) = expected_integrals[0] = -555.0;
  // The last integral is past the counter, so its -777 must be replaced by the value it had
  // before.
  run.storage.integrals.two_electron(length) = -777.0;
  run.checkpoints.clear();
  // Resumes stage 4 with all but the last integral counted as done.
  run.run({4, length - 1});
  EXPECT_EQ(run.storage.integrals.two_electron_integrals, expected_integrals);
  std::vector<PackedIndex> counters;
  for (const IntegralProgress& p : run.checkpoints) counters.push_back(p.two_electron_counter);
  EXPECT_EQ(counters, (std::vector<PackedIndex>{length, length})) << "the last integral, then the phase's close";
}

TEST(GaussianIntegrals, SingleIntegralIsNormalisedAndLeavesTheProgress) {
  CaseStorage storage =
      molecule_case({proton, {2, 0, 0, 1.4, 1.0}}, {{0, 1.24, 0, 0, {}}, {0, 1.24, 0, 0, {0, 0, 1.4}}}, 3);
  // Asks for one integral: letter S with functions 2 and 2.
  storage.input.single_integral_flag = 's';
  storage.input.single_integral_letter = 'S';
  storage.input.single_integral_indices = {2, 2, 0, 0};
  DriverRun run(storage);
  run.run();  // the constants a restored file holds, which the method computes again
  // Stage 3 with counter 5, as a restored file could hold; the single-integral run still reports
  // no checkpoint.
  run.run({3, 5});
  // A normalised function overlaps itself to 1.
  EXPECT_NEAR(run.storage.integrals.single_integral_value, 1.0, 1e-15);
  EXPECT_TRUE(run.checkpoints.empty());
  // The overlap of H2 in STO-3G at 1.4 bohr, exponent 1.24: 0.6593 (Szabo and Ostlund, Table 3.5).
  run.storage.input.single_integral_letter = 'S';
  // Functions 1 and 2 sit on different protons, so this is the overlap across the bond; the
  // letters that follow reuse these indices.
  run.storage.input.single_integral_indices = {1, 2, 0, 0};
  run.run();
  EXPECT_NEAR(run.storage.integrals.single_integral_value, 0.6593, 1e-4);
  run.storage.input.single_integral_letter = 'T';
  run.run();
  EXPECT_NEAR(run.storage.integrals.single_integral_value, 0.2365, 1e-4);
  run.storage.input.single_integral_letter = 'H';
  run.run();
  EXPECT_NEAR(run.storage.integrals.single_integral_value, -0.9584, 1e-4);
  run.storage.input.single_integral_letter = 'Q';
  run.run();
  EXPECT_EQ(run.storage.integrals.single_integral_value, 0.0);
}

TEST(GaussianIntegrals, CountsOfACaseWithoutItsOwnAreLoweredToEachOrbital) {
  // A 1s, a 4p (n = 3, code 1) and an f of code 9 with n = 2, each asking for 18 Gaussians.
  DriverRun run(molecule_case({proton}, {{0, 1.0, 0, 0, {}}, {3, 1.0, 0, 1, {}}, {2, 1.0, 0, 9, {}}}, 18));
  // The lowering rule cuts each function's 18 down to what its orbital's expansion holds.
  run.run({}, GaussianCountRule::lowered_to_each_orbital);
  // A separate sink, so expand_basis's own messages stay out of run's console.
  test_support::RecordingSink console;
  const std::vector<ContractedGaussian> basis =
      expand_basis(run.storage.input, run.storage.integrals.gaussians_per_function,
                   GaussianCountRule::lowered_to_each_orbital, console);
  EXPECT_EQ(basis[0].primitives.size(), 18u);  // 1s holds 30
  EXPECT_EQ(basis[1].primitives.size(), 15u);  // 4p holds 15
  EXPECT_EQ(basis[2].primitives.size(), 18u);  // n < l: 4f, which holds 18
  // The same 4p under the as-given rule asks for 18, more than its 15, and the run stops.
  DriverRun strict(molecule_case({proton}, {{3, 1.0, 0, 1, {}}}, 18));
  EXPECT_EQ(message_of<FatalStop>([&] { strict.run(); }), "no hay ese desarrollo para la 4p");
}

TEST(GaussianIntegrals, RefusesWhatItCannotExpandBeforeComputingAnything) {
  struct Case {
    MoleculeFunction function;
    int gaussians;
    char kind;
    std::string message;
  };
  // Each tested function comes second, after a valid 1s, so the messages name function 2; the
  // Gaussian count and radial kind apply to the whole case.
  const Case cases[] = {
      {{0, 1.0, 0, 0, {}}, 0, 'E', " NUMERO DE GAUSSIANAS NO VALIDO PARA EL METODO GSS: 0"},
      {{0, 0.0, 0.5, 0, {}}, 3, 'E', " LA FUNCION 2 NO ADMITE EL METODO GSS: EXPONENTE a <= 0"},
      {{1.5, 1.0, 0, 0, {}}, 3, 'E', " LA FUNCION 2 NO ADMITE EL METODO GSS: n NO ES ENTERO"},
      {{-0.5, 1.0, 0, 1, {}}, 3, 'E', " LA FUNCION 2 NO ADMITE EL METODO GSS: n NO ES ENTERO"},
      {{0, 1.0, 0, 0, {}},
       3,
       'G',
       " EL METODO GSS SOLO DESARROLLA FUNCIONES R^n*EXP(-aR-bR**2), NO FUNCIONES GENERICAS"},
      {{5, 1.0, 0, 0, {}}, 1, 'E', "no hay ese desarrollo para la 6s"},
      {{7, 1.0, 0, 0, {}}, 3, 'E', "NO HAY EXPANSION GAUSSIANA PARA ESE n"},
  };
  for (const Case& c : cases) {
    CaseStorage storage = molecule_case({proton}, {{0, 1.0, 0, 0, {}}, c.function}, c.gaussians);
    // 'E' is the exponential kind the method expands; 'G' asks for generic functions and is
    // refused.
    storage.input.radial_kind = c.kind;
    DriverRun run(storage);
    EXPECT_EQ(message_of<FatalStop>([&] { run.run(); }), c.message);
    // No line containing CALCULANDO means the refusal came before any integral was announced.
    EXPECT_EQ(run.lines_with("CALCULANDO"), 0u) << c.message;
    EXPECT_TRUE(run.checkpoints.empty());
  }
}

}  // namespace
}  // namespace kalp
