// Leaving the program, and replacing the data set by a new or an opened one:
// one question guards unsaved work, from the menus, the toolbar and the
// window's close button alike.
#include <QCloseEvent>

#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/main_window/shell32.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/program_end.h"
#include "generator/platform_qt/services.h"

using platform_qt::estilo::pregunta;
using platform_qt::estilo::pregunta_cancelable;
using platform_qt::respuesta::no;
using platform_qt::respuesta::si;

std::int16_t frmportada::pregunta_guardar_cambios(std::int16_t estilo) {
  return muestra_mensaje("El archivo de datos ha cambiado. ¿Deseas guardar los cambios?", estilo);
}

bool frmportada::deja_datos_actuales() {
  if (!mdkalp.modificado) return true;
  const std::int16_t eleccion = pregunta_guardar_cambios(pregunta_cancelable);
  if (eleccion == si) return guarda();
  return eleccion == no;
}

bool frmportada::confirma_salida() {
  if (mdkalp.modificado) {
    if (pregunta_guardar_cambios(pregunta) == si) return guarda();
  } else if (muestra_mensaje("Estás seguro que deseas abandonar el programa", pregunta) != si) {
    return false;
  }
  termina_programa();
  return true;
}

// The engine's console must outlive this window during a run: the window
// closes, and the program ends when the console is closed after the run.
void frmportada::termina_programa() {
  if (!motor_en_marcha()) {
    platform_qt::program_end().end_now();
    return;
  }
  saliendo_ = true;
  close();
}

void frmportada::salir_Click() { confirma_salida(); }

// The window closes only when the program was ended or the data set was
// written: a cancelled or failed save keeps it, and the work in it.
void frmportada::Form_Unload(bool& Cancel) { Cancel = !confirma_salida(); }

void frmportada::closeEvent(QCloseEvent* event) {
  bool Cancel = false;
  if (!saliendo_) Form_Unload(Cancel);
  if (Cancel)
    event->ignore();
  else
    event->accept();
}
