/*
 * Turns an engine run's status into the sentence its failure box shows. Each known status has its
 * own case, and any other number is shown as "Código n".
 */
#include "generator/engine_run/estado_motor.h"

#include "generator/platform_qt/launcher.h"

namespace brelto {

QString causa_del_fallo(int codigo) {
  switch (codigo) {
    case -1: return "El programa ha terminado por una señal";
    case 1: return "Código 1: no se ha podido abrir, leer o escribir un archivo";
    case 2: return "Código 2: el cálculo se ha detenido por un error";
    case 3: return "Código 3: el cálculo se ha detenido a petición del usuario";
    case calculo_detenido: return "Cálculo detenido por el usuario";
    // Built from the same launcher constants that shell_y_espera adds to error_de_inicio, so both
    // sides stay matched.
    case error_de_inicio + platform_qt::start_error::missing: return "No se encuentra el programa kalp";
    case error_de_inicio + platform_qt::start_error::not_executable: return "El programa kalp no se puede ejecutar";
    case inicio_rechazado: return "Ya hay un cálculo en marcha";
    // Any other status, 0 included: 42 gives "Código 42".
    default: return "Código " + QString::number(codigo);
  }
}

}  // namespace brelto
