/*
 * Checks the radial expression compiler and evaluator through one helper that compiles a text into
 * a fresh record and evaluates it at a single R. The tests cover a table of precomputed closed
 * forms and the shape of a compiled record: its upper-cased text and its group, level and function
 * counts. They also cover blanks, results outside a function's domain, and texts that must stop
 * with the fatal message, including those just past the nesting, group, term and length limits.
 * Each test builds its own records, so nothing is shared between tests and no call order matters.
 */
#include "engine/integrals/radial_expression/radial_expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/common/errors.h"
#include "tests/support/messages.h"

namespace kalp {
namespace {

// Compile has to run first, because evaluation reads only the record it fills. A FatalStop from
// either call passes straight out of this helper, which is what the refusal tests catch.
double value_of(const std::string& text, double R) {
  CompiledExpression record;
  compile_radial_expression(text, record);
  return evaluate_radial_expression(R, record);
}

// Expected values from the closed forms in mpmath at 30 digits
// (R taken as the double given), rounded to 17 significant digits. The
// table holds the language's own examples, every function, the generator's
// presets and keypad texts, and the displays its exponential fields build.
struct ValueCase {
  const char* text;
  double R;
  double expected;
};

const ValueCase value_cases[] = {
    {"EXP(-R)", 0.0, 1.0},
    {"EXP(-R)", 1.0, 0.36787944117144232},
    {"EXP(-R)", 2.5, 0.082084998623898795},
    {"R", 3.0, 3.0},
    {"2*R", 3.0, 6.0},
    {"R^2", 3.0, 9.0},
    {"R+1/R", 2.0, 1.5},
    {"2-R-R", 0.5, 1.0},
    {"-R", 2.0, -2.0},
    {"SIN(R)^2", 1.0, 0.70807341827357119},
    {"2,5*R", 1.5, 3.75},
    {"2.5*R", 1.5, 3.75},
    {"(R^2)*EXP(-1.5*R-0.3*R^2)", 1.0, 0.16529888822158654},
    {"(R^2)*EXP(-1.5*R-0.3*R^2)", 0.25, 0.04215766661436405},
    {"(R^2)*EXP(-1.5*R-0.3*R^2)", 3.0, 0.0067192722753901143},
    {"R*EXP(-R)", 2.0, 0.27067056647322538},
    {"R*EXP(-R)", 0.1, 0.090483741803595962},
    {"sin(R)", 0.7, 0.64421768723769102},
    {"cos(R)", 0.7, 0.76484218728448845},
    {"tan(R)", 0.7, 0.84228838046307937},
    {"asin(R)", 0.5, 0.52359877559829887},
    {"acos(R)", 0.5, 1.0471975511965977},
    {"atan(R)", 2.0, 1.1071487177940905},
    {"log(R)", 100.0, 2.0},
    {"log(R)", 2.0, 0.3010299956639812},
    {"ln(R)", 2.0, 0.69314718055994531},
    {"exp(R)", 1.5, 4.4816890703380648},
    {"abs(1-R)", 3.0, 2.0},
    {"sqrt(R)", 2.0, 1.414213562373095},
    {"exp(-R)", 1.2, 0.30119421191220211},
    {"R*exp(-R)", 1.2, 0.36143305429464252},
    {"R^2*exp(-R)", 1.2, 0.43371966515357101},
    {"R^2*exp(-R)", 3.0, 0.44808361531077549},
    {"2*R*EXP(-R)", 1.2, 0.72286610858928504},
    {"1/R", 4.0, 0.25},
    {"10^R", 0.5, 3.1622776601683793},
    {"R^2.5", 2.0, 5.6568542494923802},
    {"R^-1", 4.0, 0.25},
    {"(R^2)*exp(-1.5*R)", 1.3, 0.24044318098120794},
    {"(R^3)*exp(-2*R^2)", 0.8, 0.1423550978320354},
    {"exp(-1*R)", 0.8, 0.44932896411722157},
    {"(R^2)", 1.7, 2.8899999999999998},
    {"exp(--1*R)", 0.8, 2.2255409284924677},
    {"(R^-2)*exp(--0.5*R)", 1.5, 0.94088889627229985},
    {"R^2+-3", 2.5, 3.25},
    {"exp(--1.5*R--0.3*R^2)", 1.0, 6.0496474644129461},
    {".5*R", 3.0, 1.5},
    {"R^-2*exp(-R)", 0.7, 1.0134393954926727},
    {"exp(-0*R^2)", 2.0, 1.0},
    {"(R^2.5)*exp(-1.5*R-0.3*R^2)", 1.1, 0.16953014006287669},
    {"EXP(-SQRT(R^2+1))", 0.9, 0.26044530415059764},
    {"((R+1)*(R-1))/R", 3.0, 2.6666666666666667},
    {"SIN(COS(TAN(R)))", 0.4, 0.79069684774650125},
    {"R*2/R*4", 1.7, 0.5},
    {"R--R", 1.25, 2.5},
    {"R/-2", 3.0, -1.5},
    {"-2^2*R", 1.5, -6.0},
    {"ln(R)/log(R)", 7.0, 2.3025850929940457},
    {"0.5*R^2*exp(-R/2)", 2.0, 0.73575888234288464},
};

TEST(RadialExpression, EvaluatesToTheClosedForm) {
  // The tolerance is 4e-16 times the larger of 1 and |expected|. Small values are therefore held
  // to about 4e-16 absolute, while 4.48 allows about 1.8e-15.
  for (const ValueCase& row : value_cases) {
    // A few units in the last place: each operation rounds once.
    EXPECT_NEAR(value_of(row.text, row.R), row.expected, 4e-16 * std::max(1.0, std::fabs(row.expected)))
        << row.text << " at R = " << row.R;
  }
}

// r*exp(-r) has one function call nested one level inside the top, which gives two levels and two
// groups. Three nested calls give four levels and four groups for three functions.
TEST(RadialExpression, CompilesGroupsByLevelAndKeepsTheTextInCapitals) {
  CompiledExpression record;
  compile_radial_expression("r*exp(-r)", record);
  EXPECT_EQ(record.text, "R*EXP(-R)");
  EXPECT_EQ(record.group_count, 2);
  EXPECT_EQ(record.level_count, 2);
  EXPECT_EQ(record.function_count, 1);
  EXPECT_EQ(record.groups[0].function, RadialFunction::exp);
  EXPECT_EQ(record.groups[1].level, 2);

  CompiledExpression nested;
  compile_radial_expression("SIN(COS(TAN(R)))", nested);
  EXPECT_EQ(nested.level_count, 4);
  EXPECT_EQ(nested.group_count, 4);
  EXPECT_EQ(nested.function_count, 3);
}

// The comparison is exact rather than within a tolerance, because blanks must not change the
// compiled record at all, wherever they appear.
TEST(RadialExpression, BlanksMeanNothing) {
  EXPECT_EQ(value_of(" R * EXP ( - R )      ", 2.0), value_of("R*EXP(-R)", 2.0));
}

// The evaluator does no domain check and does not raise the fatal message here. SQRT of -1 comes
// back as NaN and LN of 0 as minus infinity, as the C maths library gives them.
TEST(RadialExpression, FunctionDomainIsLeftToTheLibrary) {
  EXPECT_TRUE(std::isnan(value_of("SQRT(R)", -1.0)));
  EXPECT_EQ(value_of("LN(R)", 0.0), -HUGE_VAL);
}

// Every text here must end in the same message. Among them: a number followed by a letter ("2R",
// "2A"), a value written straight before a parenthesis, separators that are doubled or mixed, an
// operator without an operand on one side, and a power of a power.
TEST(RadialExpression, RefusesWhatIsOutsideTheLanguage) {
  const std::string sixty_one(61, '1');
  const char* refused[] = {
      "",          // nothing to evaluate
      "R*EXP(-R",  // "(" without ")"
      "R)",        // ")" without "("
      ")R(",
      "XEXP(R)",  // unknown name
      "FOO(R)",   "Q*R",
      "2A",  // letters inside a number
      "2R",       "R(R+1)",
      "1.2.5*R",  // two separators
      "1.2,5*R",  ".",
      "R+",  // an operand missing
      "R**2",     "*R",     "/R", "R^",
      "R^2^3",  // a chain of powers
      "()",
  };
  for (const char* text : refused)
    EXPECT_EQ(test_support::message_of<FatalStop>([&] { value_of(text, 1.0); }), "ERROR EN LA FUNCION") << text;
}

// Each limit is tested from both sides: the largest accepted text is evaluated, and the same text
// one step past the limit must be refused.
TEST(RadialExpression, RefusesFormulasBeyondTheLimits) {
  auto repeated = [](const std::string& piece, int count, const std::string& separator) {
    std::string text = piece;
    for (int k = 1; k < count; ++k) text += separator + piece;
    return text;
  };
  const std::string nested_14 = std::string(14, '(') + "R" + std::string(14, ')');
  const std::string nested_15 = std::string(15, '(') + "R" + std::string(15, ')');
  // The second nest of three sits beside the fourteen, not inside them, so 17 groups are reached
  // without passing the depth limit. Only the group count makes groups_18 fail.
  const std::string groups_17 = nested_14 + "*(((R)))";  // 14 + 3 groups
  const std::string groups_18 = nested_14 + "*((((R))))";
  // All the ones sit inside one pair of parentheses, so what is limited is the number of terms in
  // one group. Twenty ones evaluate to 20.
  const std::string terms_20 = "(" + repeated("1", 20, "+") + ")";
  const std::string terms_21 = "(" + repeated("1", 21, "+") + ")";
  // Thirty R's at 2.0 add up to 60. Appending "+1" adds two characters, for 61 in all, which is
  // refused.
  const std::string length_60 = repeated("R", 30, "+");  // 59 characters, 30 terms
  const std::string length_61 = length_60 + "+1";

  EXPECT_EQ(value_of(nested_14, 2.0), 2.0);
  // groups_17 is R times R, so 2.0 gives 4.0.
  EXPECT_EQ(value_of(groups_17, 2.0), 4.0);
  EXPECT_EQ(value_of(terms_20, 2.0), 20.0);
  EXPECT_EQ(value_of(length_60, 2.0), 60.0);
  EXPECT_EQ(value_of(length_60 + "      ", 2.0), 60.0);  // trailing blanks of the 60 columns
  for (const std::string& text : {nested_15, groups_18, terms_21, length_61})
    EXPECT_EQ(test_support::message_of<FatalStop>([&] { value_of(text, 1.0); }), "ERROR EN LA FUNCION") << text;
}

}  // namespace
}  // namespace kalp
