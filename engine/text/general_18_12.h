#pragma once
// G18.12 of one value, exactly as edit_general(value, 18, 12, 0) gives it,
// written straight into a field without building a string.
#include <cstddef>

namespace kalp {

constexpr std::size_t general_field_width = 18;

// Fills field[0..17].
void edit_general_18_12(double value, char* field);

}  // namespace kalp
