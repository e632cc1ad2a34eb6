#pragma once
// A window of fixed size, given in twips, that is destroyed when it closes:
// only module variables outlive a window.
#include <QPointer>
#include <QWidget>
#include <utility>

namespace platform_qt {

// Puts a top-level window in the middle of its screen.
void centre_on_screen(QWidget& window);

class Form : public QWidget {
  Q_OBJECT
 public:
  static constexpr Qt::WindowFlags tool_window_flags =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

  Form(QWidget* owner, const QString& caption, int width_twips, int height_twips,
       Qt::WindowFlags flags = tool_window_flags);

 signals:
  // The window accepted its close and is on its way out.
  void unloaded();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

// One window of a kind: made, its load running first, when first used;
// forgotten as soon as it closes, so the next use makes a fresh one, also
// when the use comes from one of the closing window's own handlers. Asking
// whether it exists needs only the window's declaration.
template <class Window>
class WindowSlot {
 public:
  template <class... Arguments>
  Window& get(Arguments&&... arguments) {
    if (!alive_) {
      window_ = new Window(std::forward<Arguments>(arguments)...);
      alive_ = window_;
      QObject::connect(window_, &Form::unloaded, window_, [this] { alive_ = nullptr; });
    }
    return *window_;
  }
  Window* existing() const { return alive_ ? window_ : nullptr; }

 private:
  Window* window_ = nullptr;
  QPointer<QObject> alive_;  // null once the window is gone
};

}  // namespace platform_qt
