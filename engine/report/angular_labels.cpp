/*
 * Maps the angular codes 0 to 15 to fixed six-byte labels in code page 1252, converting the UTF-8
 * table once and handing out references into it.
 */
#include "engine/report/angular_labels.h"

#include <array>

#include "platform/codepage.h"

namespace kalp {
namespace {

// Six bytes each once converted: ² and ³ are one byte in code page 1252.
const std::array<std::string, 16>& labels() {
  // Built on the first call and kept for the rest of the run, so the references angular_label
  // returns stay valid.
  static const std::array<std::string, 16> table = [] {
    const std::array<const char*, 16> utf8 = {"S     ", "Px    ", "Py    ", "Pz    ", "Dx²-y²", "Dxy   ",
                                              "Dxz   ", "Dyz   ", "Dz²   ", "Fx³-3y", "Fy³-3x", "F(x²-y",
                                              "Fxyz  ", "Fxr²-5", "Fyr²-5", "F5z³-3"};
    std::array<std::string, 16> converted;
    for (std::size_t code = 0; code < utf8.size(); ++code) converted[code] = platform::utf8_to_cp1252(utf8[code]);
    return converted;
  }();
  return table;
}

}  // namespace

const std::string& angular_label(int angular_code) {
  static const std::string unknown = "??????";
  // A code outside the table gets the shared placeholder instead of indexing past the end.
  if (angular_code < 0 || angular_code >= static_cast<int>(labels().size())) return unknown;
  return labels()[static_cast<std::size_t>(angular_code)];
}

}  // namespace kalp
