#pragma once
// The angular parts S to F: the caption a row's angular label shows and its
// angular code 0..15 in the data file.
#include <QString>
#include <array>
#include <cstdint>

namespace brelto {

extern const std::array<QString, 16> partes_angulares;

// The code of a caption, matched exactly; 0 for any other text.
std::int16_t codigo_angular(const QString& etiqueta);

}  // namespace brelto
