/*
 * Parses one group's text, with its parentheses already turned into placeholder letters, into
 * terms and factors appended to the record. Any malformed text, or any count past the limits, ends
 * in a fatal stop. The text is cut at the operators that join terms, each term at "*" into
 * factors, and each factor at "^" into base and power. Terms are appended in order, so a group's
 * terms run contiguously from first_term to last_term.
 */
#include "engine/integrals/radial_expression/expression_terms.h"

#include <charconv>
#include <string>

#include "engine/common/errors.h"

namespace kalp {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
// With 17 placeholders, "a" to "q" qualify; any later letter falls through to parse_number and is
// refused.
bool is_placeholder(char c) { return c >= 'a' && c < 'a' + expression_max_placeholders; }
bool is_sign(char c) { return c == '+' || c == '-'; }

// Where an operand ends a "+" or "-" joins two terms; anywhere else it is
// the sign of what follows.
bool ends_operand(char c) { return is_digit(c) || c == '.' || c == ',' || c == 'R' || is_placeholder(c); }

// Drops the leading signs of text; true when their product is negative.
bool take_signs(std::string_view& text) {
  bool negative = false;
  while (!text.empty() && is_sign(text.front())) {
    // Signs multiply: "--" leaves negative false, "-+-" also leaves it false, and "+-" sets it
    // true.
    negative ^= text.front() == '-';
    text.remove_prefix(1);
  }
  return negative;
}

// Digits with at most one "." or "," among them.
double parse_number(std::string_view text) {
  std::string numeral;
  bool has_digit = false;
  bool has_separator = false;
  for (char c : text) {
    if (c == '.' || c == ',') {
      if (has_separator) refuse_expression();
      has_separator = true;
      numeral += '.';
    } else if (is_digit(c)) {
      has_digit = true;
      numeral += c;
    } else {
      refuse_expression();
    }
  }
  if (!has_digit) refuse_expression();
  double value = 0.0;
  // The numeral holds only digits and at most one ".", with "," mapped to "." first, so from_chars
  // reads it whole: "5." gives 5 and ",5" gives 0.5.
  std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
  return value;
}

ExpressionOperand parse_operand(std::string_view text) {
  ExpressionOperand operand;
  if (text == "R") {
    operand.kind = ExpressionOperand::Kind::variable;
  } else if (text.size() == 1 && is_placeholder(text.front())) {
    operand.kind = ExpressionOperand::Kind::group;
    operand.group = text.front() - 'a' + 1;
  } else {
    operand.number = parse_number(text);
  }
  return operand;
}

// A signed base with an optional power, which may carry signs of its own.
ExpressionFactor parse_factor(std::string_view text) {
  ExpressionFactor factor;
  factor.negative = take_signs(text);
  const std::size_t caret = text.find('^');
  factor.base = parse_operand(text.substr(0, caret));
  if (caret == std::string_view::npos) return factor;
  std::string_view power = text.substr(caret + 1);
  const bool negative_power = take_signs(power);
  if (power.find('^') != std::string_view::npos) refuse_expression();  // R^2^3 reads either way
  factor.power = parse_operand(power);
  factor.has_power = true;
  // A numeric power takes the sign into its value, so R^-2 stores -2. R or a placeholder keeps the
  // sign as a flag instead, so R^-R has power R with negative set.
  if (negative_power) {
    if (factor.power.kind == ExpressionOperand::Kind::number)
      factor.power.number = -factor.power.number;
    else
      factor.power.negative = true;
  }
  return factor;
}

void parse_expression_term(std::string_view text, TermOperator next, CompiledExpression& record) {
  if (text.empty() || record.term_count == expression_max_terms) refuse_expression();
  ExpressionTerm& term = record.terms[static_cast<std::size_t>(record.term_count++)];
  term.first_factor = record.factor_count;
  term.next = next;
  for (std::size_t start = 0;;) {
    // With no "*", star is npos and substr takes the rest of the text, so the term is a single
    // factor.
    const std::size_t star = text.find('*', start);
    if (record.factor_count == expression_max_factors) refuse_expression();
    record.factors[static_cast<std::size_t>(record.factor_count++)] = parse_factor(text.substr(start, star - start));
    ++term.factor_count;
    if (star == std::string_view::npos) break;
    start = star + 1;
  }
}

}  // namespace

void refuse_expression() { throw FatalStop("ERROR EN LA FUNCION"); }

void split_expression_terms(std::string_view text, int level, CompiledExpression& record) {
  if (record.group_count == expression_max_groups) refuse_expression();
  const int first_term = record.term_count;
  std::size_t start = 0;
  for (std::size_t position = 0; position < text.size(); ++position) {
    const char c = text[position];
    // A sign right after a digit, separator, R or placeholder joins terms; after an operator or
    // "^" it belongs to what follows. So in 2*R^-1-R only the last "-" splits.
    const bool joins = c == '/' || (is_sign(c) && position > 0 && ends_operand(text[position - 1]));
    if (!joins) continue;
    const TermOperator next = c == '/' ? TermOperator::divide : c == '+' ? TermOperator::add : TermOperator::subtract;
    parse_expression_term(text.substr(start, position - start), next, record);
    start = position + 1;
  }
  parse_expression_term(text.substr(start), TermOperator::none, record);
  ExpressionGroup& group = record.groups[static_cast<std::size_t>(record.group_count++)];
  group.first_term = first_term;
  group.last_term = record.term_count - 1;
  group.level = level;
}

}  // namespace kalp
