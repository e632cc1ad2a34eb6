/*
 * Shows the logo on a white, frameless splash window. It hands over to the main window either on
 * the fifth tick of a one-second timer or on a mouse press on the logo, whichever comes first.
 * Both paths end in descarga.
 */
#include "generator/editor/main_window/frmsplash.h"

#include <QEvent>
#include <QPixmap>

namespace brelto {

namespace {
constexpr std::int16_t ticks_de_espera = 5;
}

// The label covers the whole window and scales the picture to fit. The event filter lets a press
// on the label end the splash.
frmSplash::frmSplash(const QString& logo)
    : Form(nullptr, QString(), 7380, 4245, Qt::SplashScreen | Qt::FramelessWindowHint), Image1(new QLabel(this)) {
  QPalette blanco = palette();
  blanco.setColor(QPalette::Window, Qt::white);
  setPalette(blanco);
  setAutoFillBackground(true);
  Image1->setObjectName("Image1");
  Image1->setGeometry(rect());
  Image1->setScaledContents(true);
  Image1->setPixmap(QPixmap(logo));
  Image1->installEventFilter(this);
  connect(&Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
  Timer1.start(1000);
}

void frmSplash::Timer1_Timer() {
  // Ticks count from 0, so the fifth timeout, about five seconds after start, ends the splash.
  if (++ticks_ == ticks_de_espera) descarga();
}

void frmSplash::Image1_Click() { descarga(); }

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::MouseButtonPress) Image1_Click();
  // The event is still passed on, so the label handles the press as usual.
  return Form::eventFilter(watched, event);
}

// The descargado_ flag lets only the first of timer and click emit the signal and close. The timer
// is stopped so it cannot fire again.
void frmSplash::descarga() {
  if (descargado_) return;
  descargado_ = true;
  Timer1.stop();
  emit muestra_principal();
  close();
}

}  // namespace brelto
