/*
 * Attaches handlers to controls, mostly through event filters parented to the control so that each
 * filter goes with it. key_code reduces a key to a one-byte code: a Windows-1252 character, 8, 13,
 * 27, or Ctrl+letter as 1 to 26. The key-press filter hands that code to a handler that may change
 * it. The filter then lets the key through, swallows it or sends a replacement event. The other
 * helpers turn focus, pointer, text-change and toggle notifications into plain callbacks.
 */
#include "generator/platform_qt/events.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <memory>
#include <string>
#include <utility>

#include "platform/codepage.h"

namespace platform_qt {
namespace {

QString character_of(std::int16_t code) {
  // The code's low byte is read as one Windows-1252 character.
  const char byte = static_cast<char>(code);
  return QString::fromStdString(platform::cp1252_to_utf8(std::string_view(&byte, 1)));
}

int qt_key_of(std::int16_t code) {
  switch (code) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default:
      // Qt's key values for letters are their upper-case characters, so printable ASCII maps to
      // its upper-case form; other codes become Key_unknown.
      return code >= 32 && code < 127 ? static_cast<int>(QChar(code).toUpper().unicode())
                                      : static_cast<int>(Qt::Key_unknown);
  }
}

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget* control, KeyPressHandler handler) : QObject(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A key sent by forward must reach the control untouched, or the handler would see it a second
    // time.
    if (event->type() != QEvent::KeyPress || forwarding_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.matches(QKeySequence::Paste)) {
      type_clipboard(watched);
      return true;
    }
    if (is_editing_shortcut(key)) return false;
    // Keys with no code, such as arrows or characters outside Windows-1252, go to the control as
    // they are.
    const std::int16_t original = key_code(key);
    if (original == 0) return false;
    std::int16_t tecla = original;
    // The handler gets the code by reference: left unchanged the original event passes, 0 discards
    // it, and any other value is sent in its place.
    handler_(tecla);
    if (tecla == original) return false;
    if (tecla != 0) forward(watched, tecla);
    return true;
  }

 private:
  // Select all, copy, cut and undo work as in any text box; the handler
  // never sees them.
  static bool is_editing_shortcut(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo})
      if (key.matches(editing)) return true;
    return false;
  }

  // What is pasted goes through the handler a character at a time, as if
  // typed, so that a box takes no more from the clipboard than from the keys.
  static void type_clipboard(QObject* control) {
    for (const QChar character : QGuiApplication::clipboard()->text()) {
      const QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
      // Each pasted character goes through key_code by way of a key event built from its text;
      // codes below 32, including unmappable characters that give 0, are dropped.
      const std::int16_t code = key_code(typed);
      if (code < 32) continue;
      QKeyEvent key(QEvent::KeyPress, qt_key_of(code), Qt::NoModifier, QString(character));
      // Sent to the control, so this same filter intercepts it and the handler judges it as it
      // would a typed key.
      QCoreApplication::sendEvent(control, &key);
    }
  }

  // A changed key reaches the control as if that key had been typed.
  void forward(QObject* control, std::int16_t tecla) {
    const QString text = tecla < 32 ? QString(QChar(tecla)) : character_of(tecla);
    QKeyEvent changed(QEvent::KeyPress, qt_key_of(tecla), Qt::NoModifier, text);
    // The flag lets the event pass eventFilter untouched; sendEvent delivers it before returning,
    // so the flag can be cleared right after.
    forwarding_ = true;
    QCoreApplication::sendEvent(control, &changed);
    forwarding_ = false;
  }

  KeyPressHandler handler_;
  bool forwarding_ = false;
};

// Runs a handler when the control receives an event of one type that the
// test accepts.
class EventFilter : public QObject {
 public:
  using Test = bool (*)(const QEvent&);
  EventFilter(QWidget* control, QEvent::Type type, Test test, std::function<void()> handler)
      : QObject(control), type_(type), test_(test), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_ && test_(*event)) handler_();
    return false;
  }

 private:
  QEvent::Type type_;
  Test test_;
  std::function<void()> handler_;
};

// Pressed and released with the left button, the pointer still over it.
class MouseClickFilter : public QObject {
 public:
  MouseClickFilter(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress)
      pressed_ = static_cast<const QMouseEvent&>(*event).button() == Qt::LeftButton;
    if (event->type() == QEvent::MouseButtonRelease && pressed_) {
      pressed_ = false;
      const auto& release = static_cast<const QMouseEvent&>(*event);
      // The release must still fall inside the control's own rectangle, so dragging off the
      // control cancels the click.
      if (release.button() == Qt::LeftButton &&
          static_cast<QWidget*>(watched)->rect().contains(release.position().toPoint()))
        handler_();
    }
    return false;
  }

 private:
  std::function<void()> handler_;
  bool pressed_ = false;
};
bool always(const QEvent&) { return true; }

bool to_another_control(const QEvent& event) {
  const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
  // Losing focus because another window was activated or a popup opened does not count as leaving
  // the control.
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

std::int16_t key_code(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  // With Ctrl held, only letters give a code, Ctrl+A as 1 through Ctrl+Z as 26; other Ctrl
  // combinations give 0.
  if (event.modifiers() & Qt::ControlModifier) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
      return static_cast<std::int16_t>(event.key() - Qt::Key_A + 1);
    return 0;
  }
  const QString text = event.text();
  if (text.size() != 1 || !text[0].isPrint()) return 0;
  const std::string bytes = platform::utf8_to_cp1252(text.toStdString());
  // A '?' coming back for any text other than "?" itself is taken as a character with no
  // Windows-1252 byte.
  if (bytes.size() != 1 || (bytes[0] == '?' && text != "?")) return 0;
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]));
}

// Several handlers on one control each get a filter of their own.
void on_key_press(QWidget* control, KeyPressHandler handler) { new KeyPressFilter(control, std::move(handler)); }

void on_got_focus(QWidget* control, std::function<void()> handler) {
  new EventFilter(control, QEvent::FocusIn, always, std::move(handler));
}

void on_lost_focus(QWidget* control, std::function<void()> handler) {
  new EventFilter(control, QEvent::FocusOut, to_another_control, std::move(handler));
}

void on_pointer_enter(QWidget* control, std::function<void()> handler) {
  new EventFilter(control, QEvent::Enter, always, std::move(handler));
}

void on_pointer_move(QWidget* control, std::function<void()> handler) {
  control->setMouseTracking(true);
  // Mouse tracking makes the control receive move events even when no button is held.
  new EventFilter(control, QEvent::MouseMove, always, std::move(handler));
}

void on_change(QLineEdit* box, std::function<void(bool typed)> handler) {
  // A user's edit announces itself (textEdited) just before the change.
  auto typed = std::make_shared<bool>(false);
  QObject::connect(box, &QLineEdit::textEdited, box, [typed] { *typed = true; });
  QObject::connect(box, &QLineEdit::textChanged, box, [typed, handler = std::move(handler)] {
    const bool by_user = std::exchange(*typed, false);
    handler(by_user);
  });
}

void on_mouse_click(QWidget* control, std::function<void()> handler) {
  new MouseClickFilter(control, std::move(handler));
}

void on_click(QAbstractButton* option_or_check_box, std::function<void()> handler) {
  const bool is_option = qobject_cast<QRadioButton*>(option_or_check_box) != nullptr;
  QObject::connect(option_or_check_box, &QAbstractButton::toggled, option_or_check_box,
                   [is_option, handler = std::move(handler)](bool checked) {
                     // An option button runs the handler only when it becomes checked, not when
                     // another option unchecks it; a check box runs it on both changes.
                     if (checked || !is_option) handler();
                   });
}

}  // namespace platform_qt
