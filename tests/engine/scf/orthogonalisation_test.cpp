/*
 * Tests for inverse_sqrt_overlap, which writes S^-1/2 of a packed overlap matrix into X and
 * returns the eigenvalues it warned about. Results are checked against closed forms and against
 * the identity X S X = X X S = 1. Small or negative eigenvalues print a warning and a continue
 * question to a recording console, with answers fed from a prepared list. The tests also check how
 * each answer, or the end of input, is handled and which eigenvalues replace the small ones. An
 * eigenvalue too far below zero instead throws FatalStop without asking.
 */
#include "engine/scf/orthogonalisation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "tests/support/recording_console.h"

namespace kalp {
namespace {

using Lines = std::vector<std::string>;

// Only the lower triangle (j <= i) of `rows` is read, converting the 1-based matrix indices to
// 0-based vector ones, so upper entries in a literal are ignored.
PackedSymmetricMatrix packed(const std::vector<std::vector<double>>& rows) {
  PackedSymmetricMatrix S(static_cast<int>(rows.size()));
  for (int i = 1; i <= S.dimension(); ++i)
    for (int j = 1; j <= i; ++j) S(i, j) = rows[i - 1][j - 1];
  return S;
}

// Normalised Gram matrix of n random vectors in 3n dimensions: a full,
// well-conditioned overlap matrix.
PackedSymmetricMatrix random_overlap(int n, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<std::vector<double>> u(static_cast<std::size_t>(n), std::vector<double>(3 * static_cast<std::size_t>(n)));
  for (auto& vector : u) {
    double norm2 = 0.0;
    for (double& component : vector) {
      component = uniform(generator);
      norm2 += component * component;
    }
    // Each vector is scaled to unit length, so every diagonal element of S is exactly its dot with
    // itself, 1.
    for (double& component : vector) component /= std::sqrt(norm2);
  }
  PackedSymmetricMatrix S(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      double dot = 0.0;
      // u[0].size() is 3n, the length shared by all the vectors.
      for (std::size_t k = 0; k < u[0].size(); ++k) dot += u[i - 1][k] * u[j - 1][k];
      S(i, j) = dot;
    }
  return S;
}

// Largest |X S X - 1| and |X X S - 1|: X is S^-1/2 when both vanish.
double inverse_root_error(const PackedSymmetricMatrix& S, const SquareMatrix& X) {
  const int n = S.dimension();
  // X S is formed once and reused on both sides: XSX takes (XS)X and XXS takes X(XS).
  SquareMatrix XS(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j)
      for (int k = 1; k <= n; ++k) XS(i, j) += X(i, k) * S(k, j);
  double error = 0.0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      double XSX = 0.0, XXS = 0.0;
      for (int k = 1; k <= n; ++k) {
        XSX += XS(i, k) * X(k, j);
        XXS += X(i, k) * XS(k, j);
      }
      // The identity's element, so error measures the distance of both products from 1.
      const double unit = i == j ? 1.0 : 0.0;
      error = std::max({error, std::fabs(XSX - unit), std::fabs(XXS - unit)});
    }
  return error;
}

// What one call leaves behind: the matrix, everything printed, how many answers were read and the
// returned eigenvalues.
struct Outcome {
  SquareMatrix X;
  Lines console;
  std::size_t reads = 0;
  // The eigenvalues the call returned; in the negative cases below it holds one entry, the least
  // eigenvalue.
  std::vector<double> warned;
};

Outcome orthogonalise(const PackedSymmetricMatrix& S, const std::vector<std::string>& answers,
                      double overlap_error_max = 0.0) {
  Outcome outcome;
  test_support::RecordingSink console;
  test_support::PreparedAnswers prepared(answers);
  // std::ref makes the call read from `prepared` itself, so its reads() count taken afterwards
  // includes every answer consumed.
  outcome.warned = inverse_sqrt_overlap(S, overlap_error_max, outcome.X, console, std::ref(prepared));
  outcome.console = console.lines;
  outcome.reads = prepared.reads();
  return outcome;
}

TEST(InverseSqrtOverlap, MatchesClosedForms) {
  // r23 = 1/sqrt(1.5) and r2 = 1/sqrt(0.5), the inverse roots of the 2x2 case's eigenvalues 1.5 on
  // (1,1)/sqrt2 and 0.5 on (1,-1)/sqrt2.
  const double r2 = std::sqrt(2.0), r23 = std::sqrt(2.0 / 3.0);
  // [[1, a, a], [a, 1, a], [a, a, 1]] = (1 + 2a) P + (1 - a)(1 - P), P = J/3.
  const double a = 0.3, high = 1 / std::sqrt(1 + 2 * a), low = 1 / std::sqrt(1 - a);
  struct Case {
    const char* name;
    std::vector<std::vector<double>> S;
    std::vector<std::vector<double>> X;
  };
  // For TwoByTwo, X = r23 P+ + r2 P-, with P+ = [[.5,.5],[.5,.5]] and P- = [[.5,-.5],[-.5,.5]],
  // which gives the diagonal (r2+r23)/2 and the off-diagonal (r23-r2)/2.
  const std::vector<Case> cases = {
      {"Unit", {{1}}, {{1}}},
      {"Single", {{4}}, {{0.5}}},
      {"TwoByTwo", {{1, 0.5}, {0.5, 1}}, {{(r2 + r23) / 2, (r23 - r2) / 2}, {(r23 - r2) / 2, (r2 + r23) / 2}}},
      {"DegenerateThreeByThree",
       {{1, a, a}, {a, 1, a}, {a, a, 1}},
       {{(high + 2 * low) / 3, (high - low) / 3, (high - low) / 3},
        {(high - low) / 3, (high + 2 * low) / 3, (high - low) / 3},
        {(high - low) / 3, (high - low) / 3, (high + 2 * low) / 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = orthogonalise(packed(c.S), {});
    // Every eigenvalue here is well above the 1e-8 floor, so nothing is printed and no answer is
    // read.
    EXPECT_TRUE(outcome.console.empty());
    EXPECT_EQ(outcome.reads, 0u);
    ASSERT_EQ(outcome.X.dimension(), static_cast<int>(c.S.size()));
    for (int i = 1; i <= outcome.X.dimension(); ++i)
      for (int j = 1; j <= outcome.X.dimension(); ++j)
        EXPECT_NEAR(outcome.X(i, j), c.X[i - 1][j - 1], 1e-15) << i << "," << j;  // a few roundings of values near 1
  }
}

TEST(InverseSqrtOverlap, InvertsTheRootOfAWellConditionedOverlap) {
  const PackedSymmetricMatrix S = random_overlap(30, 11);
  const Outcome outcome = orthogonalise(S, {});
  EXPECT_TRUE(outcome.console.empty());
  // Overlap eigenvalues between about 0.3 and 3: sums of 30 products of a
  // few rounding errors each stay near 1e-14.
  EXPECT_LT(inverse_root_error(S, outcome.X), 1e-12);
  // X must also be symmetric, element by element.
  for (int i = 1; i <= 30; ++i)
    for (int j = 1; j < i; ++j) EXPECT_NEAR(outcome.X(i, j), outcome.X(j, i), 1e-14);
}

// Printed once for each eigenvalue at or below the 1e-8 floor it names.
const Lines small_warning = {
    "",
    "",
    " ATENCION: LA MATRIZ DE SOLAPAMIENTO",
    " TIENE VALORES PROPIOS INFERIORES A 0.10000E-07",
    "",
    " EL REMEDIO ADOPTADO PODRIA NO SER VALIDO",
    "",
    "",
};
// Printed instead of small_warning for an eigenvalue below zero.
const Lines negative_warning = {
    "",
    "",
    " ATENCION: LA MATRIZ DE SOLAPAMIENTO",
    " TIENE VALORES PROPIOS NEGATIVOS",
    "",
    " EL REMEDIO ADOPTADO PODRIA NO SER VALIDO",
    "",
    "",
};
// Each question reads one answer.
const std::string question = "  CONTINUAR EL CALCULO? (S/N)";
// Printed when a question finds no answer left; the run then continues.
const std::string end_of_input = "  FIN DE LA ENTRADA: SE CONTINUA EL CALCULO";

// Concatenates the expected console pieces in order.
Lines joined(std::initializer_list<Lines> parts) {
  Lines lines;
  for (const Lines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// [[1, 1], [1, 1]] has the eigenvalue 0 exactly: one warning, one question.
TEST(InverseSqrtOverlap, ContinueQuestionTakesItsAnswers) {
  const PackedSymmetricMatrix singular = packed({{1, 1}, {1, 1}});
  struct Case {
    const char* name;
    std::vector<std::string> answers;
    bool stops;
    Lines after_warning;
  };
  // The expected answer handling: a blank line or a word starting with s or S goes on, and one
  // starting with n or N stops, both after leading blanks. Anything else repeats the question.
  const std::vector<Case> cases = {
      {"Yes", {"S"}, false, {question}},
      {"LowerCaseYes", {"s"}, false, {question}},
      {"EmptyLineGoesOn", {""}, false, {question}},
      {"WordWithBlanks", {"  si "}, false, {question}},
      {"No", {"N"}, true, {question}},
      {"LowerCaseNoAfterBlanks", {" no"}, true, {question}},
      {"GarbageAsksAgain", {"x", "?", "S"}, false, {question, question, question}},
      {"GarbageThenNo", {"1", "n"}, true, {question, question}},
      {"EndOfInputGoesOnAndSaysSo", {}, false, {question, end_of_input}},
      {"GarbageThenEndOfInput", {"quizas"}, false, {question, question, end_of_input}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::RecordingSink console;
    test_support::PreparedAnswers answers(c.answers);
    SquareMatrix X;
    bool stopped = false;
    try {
      inverse_sqrt_overlap(singular, 0.0, X, console, std::ref(answers));
    } catch (const UserStop& stop) {
      stopped = true;
      EXPECT_STREQ(stop.what(), "CALCULO INTERRUMPIDO POR EL USUARIO");
    }
    EXPECT_EQ(stopped, c.stops);
    EXPECT_EQ(console.lines, joined({small_warning, c.after_warning}));
    // Every question reads exactly one answer, including the one that meets the end of input, so
    // reads equals the number of questions printed.
    EXPECT_EQ(answers.reads(),
              static_cast<std::size_t>(std::count(c.after_warning.begin(), c.after_warning.end(), question)));
  }
}

// Each eigenvalue has its own question; the run stops at the first "N".
TEST(InverseSqrtOverlap, AnswerNoStopsAfterItsQuestion) {
  test_support::RecordingSink console;
  // The third answer is never read, because the "N" at the second question throws first.
  test_support::PreparedAnswers answers({"S", "N", "S"});
  SquareMatrix X;
  // Eigenvalues 1e-9 and 5e-9 are both below the floor, so each gets its own warning and question.
  EXPECT_THROW(inverse_sqrt_overlap(packed({{1e-9, 0, 0}, {0, 5e-9, 0}, {0, 0, 1}}), 0.0, X, console,
                                    std::ref(answers)),
               UserStop);
  EXPECT_EQ(console.lines, joined({small_warning, {question}, small_warning, {question}}));
  EXPECT_EQ(answers.reads(), 2u);
}

// Eigenvalues below the floor become floor, 2 floor, ... in ascending
// order; one of exactly the floor is questioned but kept.
TEST(InverseSqrtOverlap, ReplacesSmallEigenvaluesInAscendingOrder) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> S;
    std::vector<std::string> answers;
    Lines console;
    std::vector<std::vector<double>> X;
    double overlap_error_max = 0.0;
  };
  // For Negative, S = [[1,2],[2,1]] has eigenvalues -1 and 3. The -1 becomes the floor 1e-8
  // (inverse root 1e4) and 3 gives 1/sqrt3, so X = 1e4 P- + (1/sqrt3) P+. In
  // ExactlyTheFloorIsKept, 1e-9 takes the floor and 1e-8 keeps its value, so both give 1e4.
  const std::vector<Case> cases = {
      {"Negative",  // eigenvalues -1 on (1, -1)/√2 and 3 on (1, 1)/√2, within errors of 0.5
       {{1, 2}, {2, 1}},
       {"S"},
       joined({negative_warning, {question}}),
       {{(1e4 + 1 / std::sqrt(3.0)) / 2, (1 / std::sqrt(3.0) - 1e4) / 2},
        {(1 / std::sqrt(3.0) - 1e4) / 2, (1e4 + 1 / std::sqrt(3.0)) / 2}},
       0.5},
      {"TwoBelowTheFloor",  // 1e-9 (second) becomes 1e-8, 5e-9 (first) 2e-8
       {{5e-9, 0, 0}, {0, 1e-9, 0}, {0, 0, 1}},
       {"S", "S"},
       joined({small_warning, {question}, small_warning, {question}}),
       {{1 / std::sqrt(2e-8), 0, 0}, {0, 1e4, 0}, {0, 0, 1}}},
      {"ExactlyTheFloorIsKept",
       {{1e-8, 0, 0}, {0, 1e-9, 0}, {0, 0, 1}},
       {"S", "S"},
       joined({small_warning, {question}, small_warning, {question}}),
       {{1e4, 0, 0}, {0, 1e4, 0}, {0, 0, 1}}},
      {"EndOfInputAtEveryQuestion",
       {{5e-9, 0, 0}, {0, 1e-9, 0}, {0, 0, 1}},
       {},
       joined({small_warning, {question, end_of_input}, small_warning, {question, end_of_input}}),
       {{1 / std::sqrt(2e-8), 0, 0}, {0, 1e4, 0}, {0, 0, 1}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Outcome outcome = orthogonalise(packed(test.S), test.answers, test.overlap_error_max);
    EXPECT_EQ(outcome.console, test.console);
    for (int i = 1; i <= outcome.X.dimension(); ++i)
      for (int j = 1; j <= outcome.X.dimension(); ++j) {
        const double expected = test.X[i - 1][j - 1];
        // Inverse roots up to 1e4, a few roundings each.
        EXPECT_NEAR(outcome.X(i, j), expected, 1e-15 * std::max(1.0, std::fabs(expected)) * 4) << i << "," << j;
      }
  }
}

// An eigenvalue below what rounding (1e-6) and n times the largest error of
// the elements can give ends the case with the warning and no question; one
// within that still asks, and comes back for the case's files.
TEST(InverseSqrtOverlap, AnEigenvalueFarBelowZeroEndsTheCaseWithoutAQuestion) {
  struct Case {
    const char* name;
    std::vector<std::vector<double>> S;
    double overlap_error_max;
    double least;  // the eigenvalue
    bool stops;
  };
  // The limit is max(1e-6, n times the error): with n = 2, 0.5 gives 1.0, which reaches -1 and
  // asks, while 0.4 gives 0.8 and stops. In the last two rows, S has eigenvalues 2+d and -d, so
  // -2e-6 lies beyond 1e-6 and -5e-7 within it.
  const std::vector<Case> cases = {
      {"MinusOne", {{1, 2}, {2, 1}}, 0.0, -1.0, true},
      {"MinusOneBeyondTwiceItsErrors", {{1, 2}, {2, 1}}, 0.4, -1.0, true},
      {"MinusOneWithinTwiceItsErrors", {{1, 2}, {2, 1}}, 0.5, -1.0, false},
      {"ANegativeDiagonal", {{-1, 0}, {0, 1}}, 0.0, -1.0, true},
      {"BeyondRounding", {{1, 1 + 2e-6}, {1 + 2e-6, 1}}, 0.0, -2e-6, true},
      {"WithinRounding", {{1, 1 + 5e-7}, {1 + 5e-7, 1}}, 0.0, -5e-7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::RecordingSink console;
    test_support::PreparedAnswers answers({"S"});
    SquareMatrix X;
    try {
      // Reached only when the eigenvalue is within the limit: one question, answered "S", and the
      // eigenvalue is returned.
      const std::vector<double> warned =
          inverse_sqrt_overlap(packed(c.S), c.overlap_error_max, X, console, std::ref(answers));
      EXPECT_FALSE(c.stops);
      EXPECT_EQ(console.lines, joined({negative_warning, {question}}));
      ASSERT_EQ(warned.size(), 1u);
      EXPECT_NEAR(warned[0], c.least, 1e-15);
    } catch (const FatalStop& stop) {
      EXPECT_TRUE(c.stops);
      const std::string message = stop.what();
      // The message is checked in three parts: the text before "VALOR PROPIO ", the number after
      // those 13 characters, and the text from the colon on.
      EXPECT_EQ(message.substr(0, message.find("VALOR PROPIO ")), " LA MATRIZ DE SOLAPAMIENTO TIENE EL ");
      EXPECT_NEAR(std::stod(message.substr(message.find("VALOR PROPIO ") + 13)), c.least, 1e-15);
      EXPECT_EQ(message.substr(message.find(':')),
                ": EL FICHERO DE INTEGRALES ESTA DA\xD1"
                "ADO O LAS INTEGRALES NO SON BASTANTE PRECISAS");
      EXPECT_EQ(console.lines, negative_warning);
      // The fatal case prints the warning but asks nothing.
      EXPECT_EQ(answers.reads(), 0u);
    }
  }
}

}  // namespace
}  // namespace kalp
