/*
 * Shows files in the viewer window, which WindowSlot creates on first use with ventana_ as its
 * owner. ver_archivo builds the path: the data file under dir_datos, or the result file under
 * dir_result. The result name replaces the last four characters of archivo_actual with ".min" or
 * ".res" and is stored in mdkalp.caso.archivo_resultado.
 */
#include "generator/editor/viewer/visor_archivos.h"

#include "generator/editor/viewer/archivo_texto.h"
#include "generator/platform_qt/disk_path.h"
#include "generator/editor/viewer/datos.h"
#include "generator/platform_qt/message_box.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

void VisorArchivos::muestra(const QString& archivo) {
  const QString en_disco = platform_qt::ruta_en_disco(archivo);
  const std::optional<QString> texto = lee_texto(en_disco);
  if (!texto) {
    muestra_mensaje("No se puede mostrar el archivo " + archivo + ": no existe o no se puede leer",
                    platform_qt::estilo::informacion);
    return;
  }
  // Datos receives the on-disk path, which its printout uses to name the file.
  datos_.get(&ventana_).muestra(en_disco, *texto);
}

void VisorArchivos::ver_archivo(int cual, bool una_integral) {
  const QString& datos = mdkalp.caso.archivo_actual;
  // Nothing is shown while there is no current data file, and any cual other than 0 or 1 is
  // ignored.
  if (datos.isEmpty()) return;
  if (cual == 0) return muestra(mdkalp.dir_datos + datos);
  if (cual != 1) return;
  mdkalp.caso.archivo_resultado = datos.left(datos.size() - 4);
  if (una_integral) {
    mdkalp.caso.archivo_resultado += ".min";
  } else {
    const std::int16_t respuesta =
        muestra_mensaje("¿Quieres ver sólo el resumen de los resultados?", platform_qt::estilo::pregunta_cancelable);
    // On cancel, archivo_resultado has already been set to the bare stem.
    if (respuesta == platform_qt::respuesta::cancelar) {
      ventana_.activateWindow();
      return;
    }
    mdkalp.caso.archivo_resultado += respuesta == platform_qt::respuesta::si ? ".min" : ".res";
  }
  muestra(mdkalp.dir_result + mdkalp.caso.archivo_resultado);
}

}  // namespace brelto
