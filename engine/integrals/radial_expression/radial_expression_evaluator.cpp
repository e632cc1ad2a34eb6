/*
 * Evaluates a compiled radial formula at one R by walking its groups in stored order, innermost
 * first and the top level last. Each group folds its terms left to right into one value, applies
 * the group's function and stores the result in a table local to the call. A group placeholder
 * inside a later term reads that table, so a group can only use groups stored before it.
 */
#include <cmath>

#include "engine/integrals/radial_expression/radial_expression.h"

namespace kalp {
namespace {

using GroupValues = std::array<double, expression_max_groups>;

// Group operands are numbered from 1; the sign is applied after the value is chosen, so a negative
// placeholder negates the whole group's value.
double operand_value(const ExpressionOperand& operand, double R, const GroupValues& values) {
  double value = operand.number;
  if (operand.kind == ExpressionOperand::Kind::variable) value = R;
  if (operand.kind == ExpressionOperand::Kind::group) value = values[static_cast<std::size_t>(operand.group - 1)];
  return operand.negative ? -value : value;
}

double term_value(const CompiledExpression& record, const ExpressionTerm& term, double R, const GroupValues& values) {
  double product = 1.0;
  bool negative = false;
  for (int f = term.first_factor; f < term.first_factor + term.factor_count; ++f) {
    const ExpressionFactor& factor = record.factors[static_cast<std::size_t>(f)];
    const double base = operand_value(factor.base, R, values);
    product *= factor.has_power ? std::pow(base, operand_value(factor.power, R, values)) : base;
    // Factor signs are gathered as a parity and applied once at the end, so two negative factors
    // cancel.
    negative ^= factor.negative;
  }
  return negative ? -product : product;
}

double combine(double left, TermOperator op, double right) {
  switch (op) {
    case TermOperator::add: return left + right;
    case TermOperator::subtract: return left - right;
    case TermOperator::divide: return left / right;
    case TermOperator::none: break;
  }
  return left;
}

double apply_function(RadialFunction function, double x) {
  switch (function) {
    case RadialFunction::none: return x;
    case RadialFunction::sin: return std::sin(x);
    case RadialFunction::cos: return std::cos(x);
    case RadialFunction::tan: return std::tan(x);
    case RadialFunction::asin: return std::asin(x);
    case RadialFunction::acos: return std::acos(x);
    case RadialFunction::atan: return std::atan(x);
    case RadialFunction::log10: return std::log10(x);
    case RadialFunction::ln: return std::log(x);
    case RadialFunction::exp: return std::exp(x);
    case RadialFunction::abs: return std::fabs(x);
    case RadialFunction::sqrt: return std::sqrt(x);
  }
  return x;
}

}  // namespace

double evaluate_radial_expression(double R, const CompiledExpression& record) {
  GroupValues values{};
  for (int g = 0; g < record.group_count; ++g) {
    const ExpressionGroup& group = record.groups[static_cast<std::size_t>(g)];
    double value = term_value(record, record.terms[static_cast<std::size_t>(group.first_term)], R, values);
    // There is no precedence among "+", "-" and "/": terms 1, R and 2 joined by "+" then "/" give
    // (1+R)/2.
    for (int t = group.first_term; t < group.last_term; ++t)
      value = combine(value, record.terms[static_cast<std::size_t>(t)].next,
                      term_value(record, record.terms[static_cast<std::size_t>(t + 1)], R, values));
    values[static_cast<std::size_t>(g)] = apply_function(group.function, value);
  }
  // The top-level group is the last one stored; a record with no groups gives 0.
  return record.group_count > 0 ? values[static_cast<std::size_t>(record.group_count - 1)] : 0.0;
}

}  // namespace kalp
