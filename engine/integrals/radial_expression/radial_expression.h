#pragma once
// The language of typed radial parts: compiled once per function and case,
// evaluated at every sample point of the numerical methods.
//
// The language: the variable R; unsigned decimal numbers with at most one
// "." or "," as the separator (no exponent); "+", "-", "/" between terms and
// "*", "^" inside them; a "+" or "-" where no operand ends (at the start, or
// after another operator) is a sign, and doubled signs multiply ("--1" is 1,
// "R^-1" is 1/R); parentheses; the functions SIN, COS, TAN, ASIN, ACOS,
// ATAN, LOG (base 10), LN, EXP, ABS and SQRT directly before a "(". Letters
// may be of either case, and blanks mean nothing.
#include <string_view>

#include "engine/integrals/radial_expression/compiled_expression.h"

namespace kalp {

// Compiles the formula into record (which must be fresh) and keeps its
// upper-cased text there. A formula outside the language or beyond its
// limits is a fatal stop "ERROR EN LA FUNCION".
void compile_radial_expression(std::string_view text, CompiledExpression& record);

// The formula's value at R. Arguments outside a function's domain give
// what the C library gives (NaN, infinities).
double evaluate_radial_expression(double R, const CompiledExpression& record);

}  // namespace kalp
