/*
 * Forwards the batch and scan windows' requests to the parts of the main window held in partes_.
 * Nucleus and function numbers are 1-based. Lists are built by walking the pages from 1 to their
 * counts and copying each coordinate triple into a Coordenadas. Reads return "" on success or the
 * reason for failure, as the editor's reads do.
 */
#include "generator/editor/main_window/portada_herramientas.h"

#include <QAction>
#include <QLineEdit>

#include "generator/editor/files/guardado.h"
#include "generator/editor/main_window/lecturas_editor.h"
#include "generator/editor/main_window/salida.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/viewer/visor_archivos.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

void PortadaHerramientas::retira_ver_datos() { partes_.ver_datos.setEnabled(false); }

std::vector<Coordenadas> PortadaHerramientas::posiciones() const {
  std::vector<Coordenadas> todas;
  // One entry per nucleus, in page order, so entry k-1 is nucleus k.
  for (int k = 1; k <= partes_.nucleos.numero_de_nucleos(); ++k) {
    const auto [x, y, z] = partes_.nucleos.posicion(k);
    todas.push_back({x, y, z});
  }
  return todas;
}

QStringList PortadaHerramientas::nombres_nucleos() const {
  QStringList nombres;
  for (int k = 1; k <= partes_.nucleos.numero_de_nucleos(); ++k) nombres << partes_.nucleos.titulo(k);
  return nombres;
}

void PortadaHerramientas::pon_posicion(int nucleo, const Coordenadas& posicion) {
  partes_.nucleos.pon_posicion(nucleo, {posicion.x, posicion.y, posicion.z});
}

// One origin per function row, row i at index i-1.
std::vector<Coordenadas> PortadaHerramientas::origenes() const {
  std::vector<Coordenadas> todos;
  for (int i = 1; i <= partes_.funciones.num_filas(); ++i) {
    const auto [x, y, z] = partes_.funciones.origen(i);
    todos.push_back({x, y, z});
  }
  return todos;
}

// True only when functions are centred on nuclei and the row's centre names an existing nucleus.
// With 3 nuclei, a centre of 0 or 4 gives false.
bool PortadaHerramientas::sigue_a_su_nucleo(int funcion) const {
  const int k = partes_.funciones.centro(funcion);
  return partes_.funciones.centradas_en_nucleos() && k >= 1 && k <= partes_.nucleos.numero_de_nucleos();
}

void PortadaHerramientas::pon_origen(int funcion, const Coordenadas& origen) {
  partes_.funciones.escribe_origen_fila(funcion, {origen.x, origen.y, origen.z});
}

bool PortadaHerramientas::deja_datos_actuales() { return partes_.salida.deja_datos_actuales(); }

void PortadaHerramientas::pon_nombre_archivo(const QString& nombre) { partes_.nombre_archivo.setText(nombre); }
QString PortadaHerramientas::lee_archivo(const QString& archivo) { return partes_.lecturas.lee_archivo(archivo); }
QString PortadaHerramientas::leeres(const QString& archivo) { return partes_.lecturas.leeres(archivo); }

// The validation's box has told the user already; the scan stops on its text.
QString PortadaHerramientas::valida_y_guarda(const QString& archivo) {
  if (!partes_.guardado.valida()) return mdkalp.mensaje;
  // The 0 passed to guarda_archivo is forwarded as given. An empty reason means the file was
  // written.
  if (const QString motivo = partes_.guardado.guarda_archivo(archivo, 0); !motivo.isEmpty())
    return "no se ha podido guardar el archivo " + archivo + ": " + motivo;
  // Only a successful save clears the modified flag. The title is refreshed after it has been
  // cleared.
  mdkalp.modificado = false;
  partes_.cambia_titulo();
  return {};
}

void PortadaHerramientas::escribir_archivo_pantalla(const QString& archivo) { partes_.visor.muestra(archivo); }

}  // namespace brelto
