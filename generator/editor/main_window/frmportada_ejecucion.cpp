// The main window's run of the engine and the shut-down when it ends.
#include <QAction>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/main_window/iconos_barra.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/main_window/shell32.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/shutdown.h"

void frmportada::btejecutar_Click() {
  if (mdkalp.caso.archivo_actual.isEmpty() || rechaza_si_en_marcha()) return;
  boton(12)->setEnabled(false);
  const bool a_la_vista = isVisible();
  const int codigo = ejecuta_motor(mdkalp.caso.archivo_actual.chopped(4));
  mdkalp.codigo_ejecucion = codigo;
  // Left during the run: the engine's console is all that remains.
  if (a_la_vista && !isVisible()) return;
  if (codigo == 0) {
    boton(12)->setEnabled(true);
    if (mdkalp.apagar_al_terminar) apagar();
    return;
  }
  QString aviso = "El fichero no se ha ejecutado correctamente";
  if (codigo != -1) aviso += "\n" + causa_del_fallo(codigo);
  // The engine's file and fatal errors: its last words say what went wrong.
  if (const QString dicho = ultimas_lineas_del_motor(); (codigo == 1 || codigo == 2) && !dicho.isEmpty())
    aviso += "\n\n" + dicho;
  muestra_mensaje(aviso, platform_qt::estilo::informacion);
}

void frmportada::apaga_Click() {
  const bool activado = muestra_mensaje("¿Deseas que el ordenador se apague al terminar el cálculo?",
                                        platform_qt::estilo::pregunta) == platform_qt::respuesta::si;
  mdkalp.apagar_al_terminar = activado;
  boton(14)->setIcon(icono_barra(activado ? "apaga_activado" : "apaga"));
  boton(14)->setToolTip(activado ? "Apaga el ordenador al terminar (Activado)"
                                 : "Apaga el ordenador al terminar (Desactivado)");
}

// Edits made while the engine ran would be lost with the computer.
void frmportada::apagar() {
  if (mdkalp.modificado) {
    muestra_mensaje("El ordenador no se apaga: el archivo de datos ha cambiado y no se ha guardado",
                    platform_qt::estilo::informacion);
    return;
  }
  platform_qt::shutdown().power_off();
}
