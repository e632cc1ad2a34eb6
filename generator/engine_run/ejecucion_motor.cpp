/*
 * Runs one external program at a time and waits for it, keeping its last console lines and a flag
 * shared by every start. shell_y_espera raises the flag through a scoped marker and hands the
 * program, its arguments and mdkalp.dir_programa to the platform launcher. It then folds the
 * launcher's outcome into one status number. ejecuta_motor is the engine's case of it, and the
 * remaining functions read the shared flag and lines.
 */
#include "generator/engine_run/ejecucion_motor.h"

#include <QCoreApplication>

#include "generator/shared_state/carpetas.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"

namespace brelto {

namespace {

// True from a marker's construction to its destruction, so it reflects whether a shell_y_espera
// call is still waiting.
bool en_marcha = false;
// Overwritten by each run that reaches the launcher; a refused start leaves it as it was.
QString ultimas_lineas;

// Scope guard: the flag drops however shell_y_espera leaves, exceptions included. Copies are
// deleted so that no second destructor clears the flag early.
class MarcaEnMarcha {
 public:
  MarcaEnMarcha() { en_marcha = true; }
  ~MarcaEnMarcha() { en_marcha = false; }
  MarcaEnMarcha(const MarcaEnMarcha&) = delete;
  MarcaEnMarcha& operator=(const MarcaEnMarcha&) = delete;
};

}  // namespace

// Example: 3 gives 3; nothing, -1 or 7 give 6.
int estilo_de_ventana(std::optional<int> estilo) {
  if (!estilo || *estilo < 0 || *estilo > 6) return 6;
  return *estilo;
}

int shell_y_espera(const QString& programa, const QStringList& argumentos, std::optional<int> estilo) {
  // Checked first, so a start made while another waits touches neither the flag nor
  // ultimas_lineas.
  if (en_marcha) return inicio_rechazado;
  const MarcaEnMarcha marca;
  const platform_qt::WaitOutcome fin =
      platform_qt::launcher().start_and_wait(programa, argumentos, mdkalp.dir_programa, estilo_de_ventana(estilo));
  ultimas_lineas = fin.last_lines;
  // The start error is offset by error_de_inicio so that it cannot be mistaken for an exit status.
  if (!fin.started) return error_de_inicio + fin.start_error;
  // A stop by the user takes precedence over whatever status the launcher reported.
  return fin.stopped ? calculo_detenido : fin.status;
}

int ejecuta_motor(const QString& nombre) {
  return shell_y_espera(programa_motor(mdkalp.dir_programa, QCoreApplication::applicationDirPath()), {nombre}, 1);
}

QString ultimas_lineas_del_motor() { return ultimas_lineas; }

bool motor_en_marcha() { return en_marcha; }

bool rechaza_si_en_marcha() {
  if (!en_marcha) return false;
  muestra_mensaje("Ya hay un cálculo en marcha: espera a que termine para ejecutar otro",
                  platform_qt::estilo::informacion);
  return true;
}

}  // namespace brelto
