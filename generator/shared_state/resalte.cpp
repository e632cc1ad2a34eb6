/*
 * Maps the highlight state of an option to one of the two colours kept in mdkalp, and applies it
 * to a control's text or to each button of a group.
 */
#include "generator/shared_state/resalte.h"

#include <QRadioButton>

#include "generator/platform_qt/colours.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

QColor color_de_opcion(bool resaltado) {
  return platform_qt::colour_of(resaltado ? mdkalp.color_resalte : mdkalp.color_normal);
}

void colorea_opcion(QWidget& control, bool resaltado) {
  platform_qt::set_text_colour(control, color_de_opcion(resaltado));
}

void colorea_grupo(std::span<QRadioButton* const> grupo, int elegida) {
  // Only the index equal to elegida is highlighted. An elegida outside the group, such as -1,
  // leaves every option normal.
  for (std::size_t i = 0; i < grupo.size(); ++i) colorea_opcion(*grupo[i], static_cast<int>(i) == elegida);
}

}  // namespace brelto
