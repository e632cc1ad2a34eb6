/*
 * Keeps the sixteen angular captions in code order, so a caption's index is its code. The lookup
 * walks the table for an exact match.
 */
#include "generator/editor/pages/funciones/codigo_angular.h"

namespace brelto {

const std::array<QString, 16> partes_angulares = {"S",         "Px",          "Py",          "Pz",
                                                  "D(x²-y²)",  "Dxy",         "Dxz",         "Dyz",
                                                  "D(3z²-r²)", "F(x³-3y²x)",  "F(y³-3x²y)",  "F(x²-y²)z",
                                                  "Fxyz",      "F(xr²-5xz²)", "F(yr²-5yz²)", "F(5z³-3r²z)"};

// The comparison is exact and case-sensitive: "Pz" gives 3 but "pz" gives 0, the same as "S".
std::int16_t codigo_angular(const QString& etiqueta) {
  for (std::size_t codigo = 0; codigo < partes_angulares.size(); ++codigo)
    if (partes_angulares[codigo] == etiqueta) return static_cast<std::int16_t>(codigo);
  return 0;
}

}  // namespace brelto
