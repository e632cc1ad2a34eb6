// A new data set: every control of the editing tabs to its default, in the
// order the handler chains rely on, and the data-file name box, which keeps
// the integral-file name in step with it.
#include <QLineEdit>
#include <QPushButton>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"

namespace {

constexpr int largo_sin_ayuda = 18;  // a longer name shows itself as tooltip

}  // namespace

void frmportada::valores_por_defecto() {
  PaginaGeneral& general = *pagina_general;
  MarcoOcupaciones& ocupaciones = general.ocupaciones();

  nucleos->reinicia_molecula();
  textfichdat->setText("");
  general.pon_valores_nuevos();

  ocupaciones.pon_valores_nuevos();

  funciones->pon_cuenta_nueva();
  nucleos->pon_valores_nuevos();
  ocupaciones.redimensiona_noc();
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_noc(espin);
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_coc(espin);

  funciones->pon_filas_nuevas();
  nucleos->elige_cartesianas();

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
  nucleos->pon_numero_de_nucleos(1);
  mdkalp.modificado = false;
  pagina_general->ocupaciones().redimensiona_noc();
  Animation1->open(mdkalp.dir_help + "logo256.avi");
  Animation1->play();
  Animation2->open(mdkalp.dir_help + "atom.avi");
  Animation2->play();
  // The picture shows the new data set's one nucleus, without old lines.
  nucleos->dibuja_molecula();
}

void frmportada::textfichdat_KeyPress(std::int16_t&) { mdkalp.modificado = true; }

void frmportada::textfichdat_Change() {
  const QString nombre = textfichdat->text();
  pagina_general->nombre_cambiado(nombre);
  textfichdat->setToolTip(nombre.size() > largo_sin_ayuda ? nombre : QString());
  mdkalp.modificado = true;
  cambia_titulo();
}
