/*
 * Gives each window its fixed size, converted from twips, and its place in the middle of the
 * screen, and tells WindowSlot through unloaded when the window closes.
 */
#include "generator/platform_qt/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "generator/platform_qt/twips.h"

namespace platform_qt {

void centre_on_screen(QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window.move(frame.topLeft());
}

Form::Form(QWidget* owner, const QString& caption, int width_twips, int height_twips, Qt::WindowFlags flags)
    : QWidget(owner, flags) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
  setFixedSize(to_pixels(width_twips), to_pixels(height_twips));
  centre_on_screen(*this);
}

void Form::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Emitted only when the close stands, so a refused close keeps the window in its slot.
  if (event->isAccepted()) emit unloaded();
}

}  // namespace platform_qt
