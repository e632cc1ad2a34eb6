#pragma once
// The layouts are given in twips measured at another desktop's fonts, which
// can leave a caption less room than Qt's fonts need. A control made from
// such a layout is grown, where its text needs it, keeping its top-left
// corner, so that its place and the order of the controls stay.
#include <QSize>

class QWidget;

namespace platform_qt {

// The smallest size at which the control shows its whole text within the
// style's margins (labels, buttons, option buttons, check boxes, combo
// boxes), and never less than its own size: a wrapped label keeps its
// width and takes the height of its lines.
QSize room_for_text(const QWidget& control);

// Grows the control to room_for_text.
void grow_to_text(QWidget& control);

// The first x at which a control stands gap_twips clear of `left`, for the
// neighbour of a control that grew.
int x_after(const QWidget& left, int gap_twips);

}  // namespace platform_qt
