#include "generator/tools/form_ejecucion.h"

#include <QCloseEvent>

void FormEjecucion::empieza_ejecucion() {
  ejecutando_ = true;
  cancelado_ = false;
  if (boton_cancelar_) boton_cancelar_->setEnabled(true);
}

void FormEjecucion::closeEvent(QCloseEvent* event) {
  if (!ejecutando_) return Form::closeEvent(event);
  cancelado_ = true;
  if (boton_cancelar_) boton_cancelar_->setEnabled(false);
  event->ignore();
}
