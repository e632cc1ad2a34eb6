/*
 * Runs a batch: the user copies data file names from the data folder's list into a run list, then
 * each listed file is run by the engine in order while a progress bar and the current name are
 * shown. Failed runs are gathered and the batch goes on; a run the engine reports as stopped, or a
 * cancel, ends it. At the end the window reports the failures, closes, and calls motor_.apagar
 * only when every case ran without error and the shared setting asks for it.
 */
#include "generator/tools/frmvarias.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <initializer_list>
#include <utility>

#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/console_window.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/twips.h"
#include "generator/engine_run/estado_motor.h"
#include "generator/engine_run/motor.h"
#include "generator/tools/portada.h"

namespace brelto {

using platform_qt::rect_in_twips;

// Sizes and places are in twips; File1 allows several entries to be selected at once, for
// btadd_Click to copy them together.
frmvarias::frmvarias(QWidget* owner, Motor& motor, Portada& portada)
    : FormEjecucion(owner, "Selección de múltiples ficheros de datos", 5940, 3975), motor_(motor), portada_(portada) {
  Label1 = new QLabel("Archivos de datos:", this);
  Label1->setGeometry(rect_in_twips(120, 120, 2400, 255));
  File1 = new platform_qt::FileList(this);
  File1->setGeometry(rect_in_twips(120, 390, 2400, 2220));
  File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  File1->set_pattern("*.dat");
  Label2 = new QLabel("Archivos para ejecutar:", this);
  Label2->setGeometry(rect_in_twips(3420, 120, 2400, 255));
  List1 = new QListWidget(this);
  List1->setGeometry(rect_in_twips(3420, 390, 2400, 2220));
  // Graphical buttons: the picture above the caption.
  const auto graphical_button = [this](QStyle::StandardPixmap picture, const QString& caption, int top) {
    auto* button = new QToolButton(this);
    button->setIcon(style()->standardIcon(picture));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setGeometry(rect_in_twips(2640, top, 660, 555));
    return button;
  };
  btadd = graphical_button(QStyle::SP_ArrowRight, "Añadir", 840);
  connect(btadd, &QToolButton::clicked, this, &frmvarias::btadd_Click);
  btdel = graphical_button(QStyle::SP_ArrowLeft, "Quitar", 1560);
  connect(btdel, &QToolButton::clicked, this, &frmvarias::btdel_Click);
  const Pie pie = crea_pie();
  pgbvarias = pie.progreso;
  lbactual = pie.actual;
  OKButton = pie.ejecutar;
  connect(OKButton, &QPushButton::clicked, this, &frmvarias::OKButton_Click);
  btCancel = pie.cancelar;
  connect(btCancel, &QPushButton::clicked, this, &frmvarias::btCancel_Click);
  // Found by their names, as a user finds them on screen.
  for (auto [control, nombre] : std::initializer_list<std::pair<QObject*, const char*>>{{Label1, "Label1"},
                                                                                        {File1, "File1"},
                                                                                        {Label2, "Label2"},
                                                                                        {List1, "List1"},
                                                                                        {btadd, "btadd"},
                                                                                        {btdel, "btdel"},
                                                                                        {OKButton, "OKButton"},
                                                                                        {btCancel, "btCancel"},
                                                                                        {pgbvarias, "pgbvarias"},
                                                                                        {lbactual, "lbactual"}})
    control->setObjectName(nombre);
  Form_Load();
}

void frmvarias::Form_Load() { File1->set_path(mdkalp.dir_datos); }

void frmvarias::btadd_Click() {
  // Copies every selected name in list order, with no check for names already listed, so one file
  // can be run more than once.
  for (int i = 0; i < File1->count(); ++i)
    if (File1->item(i)->isSelected()) List1->addItem(File1->item(i)->text());
}

// The last highlighted entry goes, else the first; an empty list stays so.
void frmvarias::btdel_Click() {
  if (List1->count() == 0) return;
  // Stays 0 when nothing is selected, so the first entry goes; with entries 1 and 4 selected,
  // entry 4 goes.
  int quitada = 0;
  for (int i = 0; i < List1->count(); ++i)
    if (List1->item(i)->isSelected()) quitada = i;
  // takeItem hands the item over, so it is deleted here.
  delete List1->takeItem(quitada);
}

void frmvarias::btCancel_Click() { close(); }

// During the batch, as in the engine's console: Yes stops the run and the
// batch, No lets both go on.
void frmvarias::closeEvent(QCloseEvent* event) {
  // Closing when no batch runs, or after a cancel, asks no question.
  if (ejecutando() && !cancelado()) {
    // If the user does not confirm, the close is ignored and the batch goes on.
    if (!platform_qt::stop_confirmed()) return event->ignore();
    motor_.detiene_motor();
  }
  FormEjecucion::closeEvent(event);
}

void frmvarias::permite_edicion(bool permitida) {
  // btCancel is left out, so it stays usable while the batch runs.
  for (QWidget* control : std::initializer_list<QWidget*>{File1, List1, btadd, btdel, OKButton})
    control->setEnabled(permitida);
}

void frmvarias::OKButton_Click() {
  // An empty run list, or a batch or engine run already under way, leaves the click with no
  // effect.
  if (List1->count() == 0 || ejecutando() || motor_.rechaza_si_en_marcha()) return;
  portada_.retira_ver_datos();
  const int casos = List1->count();
  pgbvarias->setMaximum(casos);
  pgbvarias->setValue(pgbvarias->minimum());
  empieza_ejecucion();
  permite_edicion(false);
  QStringList fallidos;
  QString detenido_en;
  int hechos = 0;
  // A run the user stopped stops the batch too.
  for (; hechos < casos && !cancelado() && detenido_en.isEmpty(); ++hechos) {
    // chopped(4) drops the .dat extension: the engine is given agua for agua.dat.
    const QString nombre = List1->item(hechos)->text().chopped(4);
    lbactual->setText("Ejecutando... " + nombre);
    const int codigo = motor_.shell_y_espera(nombre);
    mdkalp.codigo_salida = codigo;
    // A stopped run ends the loop through detenido_en; any other nonzero code is only recorded,
    // and the next case still runs.
    if (codigo == calculo_detenido)
      detenido_en = nombre;
    else if (codigo != 0)
      fallidos << nombre + " (" + causa_del_fallo(codigo) + ")";
    pgbvarias->setValue(hechos + 1);
  }
  termina_ejecucion();
  lbactual->setText("");
  QStringList avisos;
  if (!fallidos.isEmpty()) avisos << "No se han ejecutado correctamente:\n" + fallidos.join('\n');
  if (!detenido_en.isEmpty())
    avisos << "La ejecución se ha detenido en " + detenido_en + ": " + causa_del_fallo(calculo_detenido);
  // Failures and a stop are shown in one message, before the window closes.
  if (!avisos.isEmpty()) muestra_mensaje(avisos.join("\n\n"), platform_qt::estilo::informacion);
  // hechos counts the cases tried: with 3 cases and a cancel after the first it is 1, so no
  // shutdown follows; one failure among 3 also blocks it.
  const bool todos_bien = hechos == casos && fallidos.isEmpty() && detenido_en.isEmpty();
  close();
  if (todos_bien && mdkalp.apagar_al_terminar) motor_.apagar();
}

}  // namespace brelto
