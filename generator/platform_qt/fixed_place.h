#pragma once
// A window the user cannot move. Qt has no flag for it; on X the window
// manager is asked through the Motif hints, which Qt writes from the
// window's flags with moving always allowed. Elsewhere it does nothing.
class QWidget;

namespace platform_qt {

// The hints are written again at every show, before the window is mapped,
// which is when the window manager reads them.
void keep_in_place(QWidget& window);

}  // namespace platform_qt
