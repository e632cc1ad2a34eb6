// The names normalised and every setting copied into caso, from which the
// writer prints.
#include "generator/editor/files/validacion.h"

#include <algorithm>

#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/platform_qt/message_box.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

namespace {

// Nucleus k against function k, as texts; a nucleus without a function of
// its number has nothing to be compared with.
bool cocentrados(const DatosCaso& caso) {
  for (int k = 1; k <= std::min(caso.num_nucleos, caso.num_fb); ++k) {
    const Coordenadas& nucleo = caso.nucleos[static_cast<std::size_t>(k - 1)].posicion;
    const Coordenadas& origen = caso.fbase[static_cast<std::size_t>(k - 1)].origen;
    if (nucleo.x != origen.x || nucleo.y != origen.y || nucleo.z != origen.z) return false;
  }
  return true;
}

}  // namespace

bool validar_archivo(const PaginasCaso& paginas, DatosCaso& caso) {
  PaginaGeneral& general = paginas.general;
  PaginaNucleos& nucleos = paginas.nucleos;
  PaginaFunciones& funciones = paginas.funciones;
  auto falla = [](const QString& mensaje) {
    muestra_mensaje(mensaje, platform_qt::estilo::informacion);
    return false;
  };

  if (const QString motivo = general.pon_nombres_y_metodo(caso); !motivo.isEmpty()) return falla(motivo);
  funciones.pon_tipo_y_cuenta(caso);
  if (const QString motivo = nucleos.llena_caso(caso); !motivo.isEmpty()) return falla(motivo);
  if (const QString motivo = funciones.pon_funciones(caso); !motivo.isEmpty()) return falla(motivo);
  // The count may have changed since the method was chosen.
  if (pide_un_solo_nucleo(caso.tipo_integracion) && caso.num_nucleos != 1) return falla(aviso_un_solo_nucleo);
  if (caso.tipo_integracion == MetodoIntegracion::analitico && !cocentrados(caso))
    return falla(
        "Las integración analítica (Integrales atómicas) implica que tanto los núcleos como las funciones "
        "de base deben estar centrados en el mismo sitio");
  if (const QString motivo = general.pon_integral(caso); !motivo.isEmpty()) return falla(motivo);
  funciones.pon_poligonales_y_recorte(caso);
  if (caso.tipo_recorte != 0 && !admite_caja(caso.tipo_integracion)) return falla(aviso_caja);
  if (const QString motivo = general.pon_potencial_y_puntos(caso); !motivo.isEmpty()) return falla(motivo);
  return true;
}

}  // namespace brelto
