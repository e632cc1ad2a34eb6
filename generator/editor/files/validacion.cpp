// Validation: the form checked in a fixed order, the names normalised, and
// every setting copied into caso, from which the writer prints. The first
// check that fails shows its one box and stops.
#include <QLineEdit>
#include <QRadioButton>

#include "generator/editor/pages/funciones/codigo_angular.h"
#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/files/nombres_archivo.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/numeros_caja.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/message_box.h"

namespace {

std::int16_t cuenta(const QLineEdit& caja) { return static_cast<std::int16_t>(valor_de(caja.text())); }

}  // namespace

bool frmportada::validar_archivo() {
  DatosCaso& caso = mdkalp.caso;
  PaginaGeneral& general = *pagina_general;
  auto falla = [](const QString& mensaje) {
    muestra_mensaje(mensaje, platform_qt::estilo::informacion);
    return false;
  };

  if (const QString motivo = general.pon_nombres_y_metodo(caso); !motivo.isEmpty()) return falla(motivo);
  caso.tipo_funciones = funciones->datos->opttipofb[0]->isChecked() ? "E" : "G";

  caso.num_fb = cuenta(*funciones->textnfb);

  if (const QString motivo = nucleos->llena_caso(caso); !motivo.isEmpty()) return falla(motivo);

  const bool exponenciales = caso.tipo_funciones == "E";
  for (int k = 1; k <= caso.num_fb; ++k) {
    const FilaFb& fila = funciones->filas->fila(k);
    FuncionBase& funcion = caso.fbase[static_cast<std::size_t>(k - 1)];
    funcion.expresion = fila.lbradiala1->text();
    funcion.angular = codigo_angular(fila.lbanga1->text());
    funcion.origen = {fila.textxa1->text(), fila.textya1->text(), fila.textza1->text()};
    if (exponenciales) {
      for (int i = 0; i < 3; ++i)
        funcion.nab[static_cast<std::size_t>(i)] =
            mdkalp.fexp[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)];
    } else if (funcion.expresion.size() > maximo_expresion) {
      // The engine reads no further; the rest would be lost.
      return falla("La parte radial de la función de base nº " + QString::number(k) + " tiene más de " +
                   QString::number(maximo_expresion) + " caracteres");
    }
  }

  // Nucleus k against function k, as texts; a nucleus without a function of
  // its number has nothing to be compared with.
  bool cocentrados = true;
  for (int k = 1; k <= std::min(caso.num_nucleos, caso.num_fb); ++k) {
    const Coordenadas& nucleo = caso.nucleos[static_cast<std::size_t>(k - 1)].posicion;
    const Coordenadas& origen = caso.fbase[static_cast<std::size_t>(k - 1)].origen;
    if (nucleo.x != origen.x || nucleo.y != origen.y || nucleo.z != origen.z) cocentrados = false;
  }
  if (caso.tipo_integracion == "ANL" && !cocentrados)
    return falla(
        "Las integración analítica (Integrales atómicas) implica que tanto los núcleos como las funciones "
        "de base deben estar centrados en el mismo sitio");

  if (const QString motivo = general.pon_integral(caso); !motivo.isEmpty()) return falla(motivo);

  const DatosGeneralesFb& datos = *funciones->datos;
  if (!exponenciales) {
    caso.num_poligonales = datos.Textnpoli->text();
    caso.vertices_poligonal = cuenta(*datos.textincrement);
    caso.inicio_poligonal = datos.Textini->text();
    caso.fin_poligonal = datos.Textfin->text();
  }
  caso.tipo_recorte = datos.chkrc[1]->isChecked() ? 2 : datos.chkrc[0]->isChecked() ? 1 : 0;
  if (caso.tipo_recorte != 0)
    for (int k = 1; k <= caso.num_fb; ++k) {
      const FilaFb& fila = funciones->filas->fila(k);
      caso.fbase[static_cast<std::size_t>(k - 1)].r0 = fila.textra1->text();
      caso.fbase[static_cast<std::size_t>(k - 1)].d = fila.textda1->text();
    }

  if (const QString motivo = general.pon_potencial_y_puntos(caso); !motivo.isEmpty()) return falla(motivo);
  return true;
}
