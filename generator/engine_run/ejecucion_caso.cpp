/*
 * Runs the engine on the current data file, reports the result and handles the power-off choice.
 * ejecuta returns when there is no data file or rechaza_si_en_marcha refuses. Otherwise it emits
 * empieza, runs the engine on the stem and stores the exit code in mdkalp. Then it either emits
 * terminada and may power off, or shows a message built from causa_del_fallo and the engine's last
 * lines.
 */
#include "generator/engine_run/ejecucion_caso.h"

#include <QWidget>

#include "generator/engine_run/ejecucion_motor.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/shutdown.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

void EjecucionCaso::ejecuta() {
  if (mdkalp.caso.archivo_actual.isEmpty() || rechaza_si_en_marcha()) return;
  emit empieza();
  // Visibility is read before the run so that a window closed during the run can be detected
  // afterwards.
  const bool a_la_vista = ventana_.isVisible();
  const int codigo = ejecuta_motor(mdkalp.caso.archivo_actual.chopped(4));
  mdkalp.codigo_ejecucion = codigo;
  // Left during the run: the engine's console is all that remains.
  if (a_la_vista && !ventana_.isVisible()) return;
  if (codigo == 0) {
    emit terminada();
    if (mdkalp.apagar_al_terminar) apaga_si_guardado();
    return;
  }
  QString aviso = "El fichero no se ha ejecutado correctamente";
  // Code -1 gets only the general message.
  if (codigo != -1) aviso += "\n" + causa_del_fallo(codigo);
  // The engine's file and fatal errors: its last words say what went wrong.
  if (const QString dicho = ultimas_lineas_del_motor(); (codigo == 1 || codigo == 2) && !dicho.isEmpty())
    aviso += "\n\n" + dicho;
  muestra_mensaje(aviso, platform_qt::estilo::informacion);
}

void EjecucionCaso::elige_apagado() {
  const bool activado = muestra_mensaje("¿Deseas que el ordenador se apague al terminar el cálculo?",
                                        platform_qt::estilo::pregunta) == platform_qt::respuesta::si;
  // The stored choice is what ejecuta checks after a run that ends with code 0.
  mdkalp.apagar_al_terminar = activado;
  emit apagado_elegido(activado);
}

void apaga_si_guardado() {
  // Unsaved changes prevent the power-off; the user is told why.
  if (mdkalp.modificado) {
    muestra_mensaje("El ordenador no se apaga: el archivo de datos ha cambiado y no se ha guardado",
                    platform_qt::estilo::informacion);
    return;
  }
  platform_qt::shutdown().power_off();
}

}  // namespace brelto
