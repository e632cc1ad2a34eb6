#pragma once
// The inside of one group of a radial formula: its terms and their factors.
#include <string_view>

#include "engine/integrals/radial_expression/compiled_expression.h"

namespace kalp {

// The one refusal of the language: "ERROR EN LA FUNCION".
[[noreturn]] void refuse_expression();

// Appends the terms of text (upper case, no blanks, no parentheses left) and
// then the group that holds them, at the given level.
void split_expression_terms(std::string_view text, int level, CompiledExpression& record);

}  // namespace kalp
