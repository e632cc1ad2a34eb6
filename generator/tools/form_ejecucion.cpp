/*
 * Lays out the bottom row that run windows share and keeps the running and cancelled flags.
 * Between empieza_ejecucion and termina_ejecucion, a close request is refused: it only sets the
 * cancel flag, which the handler reads through cancelado, and greys Cancel.
 */
#include "generator/tools/form_ejecucion.h"

#include <QCloseEvent>

#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;

FormEjecucion::Pie FormEjecucion::crea_pie() {
  Pie pie{new QProgressBar(this), new QLabel(this), new QPushButton("Ejecutar", this),
          new QPushButton("Cancelar", this)};
  pie.progreso->setGeometry(rect_in_twips(120, 2880, 3180, 285));
  pie.progreso->setRange(0, 100);
  pie.progreso->setValue(0);
  pie.progreso->setTextVisible(false);
  pie.actual->setGeometry(rect_in_twips(120, 3180, 3180, 255));
  pie.ejecutar->setGeometry(rect_in_twips(3420, 2880, 1140, 375));
  pie.cancelar->setGeometry(rect_in_twips(4680, 2880, 1140, 375));
  boton_cancelar_ = pie.cancelar;
  return pie;
}

void FormEjecucion::empieza_ejecucion() {
  ejecutando_ = true;
  cancelado_ = false;
  if (boton_cancelar_) boton_cancelar_->setEnabled(true);
}

void FormEjecucion::closeEvent(QCloseEvent* event) {
  if (!ejecutando_) return Form::closeEvent(event);
  cancelado_ = true;
  if (boton_cancelar_) boton_cancelar_->setEnabled(false);
  // Ignoring the close keeps the window open; once termina_ejecucion clears the flag, the next
  // close goes through.
  event->ignore();
}

}  // namespace brelto
