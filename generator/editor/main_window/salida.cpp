#include "generator/editor/main_window/salida.h"

#include <QCloseEvent>
#include <QWidget>

#include "generator/editor/files/guardado.h"
#include "generator/engine_run/ejecucion_motor.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/program_end.h"
#include "generator/platform_qt/services.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

using platform_qt::estilo::pregunta;
using platform_qt::estilo::pregunta_cancelable;
using platform_qt::respuesta::no;
using platform_qt::respuesta::si;

namespace {

// "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?" in that
// style; its answer.
std::int16_t pregunta_guardar_cambios(std::int16_t estilo) {
  return muestra_mensaje("El archivo de datos ha cambiado. ¿Deseas guardar los cambios?", estilo);
}

}  // namespace

bool Salida::deja_datos_actuales() {
  if (!mdkalp.modificado) return true;
  const std::int16_t eleccion = pregunta_guardar_cambios(pregunta_cancelable);
  if (eleccion == si) return guardado_.guarda();
  return eleccion == no;
}

bool Salida::confirma_salida() {
  if (mdkalp.modificado) {
    if (pregunta_guardar_cambios(pregunta) == si) return guardado_.guarda();
  } else if (muestra_mensaje("Estás seguro que deseas abandonar el programa", pregunta) != si) {
    return false;
  }
  termina_programa();
  return true;
}

// The engine's console must outlive the window during a run: the window
// closes, and the program ends when the console is closed after the run.
void Salida::termina_programa() {
  if (!motor_en_marcha()) {
    platform_qt::program_end().end_now();
    return;
  }
  saliendo_ = true;
  ventana_.close();
}

// The window closes only when the program was ended or the data set was
// written: a cancelled or failed save keeps it, and the work in it.
void Salida::al_cerrar(QCloseEvent& evento) {
  if (saliendo_ || confirma_salida())
    evento.accept();
  else
    evento.ignore();
}

}  // namespace brelto
