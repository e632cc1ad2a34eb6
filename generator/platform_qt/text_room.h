#pragma once
// The layouts are given in twips measured at another desktop's fonts, which
// can leave a caption less room than Qt's fonts need. A control made from
// such a layout is grown, where its text needs it, keeping its top-left
// corner, so that its place and the order of the controls stay.
#include <QSize>

class QLineEdit;
class QString;
class QWidget;

namespace platform_qt {

// The smallest size at which the control shows its whole text within the
// style's margins (labels, buttons, option buttons, check boxes, combo
// boxes), and never less than its own size: a wrapped label keeps its
// width and takes the height of its lines.
QSize room_for_text(const QWidget& control);

// Grows the control to room_for_text.
void grow_to_text(QWidget& control);

// The width at which the text box shows `text` whole from its first
// character, wherever its cursor stands: the text, the room the box keeps
// for the cursor and for glyphs reaching past their advance, the box's
// margins and its frame.
int width_for_text(const QLineEdit& box, const QString& text);

// The width at which the box shows whole any text of that many digits and
// minus signs (the longest a number box takes), never less than its own.
int room_for_characters(const QLineEdit& box, int characters);

// Grows the box to room_for_characters, keeping its top-left corner.
void grow_to_characters(QLineEdit& box, int characters);

// The first x at which a control stands gap_twips clear of `left`, for the
// neighbour of a control that grew.
int x_after(const QWidget& left, int gap_twips);

}  // namespace platform_qt
