/*
 * Resets the three editing pages and the shared data set for a new data set.
 * pon_valores_por_defecto sets each control to its default and then clears the name, title and
 * modified flag. completa_caso_nuevo runs after the tabs are shown: it sets one nucleus, sizes the
 * occupations to it and draws it.
 */
#include "generator/editor/files/nuevo_archivo.h"

#include <QLineEdit>

#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

void pon_valores_por_defecto(const PaginasCaso& paginas) {
  PaginaGeneral& general = paginas.general;
  PaginaNucleos& nucleos = paginas.nucleos;
  PaginaFunciones& funciones = paginas.funciones;
  MarcoOcupaciones& ocupaciones = general.ocupaciones();

  nucleos.reinicia_molecula();
  general.caja_nombre().setText("");
  general.pon_valores_nuevos();

  ocupaciones.pon_valores_nuevos();

  funciones.pon_cuenta_nueva();
  nucleos.pon_valores_nuevos();
  // The occupation grids are resized only after the function count and the nuclei defaults are
  // set; then both spins' occupation and coefficient grids are read back.
  ocupaciones.redimensiona_noc();
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_noc(espin);
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_coc(espin);

  funciones.pon_filas_nuevas();
  nucleos.elige_cartesianas();

  // The name, title and flag are set after all the control resets above, so the new data set ends
  // up unnamed and unmodified.
  mdkalp.caso.archivo_actual = "";
  mdkalp.nombre_programa = "Brelto";
  mdkalp.titulo_documento = "(Sin Título)";
  mdkalp.modificado = false;
}

void completa_caso_nuevo(const PaginasCaso& paginas) {
  paginas.nucleos.pon_numero_de_nucleos(1);
  // The flag is cleared again after the nucleus count is set, and before the occupations are
  // resized to the new count.
  mdkalp.modificado = false;
  paginas.general.ocupaciones().redimensiona_noc();
  // The picture shows the new data set's one nucleus, without old lines.
  paginas.nucleos.dibuja_molecula();
}

}  // namespace brelto
