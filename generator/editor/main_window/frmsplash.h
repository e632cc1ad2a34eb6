#pragma once
// The first window: the logo, until five ticks of a one-second timer have
// passed or the user clicks it; then it gives way to the main window.
#include <QLabel>
#include <QTimer>
#include <cstdint>

#include "generator/platform_qt/form.h"

namespace brelto {

class frmSplash : public platform_qt::Form {
  Q_OBJECT
 public:
  // logo: the path of logo.bmp; a picture that cannot be read leaves the window white.
  explicit frmSplash(const QString& logo);

  QTimer Timer1;

  void Timer1_Timer();
  void Image1_Click();

 signals:
  // The splash is going: show the main window. Emitted once.
  void muestra_principal();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void descarga();

  QLabel* Image1;

  std::int16_t ticks_ = 0;
  bool descargado_ = false;
};

}  // namespace brelto
