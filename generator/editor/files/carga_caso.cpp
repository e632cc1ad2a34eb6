#include "generator/editor/files/carga_caso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/lectura_numeros.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/step_arrows.h"
#include "platform/codepage.h"

QString texto_de(const std::string& bytes) { return QString::fromStdString(platform::cp1252_to_utf8(bytes)); }

void pon_espin(const std::vector<std::int16_t>& noc, const std::vector<std::vector<std::string>>& coef,
               std::vector<std::int16_t>& noc_caso, std::vector<std::vector<QString>>& coef_caso) {
  for (std::size_t k = 0; k < noc.size() && k < noc_caso.size() && k < coef_caso.size(); ++k) {
    noc_caso[k] = noc[k];
    coef_caso[k][0] = QString::number(noc[k]);
    for (std::size_t j = 0; j < coef[k].size() && j + 1 < coef_caso[k].size(); ++j)
      coef_caso[k][j + 1] = texto_de(coef[k][j]);
  }
}

namespace {

class CargaCaso {
 public:
  CargaCaso(frmportada& portada, const CasoArchivo& leido)
      : portada_(portada), general_(*portada.pagina_general), funciones_(*portada.funciones), leido_(leido) {}

  void carga(const QString& nombre_archivo) {
    mdkalp.caso.archivo_actual = nombre_archivo;
    portada_.textfichdat->setText(nombre_archivo);
    metodo();
    general_.muestra_archivo_integrales(texto_de(leido_.archivo_integrales));
    mdkalp.caso.archivo_integrales = texto_de(leido_.archivo_integrales);
    mdkalp.caso.num_nucleos = leido_.num_nucleos;
    funciones_de_base();
    general_.muestra_integral(leido_);
    poligonales();
    nucleos();
    general_.muestra_potencial(leido_);
    centros();
    ocupaciones_y_coeficientes();
    general_.muestra_puntos(leido_, mdkalp.caso);
    general_.ocupaciones().optnoc[0]->setChecked(true);
    general_.ocupaciones().optnoc_Click(0);
    reconstruye_filas();
    if (leido_.tipo_recorte == 1 || leido_.tipo_recorte == 2)
      funciones_.datos->chkrc[leido_.tipo_recorte - 1]->setChecked(true);
    cajas_de_las_filas();
    mdkalp.modificado = true;
    portada_.cambia_titulo();
  }

 private:
  void metodo() {
    DatosCaso& caso = mdkalp.caso;
    caso.tipo_integracion = texto_de(leido_.tipo_integracion);
    caso.criterio_convergencia = leido_.criterio_convergencia;
    caso.tipo_scf = texto_de(leido_.tipo_scf);
    general_.muestra_metodo(leido_, caso);
  }

  // The rows come one press of the count's up arrow at a time.
  void funciones_de_base() {
    DatosCaso& caso = mdkalp.caso;
    caso.fbase.assign(leido_.funciones.size(), FuncionBase{});
    for (int k = 1; k < leido_.num_fb; ++k) funciones_.sbfb->step_up();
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
    if (leido_.num_gaussianas) {
      caso.num_gaussianas = *leido_.num_gaussianas;
      general_.muestra_gaussianas(*leido_.num_gaussianas);
    }
    caso.tipo_recorte = leido_.tipo_recorte;
  }

  void poligonales() {
    if (!leido_.poligonales) return;
    DatosGeneralesFb& datos = *funciones_.datos;
    datos.Textnpoli->setText(texto_de(leido_.poligonales->numero));
    datos.Textini->setText(texto_de(leido_.poligonales->inicio));
    datos.Textfin->setText(texto_de(leido_.poligonales->fin));
    datos.textincrement->setText(texto_de(leido_.poligonales->vertices));
  }

  // The nuclei go to the boxes only; the next validation fills them in.
  void nucleos() {
    std::vector<Nucleo> leidos;
    for (const NucleoLeido& nucleo : leido_.nucleos) {
      const auto& [x, y, z] = nucleo.posicion;
      leidos.push_back({{texto_de(x), texto_de(y), texto_de(z)}, texto_de(nucleo.carga)});
    }
    portada_.nucleos->muestra_caso(leidos);
    if (!leidos.empty()) mdkalp.caso.nucleos.assign(leidos.size(), Nucleo{});
  }

  void centros() {
    const bool centradas = std::any_of(leido_.funciones.begin(), leido_.funciones.end(),
                                       [](const FuncionLeida& funcion) { return funcion.centro != 0; });
    if (centradas) funciones_.filas->btcentrafb->setChecked(true);
  }

  void ocupaciones_y_coeficientes() {
    DatosCaso& caso = mdkalp.caso;
    pon_espin(leido_.noc_alfa, leido_.coef_alfa, caso.noc_alfa, caso.coef_alfa);
    pon_espin(leido_.noc_beta, leido_.coef_beta, caso.noc_beta, caso.coef_beta);
  }

  void reconstruye_filas() {
    const bool exponencial = leido_.exponenciales();
    if (!exponencial && leido_.tipo_funciones != "G" && leido_.tipo_funciones != "g") return;
    funciones_.datos->opttipofb[exponencial ? 0 : 1]->setChecked(true);
    frmfbase& editor = *funciones_.ventana_fbase;
    for (std::size_t k = 0; k < leido_.funciones.size(); ++k) {
      const FuncionLeida& funcion = leido_.funciones[k];
      portada_.btrada1_Click(static_cast<std::int16_t>(k + 1));
      if (exponencial)
        for (int i = 0; i < 3; ++i) editor.txtfbexp[i]->setText(texto_de(funcion.nab[i]));
      else
        editor.textpantalla->setText(texto_de(funcion.expresion));
      editor.optangular[funcion.angular]->setChecked(true);
      editor.btaceptar_Click();
    }
  }

  void cajas_de_las_filas() {
    if (leido_.tipo_recorte < 0 || leido_.tipo_recorte > 2) return;
    for (std::size_t k = 0; k < leido_.funciones.size(); ++k) {
      const FuncionLeida& funcion = leido_.funciones[k];
      FilaFb& fila = funciones_.filas->fila(static_cast<int>(k) + 1);
      for (int eje = 0; eje < 3; ++eje) fila.origen()[eje]->setText(texto_de(funcion.origen[eje]));
      if (leido_.tipo_recorte == 0) continue;
      fila.textra1->setText(texto_de(funcion.r0));
      fila.textda1->setText(texto_de(funcion.d));
    }
  }

  frmportada& portada_;
  PaginaGeneral& general_;
  PaginaFunciones& funciones_;
  const CasoArchivo& leido_;
};

}  // namespace

void carga_caso(frmportada& portada, const CasoArchivo& leido, const QString& nombre_archivo) {
  CargaCaso(portada, leido).carga(nombre_archivo);
}
