// The main window's views of the data file and the results.
#include <QCheckBox>

#include "generator/editor/viewer/archivo_texto.h"
#include "generator/editor/viewer/datos.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/platform_qt/message_box.h"

// Maps the name to its path on disk and reads the text whole before showing it in the data window.
// A missing or unreadable file only brings an information box, and the viewer is left as it was.
void frmportada::escribir_archivo_pantalla(const QString& archivo) {
  const QString en_disco = ruta_en_disco(archivo);
  const std::optional<QString> texto = lee_texto(en_disco);
  if (!texto) {
    muestra_mensaje("No se puede mostrar el archivo " + archivo + ": no existe o no se puede leer",
                    platform_qt::estilo::informacion);
    return;
  }
  ventana_datos.get(this).muestra(en_disco, *texto);
}

// Picks which file of the current case to show. 0 shows the data file itself, 1 shows a result
// file, and any other value does nothing.
void frmportada::ver_archivo(int cual) {
  const QString& datos = mdkalp.caso.archivo_actual;
  // With no current data file there is nothing to show, whatever cual is.
  if (datos.isEmpty()) return;
  if (cual == 0) return escribir_archivo_pantalla(mdkalp.dir_datos + datos);
  if (cual != 1) return;
  // The result name is the data name without its last four characters, then an extension:
  // "caso.abc" gives "caso.min" or "caso.res". The name is kept in mdkalp for later use.
  mdkalp.caso.archivo_resultado = datos.left(datos.size() - 4);
  // When the general page asks for a single integral, the summary file is shown without asking.
  if (pagina_general->pide_una_integral()) {
    mdkalp.caso.archivo_resultado += ".min";
  } else {
    const std::int16_t respuesta = muestra_mensaje("¿Quieres ver sólo el resumen de los resultados?",
                                                   platform_qt::estilo::pregunta_cancelable);
    // Cancel shows nothing and brings the main window back to the front.
    if (respuesta == platform_qt::respuesta::cancelar) {
      activateWindow();
      return;
    }
    mdkalp.caso.archivo_resultado += respuesta == platform_qt::respuesta::si ? ".min" : ".res";
  }
  escribir_archivo_pantalla(mdkalp.dir_result + mdkalp.caso.archivo_resultado);
}
