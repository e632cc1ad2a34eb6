#pragma once
// The compiled form of a radial part typed as a formula in R, such as
// R*EXP(-R) or (R^2)*EXP(-1.5*R-0.3*R^2).
//
// The formula is cut into groups: every innermost pair of parentheses is a
// group, replaced in the text by a placeholder letter ("a" for group 1, "b"
// for group 2, ...), until only the top-level group is left, which is the
// last one. A group is a list of terms joined left to right by "+", "-" and
// "/", all of one precedence, so R+1/R is (R+1)/R. A term is a sign times a
// product of factors, each a base with an optional power; base and power are
// a number, the variable R or a placeholder. A group may carry one of the
// eleven functions, applied to its value.
//
// Groups only refer to groups of earlier passes, which have lower numbers,
// so evaluating the groups in order of number evaluates every placeholder
// before it is read.
#include <array>
#include <cstdint>
#include <string>

namespace kalp {

// Limits of one formula; beyond them the formula is refused.
inline constexpr int expression_text_length = 60;
inline constexpr int expression_max_terms = 30;    // in all
inline constexpr int expression_max_factors = 30;  // in all
inline constexpr int expression_max_groups = 30;   // in all, top level included
inline constexpr int expression_max_calls = 30;
inline constexpr int expression_max_group_terms = 20;   // inside one pair of parentheses
inline constexpr int expression_max_placeholders = 17;  // "a" to "q"
inline constexpr int expression_max_nesting = 14;

// Codes 1 to 11 in the order of the keypad's function keys.
enum class RadialFunction : std::uint8_t { none, sin, cos, tan, asin, acos, atan, log10, ln, exp, abs, sqrt };

enum class TermOperator : std::uint8_t { none = 0, add = 1, subtract = 2, divide = 4 };

struct ExpressionOperand {
  enum class Kind : std::uint8_t { number, variable, group };
  Kind kind = Kind::number;
  double number = 0.0;
  int group = 0;          // 1-based, for Kind::group
  bool negative = false;  // a sign before R or a placeholder; numbers carry theirs
};

struct ExpressionFactor {
  ExpressionOperand base;
  ExpressionOperand power;
  bool has_power = false;
  bool negative = false;  // a sign written before the factor
};

struct ExpressionTerm {
  int first_factor = 0;  // 0-based into factors
  int factor_count = 0;
  TermOperator next = TermOperator::none;  // none for the last term of its group
};

struct ExpressionGroup {
  int first_term = 0;  // 0-based into terms
  int last_term = 0;
  int level = 0;  // pass that compiled it, from 1
  RadialFunction function = RadialFunction::none;
};

// One per basis function of the generic kind; a fresh record is empty.
struct CompiledExpression {
  int index = 0;     // the basis function's number
  std::string text;  // the formula, upper-cased by compilation
  int level_count = 0;
  int factor_count = 0;
  std::array<ExpressionFactor, expression_max_factors> factors{};
  int term_count = 0;
  std::array<ExpressionTerm, expression_max_terms> terms{};
  int group_count = 0;
  std::array<ExpressionGroup, expression_max_groups> groups{};
  int function_count = 0;
};

}  // namespace kalp
