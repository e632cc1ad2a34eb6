#pragma once
// The tool windows' layouts were drawn in twips for a small desktop font;
// their texts keep to that size so that they fit their controls.
#include <QFont>
#include <QWidget>

namespace brelto {

inline void usa_letra_pequena(QWidget& control) {
  QFont letra = control.font();
  letra.setPointSizeF(letra.pointSizeF() * 0.85);
  control.setFont(letra);
}

}  // namespace brelto
