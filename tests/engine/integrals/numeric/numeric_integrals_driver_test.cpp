/*
 * Tests for the numeric integrals driver, run against a ScriptedIntegrator whose one-electron
 * closure looks up raw estimates by operator letter and index pair, and whose two-electron closure
 * returns ijkl/1000; both closures record every request. DriverRun collects the console lines,
 * each checkpoint and the final progress, so each test can compare the printed report, the stored
 * matrices, the error statistics, the point counts and the resume behaviour with hand-normalised
 * numbers. The thread test sets KALP_THREADS and unsets it before it returns, so the tests that
 * follow see the default. The last test drops sampling for a fixed product quadrature and checks
 * the numeric route against the analytic atomic driver.
 */
#include "engine/common/gauss_legendre.h"
#include "engine/integrals/numeric/numeric_integrals_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "engine/integrals/analytic/atomic_integrals.h"
#include "engine/integrals/numeric/numeric_one_electron.h"
#include "tests/engine/integrals/analytic/atom_case.h"
#include "tests/support/messages.h"
#include "tests/support/recording_console.h"
#include "tests/support/case_builder.h"

namespace kalp {
namespace {

// What a stand-in integrator was asked for.
struct Call {
  char letter;
  // Moment exponents as the context held them at call time; the tests read them only for 'X'
  // requests.
  std::array<int, 3> exponents;
  int i, j;
  std::int64_t point_count;
  // Only the first function's centre is kept; the tests check it for requests whose i function
  // sits at the origin.
  CartesianPoint centre_i;
};

// A stand-in integrator with raw values chosen so that the normalised ones
// are round: <1|1> = 4 and <2|2> = 9 give N = 1/2 and 1/3.
class ScriptedIntegrator {
 public:
  // Keyed by operator letter and 10 * i + j, so the indices must be single digits: {'T', 12} is
  // <1|T|2>. With N1 = 1/2, raw <1|T|1> = 2.0 ± 0.04 prints as 2.0 / 4 = 0.5 ± 0.01.
  std::map<std::pair<char, int>, IntegralEstimate> raw = {
      {{'S', 11}, {4.0, 0.0}},   {{'S', 22}, {9.0, 0.0}},   {{'S', 33}, {1.0, 0.0}},  {{'S', 12}, {0.6, 0.06}},
      {{'T', 11}, {2.0, 0.04}},  {{'T', 22}, {4.5, 0.27}},  {{'T', 12}, {1.2, 0.12}}, {{'V', 11}, {-8.0, 0.08}},
      {{'V', 22}, {-9.0, 0.09}}, {{'V', 12}, {-3.0, 0.06}}, {{'X', 11}, {0.4, 0.0}},  {{'X', 22}, {0.9, 0.0}},
      {{'X', 12}, {0.6, 0.0}},   {{'X', 23}, {0.3, 0.01}},
  };
  // Appended without a lock, unlike two_electron_calls below.
  std::vector<Call> calls;
  // Two-electron calls come from the sampling threads.
  std::mutex two_electron_mutex;
  // The order here depends on the threads, so tests that read it sort it or look at a single
  // entry.
  std::vector<std::pair<std::array<int, 4>, std::int64_t>> two_electron_calls;

  // Both closures capture this, so the integrator must outlive the driver call that uses them.
  NumericIntegrators integrators() {
    return {[this](NumericIntegration& integration, const OneElectronRequest& request) {
              const NumericContext& context = integration.context;
              // Recorded before the lookup, so requests with no scripted value are counted too.
              calls.push_back({context.current_operator_letter, context.moment.exponents, request.i, request.j,
                               request.point_count, request.centre_i});
              const auto found = raw.find({context.current_operator_letter, 10 * request.i + request.j});
              // An unscripted letter and pair gives a default-constructed estimate.
              return found == raw.end() ? IntegralEstimate{} : found->second;
            },
            // (ij|kl) = ijkl / 1000 with the error of a tenth of it.
            [this](NumericIntegration& integration, const TwoElectronRequest& request) {
              // Every two-electron request must arrive under the 'J' operator.
              EXPECT_EQ(integration.context.current_operator_letter, 'J');
              // Guards two_electron_calls, which the sampling threads append to concurrently.
              const std::lock_guard lock(two_electron_mutex);
              two_electron_calls.push_back(
                  {{request.left.i, request.left.j, request.right.i, request.right.j}, request.point_count});
              // For (1 2 | 1 1) this gives v = 1211 / 1000 = 1.211 with error 0.1211, before
              // normalisation.
              const double v =
                  (1000 * request.left.i + 100 * request.left.j + 10 * request.right.i + request.right.j) / 1000.0;
              return IntegralEstimate{v, v / 10};
            }};
  }
};

// Case 3 with one electron by default; the method is looked up by its three-letter code, as in
// "HAS" or "HAM".
CaseStorage two_function_case(const std::string& method = "HAS", int function_count = 2) {
  CaseStorage storage = test_support::built_case({.method = integral_method_named(method).value(),
                                                  .case_number = 3,
                                                  .basis_count = function_count,
                                                  .electrons = 1,
                                                  .point_count = 1000,
                                                  .sequence_seed = 1});
  // Moving function 2 off the origin makes the 1-2 pair two-centre.
  storage.input.function(2).centre = {0.0, 0.0, 1.5};
  return storage;
}

struct DriverRun {
  test_support::RecordingSink console;
  std::vector<IntegralProgress> checkpoints;
  IntegralProgress progress;

  // progress is passed by reference, so it holds the final stage afterwards; each checkpoint is
  // copied into checkpoints.
  void run(CaseStorage& storage, ScriptedIntegrator& integrator) {
    numeric_integrals_driver(
        storage.input, storage.integrals, storage.case_number, progress,
        [this](const IntegralProgress& p) { checkpoints.push_back(p); }, console, integrator.integrators());
  }
};

// The console's two-space blank lines, count of them.
std::vector<std::string> blank_lines(int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), "  ");
}

TEST(NumericDriver, PrintsEveryStageOfATwoFunctionCase) {
  CaseStorage storage = two_function_case();
  ScriptedIntegrator integrator;
  DriverRun run;
  run.run(storage, integrator);

  // Normalisation banner; the one-electron banner follows after 32 blank lines.
  std::vector<std::string> expected = {"   ", "        CASO NUMERO  3", "   ", "      ...CALCULANDO",
                                       "         CONSTANTES DE NORMALIZACION..."};
  for (const auto& block : {blank_lines(32),
                            std::vector<std::string>{"   ", "      CASO NUMERO  3", "   ", "    ...CALCULANDO",
                                                     "       INTEGRALES MONOELECTRONICAS..."},
                            blank_lines(2)})
    expected.insert(expected.end(), block.begin(), block.end());
  // Diagonal pairs come first, then the off-diagonal one, so the three pairs report 33.3, 66.7 and
  // 100.0. Each H line sums T and V and their errors: -2 + 0.5 = -1.5, 0.02 + 0.01 = 0.03.
  const std::vector<std::string> pairs = {
      "     < 1 | 1 > =  1.00000E+00  ( 0.00000E+00 )",
      "     < 1 |T| 1 > =  5.00000E-01  ( 1.00000E-02 )",
      "     < 1 |V| 1 > = -2.00000E+00  ( 2.00000E-02 )",
      "     < 1 |H| 1 > = -1.50000E+00  ( 3.00000E-02 )",
      "",
      " TANTO POR CIENTO DE TRABAJO EFECTUADO: 33.3",
      "",
      "     < 2 | 2 > =  1.00000E+00  ( 0.00000E+00 )",
      "     < 2 |T| 2 > =  5.00000E-01  ( 3.00000E-02 )",
      "     < 2 |V| 2 > = -1.00000E+00  ( 1.00000E-02 )",
      "     < 2 |H| 2 > = -5.00000E-01  ( 4.00000E-02 )",
      "",
      " TANTO POR CIENTO DE TRABAJO EFECTUADO: 66.7",
      "",
      "     < 1 | 2 > =  1.00000E-01  ( 1.00000E-02 )",
      "     < 1 |T| 2 > =  2.00000E-01  ( 2.00000E-02 )",
      "     < 1 |V| 2 > = -5.00000E-01  ( 1.00000E-02 )",
      "     < 1 |H| 2 > = -3.00000E-01  ( 3.00000E-02 )",
      "",
      " TANTO POR CIENTO DE TRABAJO EFECTUADO:100.0",
      "",
  };
  expected.insert(expected.end(), pairs.begin(), pairs.end());
  const std::vector<std::string> closing = blank_lines(30);
  expected.insert(expected.end(), closing.begin(), closing.end());
  EXPECT_EQ(run.console.lines, expected);

  // With one electron the driver ends at stage 3 and saves a single checkpoint, with no
  // two-electron stage.
  ASSERT_EQ(run.checkpoints.size(), 1u);
  EXPECT_EQ(run.checkpoints[0].integral_stage, 3);
  EXPECT_EQ(run.progress.integral_stage, 3);
  // N = 1 / sqrt(<i|i>): raw 4 and 9 give 1/2 and 1/3.
  EXPECT_DOUBLE_EQ(storage.integrals.normalisation_of(1), 0.5);
  EXPECT_DOUBLE_EQ(storage.integrals.normalisation_of(2), 1.0 / 3);
  EXPECT_DOUBLE_EQ(storage.integrals.overlap_matrix(2, 1), 0.1);
  EXPECT_DOUBLE_EQ(storage.integrals.kinetic_matrix(2, 2), 0.5);
  EXPECT_DOUBLE_EQ(storage.integrals.core_hamiltonian(2, 1), -0.3);
  // Both X elements normalise to 0.1: 0.4 / 4 for (1,1) and 0.6 / 6 for (2,1).
  EXPECT_DOUBLE_EQ(storage.integrals.dipole_x_matrix(1, 1), 0.1);
  EXPECT_DOUBLE_EQ(storage.integrals.dipole_x_matrix(2, 1), 0.1);

  // Kinetic estimates 0.01, 0.03 on the diagonal and 0.02 off it; the
  // overlap statistics hold the off-diagonal element alone.
  EXPECT_NEAR(storage.integrals.kinetic_error_mean, 0.02, 1e-15);
  // Largest of the kinetic errors 0.01, 0.03 and 0.02.
  EXPECT_NEAR(storage.integrals.kinetic_error_max, 0.03, 1e-15);
  // The diagonal overlaps are exactly 1 and stay out; the off-diagonal error is 0.06 / 6 = 0.01.
  EXPECT_NEAR(storage.integrals.overlap_error_mean, 0.01, 1e-15);
  EXPECT_NEAR(storage.integrals.overlap_error_max, 0.01, 1e-15);
  // <2|H|2> carries the largest core error, 0.03 + 0.01.
  EXPECT_NEAR(storage.integrals.core_error_max, 0.04, 1e-15);

  // Normalisation at the origin, then every integral at the functions' own centres.
  EXPECT_EQ(integrator.calls[1].centre_i, (CartesianPoint{0, 0, 0}));
  EXPECT_EQ(integrator.calls.back().centre_i, (CartesianPoint{0, 0, 0}));
  const Call& moment_z = integrator.calls.back();
  // The last request is the z moment of the 1-2 pair.
  EXPECT_EQ(moment_z.letter, 'X');
  EXPECT_EQ(moment_z.exponents, (std::array<int, 3>{0, 0, 1}));
  EXPECT_EQ(moment_z.j, 2);
}

TEST(NumericDriver, CountsTheTwoElectronWorkInThePercentages) {
  CaseStorage storage = two_function_case();
  // Two electrons bring in the two-electron stage and its share of the work.
  storage.input.electron_count = 2;  // W = 6 + 2.7 * 6 = 22.2
  ScriptedIntegrator integrator;
  const NumericBasis basis(storage.input);
  NumericContext context;
  NumericIntegration integration{storage.input, storage.integrals, storage.case_number,
                                 basis,         context,           integrator.integrators()};
  // Normalisation is skipped here by calling the one-electron stage directly, so these are set to
  // 1 by hand.
  storage.integrals.normalisation_of(1) = storage.integrals.normalisation_of(2) = 1.0;
  test_support::RecordingSink console;
  one_electron_integrals_numeric(integration, console);
  std::vector<std::string> progress;
  for (const std::string& line : console.lines)
    if (line.starts_with(" TANTO")) progress.push_back(line.substr(39));
  // Each one-electron pair counts 2 of the 22.2 units: 2 / 22.2 = 9.0 %, 4 / 22.2 = 18.0 %, 6 /
  // 22.2 = 27.0 %.
  EXPECT_EQ(progress, (std::vector<std::string>{"  9.0", " 18.0", " 27.0"}));
}

// Lines after the first match of marker, or none if it never appears.
std::vector<std::string> lines_after(const std::vector<std::string>& lines, const std::string& marker) {
  const auto at = std::find(lines.begin(), lines.end(), marker);
  return at == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(at + 1, lines.end());
}

// Normalisations 1/2 and 1/3: (ij|kl) = N_i N_j N_k N_l ijkl / 1000, the
// smaller index of each pair first.
TEST(NumericDriver, TwoElectronStageRunsInCanonicalOrderAndResumesAfterItsCounter) {
  // The printed order and values must match whether one thread or three do the sampling.
  for (const int threads : {1, 3}) {
    // The last argument, 1, overwrites any value left by the previous pass.
    setenv("KALP_THREADS", std::to_string(threads).c_str(), 1);
    CaseStorage storage = two_function_case();
    storage.input.electron_count = 2;
    ScriptedIntegrator integrator;
    DriverRun run;
    run.run(storage, integrator);
    // Each two-electron integral weighs 2.7 of 22.2 units after the 6 one-electron ones: (6 + 2.7)
    // / 22.2 gives 39.2 %.
    const std::vector<std::string> expected = {"  ",
                                               "  ",
                                               " ( 1 1 | 1 1 ) =  6.94375E-02  ( 6.94375E-03 )",
                                               "",
                                               " TANTO POR CIENTO DE TRABAJO REALIZADO: 39.2",
                                               "",
                                               " ( 1 2 | 1 1 ) =  5.04583E-02  ( 5.04583E-03 )",
                                               "",
                                               " TANTO POR CIENTO DE TRABAJO REALIZADO: 51.4",
                                               "",
                                               " ( 1 2 | 1 2 ) =  3.36667E-02  ( 3.36667E-03 )",
                                               "",
                                               " TANTO POR CIENTO DE TRABAJO REALIZADO: 63.5",
                                               "",
                                               " ( 2 2 | 1 1 ) =  6.14167E-02  ( 6.14167E-03 )",
                                               "",
                                               " TANTO POR CIENTO DE TRABAJO REALIZADO: 75.7",
                                               "",
                                               " ( 2 2 | 1 2 ) =  4.09630E-02  ( 4.09630E-03 )",
                                               "",
                                               " TANTO POR CIENTO DE TRABAJO REALIZADO: 87.8",
                                               "",
                                               " ( 2 2 | 2 2 ) =  2.74321E-02  ( 2.74321E-03 )",
                                               "",
                                               " TANTO POR CIENTO DE TRABAJO REALIZADO:100.0",
                                               ""};
    EXPECT_EQ(lines_after(run.console.lines, "       INTEGRALES BIELECTRONICAS..."), expected) << threads << " threads";
    ASSERT_EQ(storage.integrals.two_electron_integrals.size(), 6u);
    // Serial 6 is (2 2|2 2): 2.222 * (1/3)^4 = 2.222 / 81.
    EXPECT_DOUBLE_EQ(storage.integrals.two_electron(6), 2.222 / 81);
    // The largest error is that of (1 1|1 1): 0.1111 / 16 = 1.111 / 160.
    EXPECT_NEAR(storage.integrals.two_electron_error_max, 1.111 / 160, 1e-15);
    // The stage entry, then one checkpoint per stored integral.
    ASSERT_EQ(run.checkpoints.size(), 8u);
    // checkpoints[0] closes the one-electron stage; [1] opens stage 4 with its counter at 0.
    EXPECT_EQ(run.checkpoints[1].integral_stage, 4);
    EXPECT_EQ(run.checkpoints[1].two_electron_counter, 0);
    EXPECT_EQ(run.checkpoints.back().two_electron_counter, 6);
  }
  // Leaves the environment as the later tests expect.
  unsetenv("KALP_THREADS");

  // Resumed after serial 4: the last two only, counted as before; the
  // estimates go on from those the file kept for the first four.
  CaseStorage storage = two_function_case();
  storage.input.electron_count = 2;
  storage.integrals.normalisation_of(1) = 0.5;
  storage.integrals.normalisation_of(2) = 1.0 / 3;
  storage.integrals.two_electron_error_mean = 0.001;
  storage.integrals.two_electron_error_max = 0.05;
  ScriptedIntegrator integrator;
  DriverRun run;
  // Stage 4 with counter 4: the first four two-electron integrals are taken as done.
  run.progress = {4, 4};
  run.run(storage, integrator);
  // Normalisations come from storage, so no one-electron request is made.
  EXPECT_TRUE(integrator.calls.empty());
  ASSERT_EQ(integrator.two_electron_calls.size(), 2u);
  // The first request is serial 5, (2 2 | 1 2).
  EXPECT_EQ(integrator.two_electron_calls[0].first, (std::array<int, 4>{2, 2, 1, 2}));
  std::vector<std::string> progress;
  for (const std::string& line : run.console.lines)
    if (line.starts_with(" TANTO")) progress.push_back(line.substr(39));
  // The two resumed integrals print 39.2 and 51.4, the values the first two print in a full run.
  EXPECT_EQ(progress, (std::vector<std::string>{" 39.2", " 51.4"}));
  // The skipped integrals are not recomputed, so their slots stay at zero.
  EXPECT_EQ(storage.integrals.two_electron(4), 0.0);
  // The kept mean weighs as four integrals; the new errors are 2.212 / 540 and 2.222 / 810 after
  // normalisation.
  EXPECT_NEAR(storage.integrals.two_electron_error_mean, (4 * 0.001 + 2.212 / 540 + 2.222 / 810) / 6, 1e-15);
  // Both new errors are below the kept 0.05, so the maximum stands.
  EXPECT_EQ(storage.integrals.two_electron_error_max, 0.05);
}

// "HAM": the first integral of a run with the case's count, the others and
// every error run with the rounded one.
TEST(NumericDriver, HammersleyTwoElectronCountsFollowTheRounding) {
  CaseStorage storage = two_function_case("HAM");
  storage.input.electron_count = 2;
  storage.integrals.point_count = 1005;
  storage.integrals.normalisation_of(1) = storage.integrals.normalisation_of(2) = 1.0;
  ScriptedIntegrator integrator;
  DriverRun run;
  // Resumes after serial 3, so three integrals remain, each sampled twice: once for its value and
  // once for its error.
  run.progress = {4, 3};
  run.run(storage, integrator);
  std::vector<std::int64_t> counts;
  for (const auto& call : integrator.two_electron_calls) counts.push_back(call.second);
  // Sorted because the threads may issue these in any order.
  std::sort(counts.begin(), counts.end());
  EXPECT_EQ(counts, (std::vector<std::int64_t>{100, 100, 100, 1000, 1000, 1005}));
  // The case's 1005 is stored rounded down to 1000.
  EXPECT_EQ(storage.integrals.point_count, 1000);
}

TEST(NumericDriver, ExternalPotentialEntersTheStoredCoreMatrixOnly) {
  CaseStorage storage = two_function_case();
  // The first component, 0.5, multiplies the normalised moment element, 0.1 for both pairs below.
  storage.input.external_potential = {0.5, 0.0, 1e-16};  // 1e-16 is below the threshold
  ScriptedIntegrator integrator;
  DriverRun run;
  run.run(storage, integrator);
  EXPECT_DOUBLE_EQ(storage.integrals.core_hamiltonian(2, 1), -0.3 - 0.5 * 0.1);
  EXPECT_DOUBLE_EQ(storage.integrals.core_hamiltonian(1, 1), -1.5 - 0.5 * 0.1);
  // The printed H line keeps the value without the field, -0.3.
  EXPECT_NE(std::find(run.console.lines.begin(), run.console.lines.end(),
                      "     < 1 |H| 2 > = -3.00000E-01  ( 3.00000E-02 )"),
            run.console.lines.end());
}

TEST(NumericDriver, HammersleyTakesItsErrorFromATenthOfThePointsAndRoundsTheCount) {
  CaseStorage storage = two_function_case("HAM");
  storage.integrals.point_count = 1005;
  ScriptedIntegrator integrator;
  // Its error is taken from a second run with a tenth of the points, not from this scripted 123.
  integrator.raw[{'T', 11}] = {2.0, 123.0};  // its own error is not used
  DriverRun run;
  run.run(storage, integrator);
  std::vector<std::int64_t> counts;
  for (const Call& call : integrator.calls) counts.push_back(call.point_count);
  ASSERT_GE(counts.size(), 6u);
  // The first three requests use the case's 1005 points; after them, value runs use the rounded
  // 1000 and error runs use 100.
  EXPECT_EQ((std::vector<std::int64_t>(counts.begin(), counts.begin() + 6)),
            (std::vector<std::int64_t>{1005, 1005, 1005, 100, 1000, 100}));
  // The last request is an error run.
  EXPECT_EQ(counts.back(), 100);
  EXPECT_EQ(storage.integrals.point_count, 1000);
  // Both runs of the scripted integrator agree: no error.
  EXPECT_EQ(storage.integrals.kinetic_error_max, 0.0);
}

TEST(NumericDriver, SetsTheCutoffPolynomialsFromTheWidth) {
  for (const auto& [kind, expected] :
       {std::pair{1, std::array<double, 3>{-6, -12, -8}}, std::pair{2, std::array<double, 3>{-80, -240, -192}}}) {
    CaseStorage storage = two_function_case();
    // Kind 1 and kind 2 use different polynomials and coefficients for the same width 0.5.
    storage.input.cutoff_kind = kind;
    storage.input.function(1).cutoff_width = 0.5;
    storage.input.function(1).cutoff_radius = 100.0;
    storage.input.function(2).cutoff_radius = 100.0;
    storage.input.function(2).cutoff_width = 0.5;
    // The edge polynomial at c = r - R0 = -D/2, with the coefficients of the width.
    const NumericBasis basis(storage.input);
    // c = -D/2 with D = 0.5; kind 1 gives 1.5 - 0.75 + 0.125 = 0.875, kind 2 gives 1.25 - 0.9375 +
    // 0.1875 = 0.5.
    const double c = -0.25;
    const auto& [c1, c2, c3] = expected;
    const double polynomial =
        kind == 1 ? c1 * c + c2 * c * c + c3 * c * c * c : c1 * c * c * c + c2 * c * c * c * c + c3 * c * c * c * c * c;
    // Compared exactly, so the basis must evaluate the polynomial with these same terms.
    EXPECT_EQ(basis.cutoff_factor(1, 100.0 + c), polynomial) << "kind " << kind;
  }
}

TEST(NumericDriver, SingleIntegralNormalisesItsFunctionsAndMapsTheMomentLetter) {
  CaseStorage storage = two_function_case("HAS", 3);
  storage.input.single_integral_flag = 'S';
  // The letter 'Y' reaches the integrator as 'X' with exponents {0, 1, 0}.
  storage.input.single_integral_letter = 'Y';
  storage.input.single_integral_indices = {2, 3, 0, 0};
  storage.input.electron_count = 4;  // a single one-electron integral needs no two-electron ones
  ScriptedIntegrator integrator;
  DriverRun run;
  run.run(storage, integrator);
  // A single integral prints no case header, only the normalisation banner, five blank lines and
  // the integral's label.
  std::vector<std::string> expected = {"    ...CALCULANDO", "       CONSTANTES DE NORMALIZACION..."};
  for (int k = 0; k < 5; ++k) expected.push_back("  ");
  expected.push_back("CALCULANDO LA INTEGRAL: < 2|Y| 3>");
  EXPECT_EQ(run.console.lines, expected);
  // Normalisation of functions 2 and 3, then the moment itself.
  ASSERT_EQ(integrator.calls.size(), 3u);
  EXPECT_EQ(integrator.calls[0].i, 2);
  EXPECT_EQ(integrator.calls[1].i, 3);
  EXPECT_EQ(integrator.calls[2].letter, 'X');
  EXPECT_EQ(integrator.calls[2].exponents, (std::array<int, 3>{0, 1, 0}));
  // Raw 0.3 ± 0.01 times N2 N3 = (1/3) * 1, since raw <3|3> is 1.
  EXPECT_DOUBLE_EQ(storage.integrals.single_integral_value, 0.3 / 3);
  EXPECT_DOUBLE_EQ(storage.integrals.single_integral_error, 0.01 / 3);
  // No checkpoint is saved for a single integral, and function 1 is never normalised.
  EXPECT_TRUE(run.checkpoints.empty());
  EXPECT_EQ(storage.integrals.normalisation_of(1), 0.0);
}

TEST(NumericDriver, RestoredOneElectronStageIsKept) {
  CaseStorage storage = two_function_case();
  storage.integrals.normalisation_of(1) = 7.0;
  ScriptedIntegrator integrator;
  DriverRun run;
  // A restored stage 3 with one electron leaves nothing to do: no requests, no output, storage
  // untouched.
  run.progress.integral_stage = 3;
  run.run(storage, integrator);
  EXPECT_TRUE(integrator.calls.empty());
  EXPECT_TRUE(run.console.lines.empty());
  EXPECT_TRUE(run.checkpoints.empty());
  EXPECT_EQ(storage.integrals.normalisation_of(1), 7.0);
}

TEST(NumericDriver, RefusesWhatItCannotCompute) {
  // storage is taken by value, so each call starts from a fresh case; the integrator is shared, so
  // changes to its raw table carry over.
  auto stop_of = [](CaseStorage storage, ScriptedIntegrator& integrator) {
    return test_support::message_of<FatalStop>([&] {
      DriverRun run;
      run.run(storage, integrator);
    });
  };
  ScriptedIntegrator vanishing;
  vanishing.raw[{'S', 22}] = {0.0, 0.0};
  // A zero or negative self-overlap stops the case, with <2|2> printed in the message.
  EXPECT_EQ(stop_of(two_function_case(), vanishing), " CASO 3: LA FUNCION 2 NO SE PUEDE NORMALIZAR, <2|2> = 0.0");
  vanishing.raw[{'S', 22}] = {-1e-3, 0.0};
  EXPECT_EQ(stop_of(two_function_case(), vanishing), " CASO 3: LA FUNCION 2 NO SE PUEDE NORMALIZAR, <2|2> = -0.001");

  CaseStorage bad_formula = two_function_case();
  bad_formula.input.radial_kind = 'G';
  bad_formula.input.function(1).expression = "R*EXP(-R)";
  // The unbalanced parenthesis stops the run before any integrator call.
  bad_formula.input.function(2).expression = "R*EXP(-R";
  ScriptedIntegrator unused;
  EXPECT_EQ(stop_of(bad_formula, unused), "ERROR EN LA FUNCION");
}

// A plain product quadrature about the origin in place of the sampling
// integrators: Gauss-Legendre panels in r up to 40, Gauss-Legendre in
// u = cos theta (exact for these angular parts) and in phi (exact to about
// 1e-10 for their cos phi and sin phi).
IntegralEstimate product_quadrature(NumericIntegration& integration, const OneElectronRequest& request) {
  // Built once and reused by every call.
  static const kalp::QuadratureRule radial = kalp::gauss_legendre(16);
  static const kalp::QuadratureRule angular = kalp::gauss_legendre(8);
  const NumericBasis& basis = integration.basis;
  const NumericContext& context = integration.context;
  constexpr int panels = 40;
  constexpr double r_max = 40.0;
  const double pi = 3.141592653589793;
  double sum = 0.0;
  for (int panel = 0; panel < panels; ++panel)
    for (std::size_t a = 0; a < radial.nodes.size(); ++a) {
      // Maps a node in [-1, 1] onto its panel of width r_max / panels = 1, so r stays within [0,
      // 40].
      const double r = (panel + 0.5 + 0.5 * radial.nodes[a]) * (r_max / panels);
      // Half the panel width from the interval map, times r^2 from the volume element.
      const double w_r = 0.5 * (r_max / panels) * radial.weights[a] * r * r;
      for (std::size_t b = 0; b < angular.nodes.size(); ++b)
        for (std::size_t c = 0; c < angular.nodes.size(); ++c) {
          // The second coordinate is the cos theta node itself; phi = pi (1 + node) spans [0, 2
          // pi], hence the factor pi in the weight.
          const SphericalPoint s{r, angular.nodes[b], pi * (1.0 + angular.nodes[c])};
          const double weight = w_r * angular.weights[b] * pi * angular.weights[c];
          const CartesianPoint P = spherical_to_cartesian(s);
          // The grid is centred on the origin; each function is evaluated in spherical coordinates
          // about its own centre.
          auto about = [&](const CartesianPoint& centre) {
            return cartesian_to_spherical(P[0] - centre[0], P[1] - centre[1], P[2] - centre[2]);
          };
          const SphericalPoint s_i = about(request.centre_i), s_j = about(request.centre_j);
          double op = 0.0;
          // Any other letter contributes zero.
          switch (context.current_operator_letter) {
            case 'S': op = basis.basis_function_value(request.j, s_j); break;
            case 'T': op = basis.kinetic_operator_value(request.j, s_j); break;
            case 'V': op = basis.nuclear_attraction_value(request.j, s_j, request.centre_j); break;
            case 'X': op = basis.multipole_operator_value(request.j, s_j, P, context.moment); break;
          }
          sum += weight * basis.basis_function_value(request.i, s_i) * op;
        }
    }
  // A fixed rule gives no statistical error, so it reports zero.
  return {sum, 0.0};
}

// The same helium-like basis through the analytic method and through the
// numerical driver with the quadrature above: two independent routes.
TEST(NumericDriver, AgreesWithTheAnalyticMethodOnAnAtom) {
  const std::vector<test_support::AtomFunction> functions = {{0, 1.7, 0}, {1, 0.8, 0}, {1, 1.1, 3}};
  CaseStorage analytic = test_support::atom_case(2.0, functions, 1);
  {
    IntegralProgress progress;
    test_support::RecordingSink console;
    atomic_integrals_driver(
        analytic.input, analytic.integrals, analytic.case_number, progress, [](const IntegralProgress&) {}, console);
  }
  // The exponential kind, then the same functions typed as formulas.
  for (const bool typed : {false, true}) {
    CaseStorage numeric = test_support::atom_case(2.0, functions, 1);
    // The method is set to a sampling one, yet every one-electron integral comes from
    // product_quadrature and the two-electron slot is left empty.
    numeric.integrals.method = kalp::IntegralMethod::haselgrove;
    if (typed) {
      numeric.input.radial_kind = 'g';
      numeric.input.function(1).expression = "exp(-1.7*R)";
      // Written with a comma decimal and mixed case, these must parse to the same functions as the
      // exponential kind.
      numeric.input.function(2).expression = "R*exp(-0,8*R)";
      numeric.input.function(3).expression = "R^1*EXP(-1.1*R)";
    }
    IntegralProgress progress;
    test_support::RecordingSink console;
    numeric_integrals_driver(
        numeric.input, numeric.integrals, numeric.case_number, progress, [](const IntegralProgress&) {}, console,
        NumericIntegrators{product_quadrature, {}});

    // Closed forms for 1s exp(-1.7 r) about Z = 2: <T> = zeta^2 / 2, <V> = -Z zeta.
    EXPECT_NEAR(numeric.integrals.kinetic_matrix(1, 1), 1.7 * 1.7 / 2, 1e-6);
    // Analytic closed form for the 1s function about charge 2: -Z zeta = -3.4.
    EXPECT_NEAR(numeric.integrals.attraction_matrix(1, 1), -2.0 * 1.7, 1e-10);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= i; ++j) {
        SCOPED_TRACE(std::to_string(i) + std::to_string(j) + (typed ? " typed" : ""));
        EXPECT_NEAR(numeric.integrals.overlap_matrix(i, j), analytic.integrals.overlap_matrix(i, j), 1e-9);
        // The kinetic operator differentiates with a step of 1e-5.
        EXPECT_NEAR(numeric.integrals.kinetic_matrix(i, j), analytic.integrals.kinetic_matrix(i, j), 1e-6);
        EXPECT_NEAR(numeric.integrals.attraction_matrix(i, j), analytic.integrals.attraction_matrix(i, j), 1e-9);
        // Tolerance 1e-6 because H contains the finite-difference kinetic term.
        EXPECT_NEAR(numeric.integrals.core_hamiltonian(i, j), analytic.integrals.core_hamiltonian(i, j), 1e-6);
        EXPECT_NEAR(numeric.integrals.dipole_z_matrix(i, j), analytic.integrals.dipole_z_matrix(i, j), 1e-9);
        EXPECT_NEAR(numeric.integrals.dipole_x_matrix(i, j), analytic.integrals.dipole_x_matrix(i, j), 1e-9);
      }
    // Guards against a comparison that passes only because both sides are zero.
    EXPECT_GT(std::fabs(numeric.integrals.dipole_z_matrix(3, 1)), 0.1);
    for (int i = 1; i <= 3; ++i)
      EXPECT_NEAR(std::fabs(numeric.integrals.normalisation_of(i)), std::fabs(analytic.integrals.normalisation_of(i)),
                  1e-9);
  }
}

}  // namespace
}  // namespace kalp
