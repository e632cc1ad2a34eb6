/*
 * Puts a case read from a file into the shared data set mdkalp.caso and into the three editing
 * pages. CargaCaso holds references to the pages and to the read case, and carga runs its steps in
 * one fixed order, alternating between values stored straight into caso and display calls on the
 * pages. pon_espin copies one spin's occupations and coefficients and is called once for alfa and
 * once for beta. The whole load ends with the data set marked modified.
 */
#include "generator/editor/files/carga_caso.h"

#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/textos_archivo/texto_de_archivo.h"

namespace brelto {

// The loop stops at the shortest of noc, noc_caso and coef_caso. Example: noc {1,0} with coef
// {{"0.5","0.3"},{}} sets row 0 to "1","0.5","0.3"; row 1 gets only "0" in column 0, and its other
// columns keep their values.
void pon_espin(const std::vector<std::int16_t>& noc, const std::vector<std::vector<std::string>>& coef,
               std::vector<std::int16_t>& noc_caso, std::vector<std::vector<QString>>& coef_caso) {
  for (std::size_t k = 0; k < noc.size() && k < noc_caso.size() && k < coef_caso.size(); ++k) {
    noc_caso[k] = noc[k];
    coef_caso[k][0] = QString::number(noc[k]);
    // Column 0 holds the occupation, so file value j goes to column j+1. Values beyond the row's
    // width are dropped.
    for (std::size_t j = 0; j < coef[k].size() && j + 1 < coef_caso[k].size(); ++j)
      coef_caso[k][j + 1] = texto_de(coef[k][j]);
  }
}

namespace {

class CargaCaso {
 public:
  CargaCaso(const PaginasCaso& paginas, const CasoArchivo& leido)
      : general_(paginas.general), nucleos_(paginas.nucleos), funciones_(paginas.funciones), leido_(leido) {}

  // Ends by setting mdkalp.modificado, so the loaded data set counts as unsaved.
  void carga() {
    metodo();
    general_.muestra_archivo_integrales(texto_de(leido_.archivo_integrales));
    mdkalp.caso.archivo_integrales = texto_de(leido_.archivo_integrales);
    mdkalp.caso.num_nucleos = leido_.num_nucleos;
    funciones_de_base();
    general_.muestra_integral(leido_);
    funciones_.muestra_poligonales(leido_);
    nucleos();
    general_.muestra_potencial(leido_);
    funciones_.muestra_centradas(leido_);
    ocupaciones_y_coeficientes();
    general_.muestra_puntos(leido_, mdkalp.caso);
    general_.ocupaciones().muestra_alfa();
    funciones_.muestra_funciones(leido_);
    mdkalp.modificado = true;
  }

 private:
  void metodo() {
    DatosCaso& caso = mdkalp.caso;
    // A method code that metodo_de_codigo does not recognise falls back to MetodoIntegracion::lee.
    caso.tipo_integracion = metodo_de_codigo(leido_.tipo_integracion).value_or(MetodoIntegracion::lee);
    caso.criterio_convergencia = leido_.criterio_convergencia;
    caso.tipo_scf = texto_de(leido_.tipo_scf);
    general_.muestra_metodo(leido_, caso);
  }

  // The rows come one press of the count's up arrow at a time.
  void funciones_de_base() {
    DatosCaso& caso = mdkalp.caso;
    // fbase is first reset to one default entry per read function, so no field of an earlier data
    // set survives the fill below.
    caso.fbase.assign(leido_.funciones.size(), FuncionBase{});
    funciones_.muestra_cuenta(leido_.num_fb);
    caso.tipo_funciones = texto_de(leido_.tipo_funciones);
    for (std::size_t k = 0; k < leido_.funciones.size(); ++k) {
      const FuncionLeida& funcion = leido_.funciones[k];
      FuncionBase& destino = caso.fbase[k];
      for (int i = 0; i < 3; ++i) destino.nab[i] = texto_de(funcion.nab[i]);
      destino.expresion = texto_de(funcion.expresion);
      destino.angular = funcion.angular;
      destino.r0 = texto_de(funcion.r0);
      destino.d = texto_de(funcion.d);
      destino.origen = {texto_de(funcion.origen[0]), texto_de(funcion.origen[1]), texto_de(funcion.origen[2])};
      destino.centro = funcion.centro;
    }
    // The Gaussian count is optional in the file; when absent, caso and the Gaussians box keep
    // their current value.
    if (leido_.num_gaussianas) {
      caso.num_gaussianas = *leido_.num_gaussianas;
      general_.muestra_gaussianas(*leido_.num_gaussianas);
    }
    caso.tipo_recorte = leido_.tipo_recorte;
  }

  // The nuclei go to the boxes only; the next validation fills them in.
  void nucleos() {
    std::vector<Nucleo> leidos;
    for (const NucleoLeido& nucleo : leido_.nucleos) {
      const auto& [x, y, z] = nucleo.posicion;
      leidos.push_back({{texto_de(x), texto_de(y), texto_de(z)}, texto_de(nucleo.carga)});
    }
    nucleos_.muestra_caso(leidos);
    // A file without nuclei leaves caso.nucleos as it was; otherwise it is only resized, with
    // default entries.
    if (!leidos.empty()) mdkalp.caso.nucleos.assign(leidos.size(), Nucleo{});
  }

  void ocupaciones_y_coeficientes() {
    DatosCaso& caso = mdkalp.caso;
    // Both spins go through the same copy, each into its own arrays.
    pon_espin(leido_.noc_alfa, leido_.coef_alfa, caso.noc_alfa, caso.coef_alfa);
    pon_espin(leido_.noc_beta, leido_.coef_beta, caso.noc_beta, caso.coef_beta);
  }

  PaginaGeneral& general_;
  PaginaNucleos& nucleos_;
  PaginaFunciones& funciones_;
  const CasoArchivo& leido_;
};

}  // namespace

// The loader is a temporary that lives only for this call, so the pages and the read case only
// need to outlive the call.
void carga_caso(const PaginasCaso& paginas, const CasoArchivo& leido) { CargaCaso(paginas, leido).carga(); }

}  // namespace brelto
