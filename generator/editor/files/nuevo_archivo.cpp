// A new data set: every control of the editing tabs to its default, in the
// order the handler chains rely on, and the data-file name box, which keeps
// the integral-file name in step with it.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "generator/editor/pages/eleccion.h"
#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/twips.h"

namespace {

constexpr int largo_sin_ayuda = 18;  // a longer name shows itself as tooltip

}  // namespace

void frmportada::valores_por_defecto() {
  PaginaGeneral& general = *pagina_general;
  MarcoOcupaciones& ocupaciones = general.ocupaciones();

  nucleos->molecula->reinicia();
  textfichdat->setText("");
  general.pon_valores_nuevos();

  // No function yet, so no orbital: the lists grow again from nothing and
  // keep no occupation of the data set before.
  mdkalp.caso.num_fb = 0;
  for (auto* ocupacion : {&mdkalp.caso.noc_alfa, &mdkalp.caso.noc_beta}) ocupacion->clear();
  for (auto* matriz : {&mdkalp.caso.coef_alfa, &mdkalp.caso.coef_beta}) matriz->clear();
  elige(ocupaciones.optnoc[1], [&] { ocupaciones.optnoc_Click(1); });
  ocupaciones.gridnoc->set_text(1, 1, "0");
  elige(ocupaciones.optnoc[0], [&] { ocupaciones.optnoc_Click(0); });
  ocupaciones.gridnoc->set_text(0, 0, "Alfa");
  ocupaciones.gridnoc->set_text(1, 1, "0");
  ocupaciones.gridcoc->set_size(1, ocupaciones.gridcoc->columnCount());
  ocupaciones.gridcoc->set_text(0, 0, "Alfa");
  mdkalp.espin_actual = 0;

  funciones->pon_cuenta_nueva();
  nucleos->Textnnucleos->setText("1");
  for (int k = 1; k <= PaginaNucleos::max_nucleos; ++k) {
    const PestanaAtomo& atomo = nucleos->atomo(k);
    atomo.Textcnuclear->setText("");
    // Also a point charge whose box was empty already.
    frmtp->sin_carga(k);
    for (QLineEdit* caja : atomo.cartesianas) caja->setText("0");
  }
  ocupaciones.redimensiona_noc();
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_noc(espin);
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_coc(espin);

  funciones->pon_filas_nuevas();
  elige(nucleos->opcoord[0], [&] { nucleos->opcoord_Click(0); });

  mdkalp.caso.archivo_actual = "";
  mdkalp.nombre_programa = "Brelto";
  mdkalp.titulo_documento = "(Sin Título)";
  setWindowTitle(mdkalp.nombre_programa + "-" + mdkalp.titulo_documento);
  mdkalp.modificado = false;
  for (QAction* retirada : {guardafich, boton(3), ejecutar, boton(4), boton(11), boton(12)})
    retirada->setEnabled(false);
  btejecutar->setEnabled(false);
}

void frmportada::nuevoarchivo_Click() {
  if (deja_datos_actuales()) nuevo_caso();
}

void frmportada::nuevo_caso() {
  valores_por_defecto();
  SSTab1->show();
  nucleos->Textnnucleos->setText("1");
  mdkalp.modificado = false;
  pagina_general->ocupaciones().redimensiona_noc();
  Animation1->open(mdkalp.dir_help + "logo256.avi");
  Animation1->play();
  Animation2->open(mdkalp.dir_help + "atom.avi");
  Animation2->play();
  // The picture shows the new data set's one nucleus, without old lines.
  nucleos->molecula->dibuja_molecula();
}

void frmportada::textfichdat_KeyPress(std::int16_t&) { mdkalp.modificado = true; }

void frmportada::textfichdat_Change() {
  const QString nombre = textfichdat->text();
  pagina_general->nombre_cambiado(nombre);
  textfichdat->setToolTip(nombre.size() > largo_sin_ayuda ? nombre : QString());
  mdkalp.modificado = true;
  cambia_titulo();
}
