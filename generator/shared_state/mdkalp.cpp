/*
 * Holds the single shared state object and shows the shared message box from its fields. The
 * two-argument form fills mensaje and estilo, clears titulo, and returns the answer it also
 * stores.
 */
#include "generator/shared_state/mdkalp.h"

#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"

namespace brelto {

Mdkalp mdkalp;

void muestra_mensaje() {
  mdkalp.respuesta = platform_qt::message_box().show(mdkalp.mensaje, mdkalp.estilo, mdkalp.titulo);
}

std::int16_t muestra_mensaje(const QString& mensaje, std::int16_t estilo) {
  mdkalp.mensaje = mensaje;
  mdkalp.estilo = estilo;
  mdkalp.titulo = "";
  muestra_mensaje();
  return mdkalp.respuesta;
}

}  // namespace brelto
