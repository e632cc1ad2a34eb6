#pragma once
// The six-character names of the angular codes in the function table.
#include <string>

namespace kalp {

// Code page 1252 label of an angular_code 0..15 ("S     ", "Dx²-y²", ...);
// a code outside that range, which no generator writes, shows "??????".
const std::string& angular_label(int angular_code);

}  // namespace kalp
