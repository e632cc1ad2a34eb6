#include "generator/platform_qt/events.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <string>

#include "platform/codepage.h"

namespace platform_qt {
namespace {

QString character_of(std::int16_t code) {
  const char byte = static_cast<char>(code);
  return QString::fromStdString(platform::cp1252_to_utf8(std::string_view(&byte, 1)));
}

int qt_key_of(std::int16_t code) {
  switch (code) {
    case 8: return Qt::Key_Backspace;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: return code >= 32 && code < 127 ? static_cast<int>(QChar(code).toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
  }
}

class KeyPressFilter : public QObject {
 public:
  KeyPressFilter(QWidget* control, KeyPressHandler handler) : QObject(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || forwarding_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const std::int16_t original = key_code(key);
    if (original == 0) return false;
    std::int16_t tecla = original;
    handler_(tecla);
    if (tecla == original) return false;
    if (tecla != 0) forward(watched, tecla);
    return true;
  }

 private:
  // A changed key reaches the control as if that key had been typed.
  void forward(QObject* control, std::int16_t tecla) {
    const QString text = tecla < 32 ? QString(QChar(tecla)) : character_of(tecla);
    QKeyEvent changed(QEvent::KeyPress, qt_key_of(tecla), Qt::NoModifier, text);
    forwarding_ = true;
    QCoreApplication::sendEvent(control, &changed);
    forwarding_ = false;
  }

  KeyPressHandler handler_;
  bool forwarding_ = false;
};

class FocusFilter : public QObject {
 public:
  FocusFilter(QWidget* control, std::function<void()> handler) : QObject(control), handler_(std::move(handler)) {
    control->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) handler_();
    return false;
  }

 private:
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

}  // namespace

std::int16_t key_code(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  if (event.modifiers() & Qt::ControlModifier) {
    if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) return static_cast<std::int16_t>(event.key() - Qt::Key_A + 1);
    return 0;
  }
  const QString text = event.text();
  if (text.size() != 1 || !text[0].isPrint()) return 0;
  const std::string bytes = platform::utf8_to_cp1252(text.toStdString());
  if (bytes.size() != 1 || (bytes[0] == '?' && text != "?")) return 0;
  return static_cast<std::int16_t>(static_cast<unsigned char>(bytes[0]));
}

void on_key_press(QWidget* control, KeyPressHandler handler) { new KeyPressFilter(control, std::move(handler)); }

void on_got_focus(QWidget* control, std::function<void()> handler) { new FocusFilter(control, std::move(handler)); }

void on_mouse_click(QWidget* control, std::function<void()> handler) {
  new MouseClickFilter(control, std::move(handler));
}

void on_click(QAbstractButton* option_or_check_box, std::function<void()> handler) {
  const bool is_option = qobject_cast<QRadioButton*>(option_or_check_box) != nullptr;
  QObject::connect(option_or_check_box, &QAbstractButton::toggled, option_or_check_box,
                   [is_option, handler = std::move(handler)](bool checked) {
                     if (checked || !is_option) handler();
                   });
}

}  // namespace platform_qt
