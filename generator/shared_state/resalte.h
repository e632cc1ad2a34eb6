#pragma once
// The chosen option of a group, and the captions and labels of the settings
// in force, in the highlight colour; the others in the normal colour.
#include <QColor>
#include <span>

class QRadioButton;
class QWidget;

namespace brelto {

// &HC00000, blue 192: the highlight colour the main window gives
// mdkalp.color_resalte, and that of the notes and captions drawn blue at
// design.
inline constexpr double azul_resalte = 12582912;

// mdkalp.color_resalte when resaltado, else mdkalp.color_normal.
QColor color_de_opcion(bool resaltado);
void colorea_opcion(QWidget& control, bool resaltado);
// The option at elegida highlighted, every other one of the group normal.
void colorea_grupo(std::span<QRadioButton* const> grupo, int elegida);

}  // namespace brelto
