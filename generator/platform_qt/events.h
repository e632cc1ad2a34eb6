#pragma once
// The events the windows' handlers are written against:
// - Change: a text box's text changed, by the user or by code (nothing when
//   a text is set to what it already holds): QLineEdit::textChanged.
// - Click: an option becomes chosen or a check box changes, by code or user.
// - KeyPress: before a key reaches a box, the handler sees its code page 1252
//   code and may keep it, change it or drop it (0).
// - GotFocus: the control receives the focus.
// - Click on a box or picture: a left button pressed and released over it.
// - LostFocus: the focus moves to another control of the program; a window
//   losing the activation or a popup opening is no loss.
// - MouseMove: the pointer enters a control (on_pointer_enter) or moves
//   over a control's own background, outside its children (on_pointer_move).
#include <QAbstractButton>
#include <QWidget>
#include <cstdint>
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace platform_qt {

// The code a key press hands to a KeyPress handler: Backspace 8, Enter 13,
// Esc 27, Ctrl+letter 1..26, else the typed character in code page 1252.
// 0 for keys without a code (arrows, Delete, function keys, Tab, characters
// code page 1252 lacks); those reach the control untouched.
std::int16_t key_code(const QKeyEvent& event);

using KeyPressHandler = std::function<void(std::int16_t& tecla)>;

void on_key_press(QWidget* control, KeyPressHandler handler);
void on_got_focus(QWidget* control, std::function<void()> handler);
void on_lost_focus(QWidget* control, std::function<void()> handler);
void on_pointer_enter(QWidget* control, std::function<void()> handler);
void on_pointer_move(QWidget* control, std::function<void()> handler);
// Change of a line edit, telling whether the user's typing (or cutting,
// pasting, undoing) made it rather than code setting the text.
void on_change(QLineEdit* box, std::function<void(bool typed)> handler);
void on_click(QAbstractButton* option_or_check_box, std::function<void()> handler);
void on_mouse_click(QWidget* control, std::function<void()> handler);

}  // namespace platform_qt
