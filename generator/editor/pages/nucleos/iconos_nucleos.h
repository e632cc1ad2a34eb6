#pragma once
// The pictures of the "Núcleos" page, drawn by our own code: each nucleus
// has its colour (1 red, 2 blue, 3 yellow, 4 green, 5 magenta).
#include <QColor>
#include <QPixmap>

namespace brelto {

QColor color_nucleo(int k);
// The 8 x 8 marker of nucleus k in the molecule drawing.
QPixmap marcador_nucleo(int k);
// The small atom picture of tab "Átomo k".
QPixmap dibujo_atomo(int k);
// The drawing's buttons: grid lines, shadow lines, cavalier and isometric axes.
QPixmap dibujo_rejilla();
QPixmap dibujo_sombra();
QPixmap dibujo_caballera();
QPixmap dibujo_isometrica();

}  // namespace brelto
