#include "generator/editor/files/nuevo_archivo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

#include "generator/editor/pages/eleccion.h"
#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"

void pon_valores_por_defecto(const PaginasCaso& paginas) {
  PaginaGeneral& general = paginas.general;
  PaginaNucleos& nucleos = paginas.nucleos;
  PaginaFunciones& funciones = paginas.funciones;
  MarcoOcupaciones& ocupaciones = general.ocupaciones();
  DatosGeneralesFb& datos = *funciones.datos;
  TablaFilasFb& filas = *funciones.filas;

  nucleos.molecula->reinicia();
  general.caja_nombre().setText("");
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

  filas.btcentrafb->setChecked(false);
  nucleos.Textnnucleos->setText("1");
  for (int k = 1; k <= PaginaNucleos::max_nucleos; ++k) {
    const PestanaAtomo& atomo = nucleos.atomo(k);
    atomo.Textcnuclear->setText("");
    // Also a point charge whose box was empty already.
    paginas.tabla.sin_carga(k);
    for (QLineEdit* caja : atomo.cartesianas) caja->setText("0");
  }
  funciones.textnfb->setText("1");
  mdkalp.caso.fbase.assign(1, FuncionBase{});
  mdkalp.caso.fbase[0].centro = 0;
  ocupaciones.redimensiona_noc();
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_noc(espin);
  for (std::int16_t espin : {0, 1}) ocupaciones.lee_grid_coc(espin);

  while (mdkalp.num_filas_fb > 1) filas.quita_fila_fb();
  mdkalp.num_filas_fb = 1;
  FilaFb& primera = filas.fila(1);
  primera.lbnumfb1->setText("1");
  funciones.escribe_radial(1, "exp(-R)", "S");
  for (QLineEdit* caja : primera.origen()) caja->setText("0");
  primera.textra1->setText("");
  primera.textda1->setText("");
  mdkalp.fexp[0] = {"0", "1", "0"};
  for (QCheckBox* caja : datos.chkrc) caja->setChecked(false);
  datos.chkrc_Click(0);
  elige(nucleos.opcoord[0], [&] { nucleos.opcoord_Click(0); });
  datos.Textnpoli->setText("1");
  datos.textincrement->setText("100");
  datos.Textini->setText("0");
  datos.Textfin->setText("10");
  elige(datos.opttipofb[0], [&] { datos.opttipofb_Click(0); });

  mdkalp.caso.archivo_actual = "";
  mdkalp.nombre_programa = "Brelto";
  mdkalp.titulo_documento = "(Sin Título)";
  mdkalp.modificado = false;
}

void completa_caso_nuevo(const PaginasCaso& paginas) {
  paginas.nucleos.Textnnucleos->setText("1");
  mdkalp.modificado = false;
  paginas.general.ocupaciones().redimensiona_noc();
  // The picture shows the new data set's one nucleus, without old lines.
  paginas.nucleos.molecula->dibuja_molecula();
}
