/*
 * Saves the data set: guarda runs the validation callback, then guarda_con_aviso asks before
 * touching an existing file and writes through escribe_caso. ajustes_escritura collects what the
 * writer reads from the controls rather than from caso. A successful write clears the modified
 * flag and emits guardado; a failure shows a box and sets mdkalp.respuesta to no.
 */
#include "generator/editor/files/guardado.h"

#include <QFileInfo>

#include "generator/editor/files/archivo_en_disco.h"
#include "generator/editor/files/escritura_datos.h"
#include "generator/platform_qt/disk_path.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/platform_qt/message_box.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

namespace respuesta = platform_qt::respuesta;

AjustesEscritura GuardadoCaso::ajustes_escritura() const {
  AjustesEscritura ajustes;
  ajustes.con_criterios = general_.itera_hasta_un_criterio();
  ajustes.gaussianas = general_.texto_gaussianas();
  ajustes.una_sola = general_.pide_una_integral();
  ajustes.letra_integral = general_.letra_integral();
  ajustes.bielectronica = general_.integral_bielectronica();
  ajustes.centradas = funciones_.centradas_en_nucleos();
  return ajustes;
}

QString GuardadoCaso::guarda_archivo(const QString& archivo, std::int16_t modo) const {
  // Only modo 2 appends; every other value replaces the file's content.
  return escribe_caso(archivo, texto_caso(mdkalp.caso, ajustes_escritura()), modo == 2);
}

bool GuardadoCaso::guarda() {
  // A failed validation writes nothing and leaves respuesta at no.
  if (!valida_()) {
    mdkalp.respuesta = respuesta::no;
    return false;
  }
  // The path is the data folder and the file name joined directly, with no separator added.
  return guarda_con_aviso(mdkalp.dir_datos + mdkalp.caso.archivo_actual);
}

bool GuardadoCaso::guarda_con_aviso(const QString& ruta) {
  std::int16_t modo = 0;
  // Yes means overwrite (modo 0) and no means append (modo 2). Any other answer, cancel included,
  // returns false without writing and without changing respuesta.
  if (QFileInfo::exists(platform_qt::ruta_en_disco(ruta))) {
    const std::int16_t eleccion = muestra_mensaje("El archivo ya existe. ¿Deseas sobreescribirlo (S) o Ampliarlo (N)?",
                                                  platform_qt::estilo::pregunta_cancelable);
    if (eleccion != respuesta::si && eleccion != respuesta::no) return false;
    modo = eleccion == respuesta::si ? 0 : 2;
  }
  // On failure the box names the path and the reason, and the modified flag keeps its value.
  if (const QString motivo = guarda_archivo(ruta, modo); !motivo.isEmpty()) {
    muestra_mensaje("No se ha podido guardar el archivo " + ruta + ": " + motivo, platform_qt::estilo::informacion);
    mdkalp.respuesta = respuesta::no;
    return false;
  }
  mdkalp.modificado = false;
  emit guardado();
  return true;
}

}  // namespace brelto
