/*
 * Drives the purge window. The user picks a drive, a folder and a file pattern, gathers the
 * matching paths into the lower list, and deletes that list. Gathering either walks the folder
 * tree through BusquedaArchivos or takes the current folder's file list; both ways record
 * raiz_busqueda_, the root from which elimina_archivos_listados reaches each path again. The
 * selection button's caption is the state: Seleccionar gathers, Cancelar stops a running walk, and
 * Deseleccionar clears the results. During a walk, most controls are disabled and a close request
 * is postponed.
 */
#include "generator/tools/frmpurgue.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <initializer_list>

#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"
#include "generator/platform_qt/volumes.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/tools/busqueda_archivos.h"
#include "generator/tools/eliminacion_archivos.h"
#include "generator/tools/letra_pequena.h"
#include "generator/tools/titulo_aplicacion.h"

namespace brelto {

using platform_qt::rect_in_twips;

namespace {

// The button's caption doubles as its state: busqueda_recursiva and selecciona_directorio_actual
// compare its text against these strings, so editing one here changes the behaviour.
const QString seleccionar = "Se&leccionar";
const QString cancelar = "&Cancelar";
const QString deseleccionar = "&Deseleccionar";

const QStringList patrones = {"*.res", "*.min", "*.int", "*.dat", "*.ajm", "*.tmp", "*.*"};

// For example, a 30-character path shows as three dots plus its last 20 characters, 23 in all,
// which is the width the folder box is grown to hold.
QString abreviada(const QString& carpeta) { return carpeta.size() <= 23 ? carpeta : "..." + carpeta.right(20); }

// The mounted file system a folder lies on: the longest root that holds it.
QString unidad_de(const QString& carpeta, const QStringList& raices) {
  // For /home/u/x with roots / and /home, both match and /home wins by length. A root matches only
  // the folder itself or paths under it with a slash, so /homework does not fall under /home. The
  // result is empty when no root matches.
  QString mejor;
  for (const QString& raiz : raices) {
    const QString con_barra = raiz.endsWith('/') ? raiz : raiz + '/';
    if ((carpeta == raiz || carpeta.startsWith(con_barra)) && raiz.size() > mejor.size()) mejor = raiz;
  }
  return mejor;
}

template <class Control>
Control* coloca(Control* control, int izquierda, int arriba, int ancho, int alto) {
  control->setGeometry(rect_in_twips(izquierda, arriba, ancho, alto));
  return control;
}

}  // namespace

// Controls are placed at fixed spots first, because deja_sitio_a_la_carpeta shifts whatever lies
// right of the folder column; Form_Load runs last to fill them.
frmpurgue::frmpurgue(QWidget* owner) : Form(owner, "Purgue", 6840, 4965) {
  usa_letra_pequena(*this);
  lbarchivos = coloca(new QLabel("Archivos para eliminar:", this), 120, 60, 2160, 255);
  txtarchivos = coloca(new platform_qt::TextBox(this), 120, 315, 2160, 315);
  connect(txtarchivos, &QLineEdit::textChanged, this, &frmpurgue::txtarchivos_Change);
  lbdirectorios = coloca(new QLabel("Directorios:", this), 2400, 60, 2040, 255);
  txtunidir = coloca(new platform_qt::TextBox(this), 2400, 315, 2040, 315);
  txtunidir->setReadOnly(true);
  lstarchivos = coloca(new platform_qt::FileList(this), 120, 690, 2160, 1500);
  // Several files can be highlighted, and selecciona_directorio_actual then takes only those.
  lstarchivos->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstdirectorio = coloca(new platform_qt::FolderList(this), 2400, 690, 2040, 1500);
  connect(lstdirectorio, &platform_qt::FolderList::path_changed, this, &frmpurgue::lstdirectorio_Change);
  framopciones = coloca(new QGroupBox("Opciones", this), 4560, 60, 2160, 1500);
  Option1 = coloca(new QRadioButton("Todo el disco", framopciones), 90, 300, 2000, 330);
  Option2 = coloca(new QRadioButton("Directorio y siguientes", framopciones), 90, 690, 2000, 330);
  Option3 = coloca(new QRadioButton("Sólo directorio actual", framopciones), 90, 1080, 2000, 330);
  Picture1 = coloca(new QLabel(this), 5400, 1680, 480, 480);
  Picture1->setPixmap(style()->standardIcon(QStyle::SP_TrashIcon).pixmap(32, 32));
  // A little wider than its combo box, which its text needs at Qt's fonts.
  lbcombo = coloca(new QLabel("Eliminar los archivos del tipo:", this), 120, 2250, 2220, 255);
  cmbarchivos = coloca(new QComboBox(this), 120, 2505, 2160, 315);
  cmbarchivos->addItems(patrones);
  // activated fires only on a user choice, so setting the index in Form_Load does not run this
  // handler.
  connect(cmbarchivos, &QComboBox::activated, this, &frmpurgue::cmbarchivos_Click);
  lbunidades = coloca(new QLabel("Unidades:", this), 2400, 2250, 2040, 255);
  cmbunidad = coloca(new platform_qt::DriveList(this), 2400, 2505, 2040, 315);
  connect(cmbunidad, &QComboBox::activated, this, &frmpurgue::cmbunidad_Change);
  lstencuentrarchivo = coloca(new QListWidget(this), 120, 2940, 5160, 1500);
  lstencuentrarchivo->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lbbuscar = coloca(new QLabel("Archivos seleccionados:", this), 120, 4530, 2200, 255);
  lbcontador = coloca(new QLabel("0", this), 2400, 4530, 1200, 255);
  btseleccionar = coloca(new QPushButton(seleccionar, this), 5400, 2940, 1320, 375);
  connect(btseleccionar, &QPushButton::clicked, this, &frmpurgue::btseleccionar_Click);
  btEliminar = coloca(new QPushButton("&Eliminar", this), 5400, 3420, 1320, 375);
  connect(btEliminar, &QPushButton::clicked, this, &frmpurgue::btEliminar_Click);
  btsalir = coloca(new QPushButton("&Salir", this), 5400, 3900, 1320, 375);
  connect(btsalir, &QPushButton::clicked, this, &frmpurgue::btsalir_Click);
  name_controls();
  deja_sitio_a_la_carpeta();
  Form_Load();
}

void frmpurgue::name_controls() {
  nombra({{lbarchivos, "lbarchivos"},
          {txtarchivos, "txtarchivos"},
          {lbdirectorios, "lbdirectorios"},
          {txtunidir, "txtunidir"},
          {lstarchivos, "lstarchivos"},
          {lstdirectorio, "lstdirectorio"},
          {framopciones, "framopciones"},
          {Option1, "Option1"},
          {Option2, "Option2"},
          {Option3, "Option3"},
          {Picture1, "Picture1"},
          {lbcombo, "lbcombo"},
          {cmbarchivos, "cmbarchivos"},
          {lbunidades, "lbunidades"},
          {cmbunidad, "cmbunidad"},
          {lstencuentrarchivo, "lstencuentrarchivo"},
          {lbbuscar, "lbbuscar"},
          {lbcontador, "lbcontador"},
          {btseleccionar, "btseleccionar"},
          {btEliminar, "btEliminar"},
          {btsalir, "btsalir"}});
}

// The folder box shows its 23 characters whole: its column widens with it,
// what stands right of the column moves along, and the search list and the
// window grow by as much.
void frmpurgue::deja_sitio_a_la_carpeta() {
  constexpr int largo_carpeta = 23;
  const int antes = txtunidir->width();
  platform_qt::grow_to_characters(*txtunidir, largo_carpeta);
  const int crecido = txtunidir->width() - antes;
  if (crecido == 0) return;
  // This is the old right edge, so the options frame, Picture1 and the buttons all lie beyond it
  // and move right by the growth.
  const int fin_de_columna = txtunidir->x() + antes;
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->x() >= fin_de_columna) control->move(control->x() + crecido, control->y());
  // These controls start inside the column or span it, so they are stretched rather than moved.
  for (QWidget* columna :
       std::initializer_list<QWidget*>{lbdirectorios, lstdirectorio, lbunidades, cmbunidad, lstencuentrarchivo})
    columna->resize(columna->width() + crecido, columna->height());
  setFixedSize(width() + crecido, height());
  platform_qt::centre_on_screen(*this);
}

void frmpurgue::Form_Load() {
  // The window starts at the process's working folder; the drive box is refilled and then matched
  // to that folder.
  lstdirectorio->set_path(QDir::currentPath());
  lstarchivos->set_path(lstdirectorio->path());
  cmbunidad->refresh(platform_qt::volumes());
  unidad_de_directorio();
  txtunidir->setText(lstdirectorio->path());
  cmbarchivos->setCurrentIndex(0);
  // Setting this text fires txtarchivos_Change, which also applies the pattern.
  txtarchivos->setText(patrones.front());
  lstarchivos->set_pattern(patrones.front());
  Option2->setChecked(true);
}

// The text, style and reply are kept in members before the reply is returned; the title is always
// empty.
std::int16_t frmpurgue::avisa(const QString& texto, std::int16_t estilo_aviso) {
  mensaje_ = texto;
  estilo_ = estilo_aviso;
  titulo_ = "";
  respuesta_ = platform_qt::message_box().show(mensaje_, estilo_, titulo_);
  return respuesta_;
}

void frmpurgue::txtarchivos_Change() {
  // A new pattern discards gathered results, since they were found with the old one.
  lstencuentrarchivo->clear();
  lstarchivos->set_pattern(txtarchivos->text());
}

void frmpurgue::cmbarchivos_Click() {
  txtarchivos->setText(cmbarchivos->currentText());
  lstarchivos->set_pattern(cmbarchivos->currentText());
}

// Calling lstdirectorio_Change directly updates the file list and the folder box even if set_path
// emits no path_changed.
void frmpurgue::cambia_directorio(const QString& carpeta) {
  lstdirectorio->set_path(carpeta);
  lstdirectorio_Change();
}

void frmpurgue::lstdirectorio_Change() {
  lstarchivos->set_path(lstdirectorio->path());
  txtunidir->setText(abreviada(lstdirectorio->path()));
}

void frmpurgue::unidad_de_directorio() {
  const int encontrada = cmbunidad->findText(unidad_de(lstdirectorio->path(), platform_qt::volumes().roots()));
  if (encontrada >= 0) cmbunidad->setCurrentIndex(encontrada);
}

void frmpurgue::cmbunidad_Change() {
  const QDir unidad(cmbunidad->drive());
  // A missing or unreadable root is reported, and the box goes back to the drive of the current
  // folder.
  if (!unidad.exists() || !unidad.isReadable()) {
    avisa("No hay diskette en la unidad seleccionada", platform_qt::estilo::informacion);
    unidad_de_directorio();
    return;
  }
  cambia_directorio(cmbunidad->drive());
}

void frmpurgue::btseleccionar_Click() {
  // Unless the button is cancelling, a highlighted folder other than the current one becomes
  // current first.
  if (btseleccionar->text() != cancelar) {
    const QString resaltada = lstdirectorio->highlighted_folder();
    if (!resaltada.isEmpty() && resaltada != lstdirectorio->path()) cambia_directorio(resaltada);
  }
  // The options frame is disabled during a walk, so a click on Cancelar always lands in
  // busqueda_recursiva, re-entered from the walk's processEvents.
  if (Option3->isChecked())
    selecciona_directorio_actual();
  else
    busqueda_recursiva();
}

// btseleccionar stays enabled so that it can act as Cancelar during a walk.
void frmpurgue::permite_cambios(bool permitidos) {
  for (QWidget* control : std::initializer_list<QWidget*>{txtarchivos, lstarchivos, lstdirectorio, framopciones,
                                                          cmbarchivos, cmbunidad, btEliminar, btsalir})
    control->setEnabled(permitidos);
}

void frmpurgue::busqueda_recursiva() {
  if (btseleccionar->text() == deseleccionar) {
    lstencuentrarchivo->clear();
    lbcontador->setText("0");
    buscando_ = false;
    btseleccionar->setText(seleccionar);
    unidad_de_directorio();
    txtarchivos->setFocus();
    return;
  }
  // This branch runs inside the outer call's processEvents. Clearing buscando_ makes the walk's
  // callback return false, and the outer call then sets the final caption from the count.
  if (btseleccionar->text() == cancelar) {
    buscando_ = false;
    btseleccionar->setText(deseleccionar);
    unidad_de_directorio();
    return;
  }
  lstarchivos->set_pattern(txtarchivos->text());
  if (Option1->isChecked()) cambia_directorio(cmbunidad->drive());
  const QString inicio = lstdirectorio->path();
  // Deletion later reaches each listed path again from this folder.
  raiz_busqueda_ = inicio;
  btseleccionar->setText(cancelar);
  permite_cambios(false);
  buscando_ = true;
  // The list and the counter grow as files are found; they show at the
  // next folder, where the walk lets the window's events through.
  BusquedaArchivos busqueda(txtarchivos->text(), [this] {
    // The walk stops once a cancel or a close request has cleared buscando_.
    QCoreApplication::processEvents();
    return buscando_;
  });
  busqueda.recorre(inicio, [this](const QString& ruta) {
    lstencuentrarchivo->addItem(ruta);
    lbcontador->setText(QString::number(lstencuentrarchivo->count()));
  });
  buscando_ = false;
  permite_cambios(true);
  lstarchivos->set_path(lstdirectorio->path());
  if (busqueda.lleno())
    platform_qt::message_box().show("Ha llenado el cuadro de lista. Abandonando la búsqueda...",
                                    platform_qt::estilo::aceptar, titulo_aplicacion);
  if (lstencuentrarchivo->count() == 0) {
    avisa("No se ha encontrado ningún archivo", platform_qt::estilo::informacion);
    btseleccionar->setText(seleccionar);
  } else {
    // Files found before a cancel stay listed; the caption follows the count, not the cancel.
    btseleccionar->setText(deseleccionar);
  }
  btseleccionar->setFocus();
  // A close requested during the walk was refused by closeEvent; it is carried out now that
  // buscando_ is false.
  if (cierre_pendiente_) close();
}

void frmpurgue::selecciona_directorio_actual() {
  lbcontador->setText("0");
  lstencuentrarchivo->clear();
  // One click clears and the next one gathers: the lists are emptied first, then the caption
  // decides whether to refill them.
  if (btseleccionar->text() == deseleccionar) {
    btseleccionar->setText(seleccionar);
    return;
  }
  if (lstarchivos->count() == 0) {
    avisa("No hay archivos para seleccionar", platform_qt::estilo::informacion);
    return;
  }
  // Reading the folder again only when it changed keeps the highlight.
  if (lstarchivos->path() != lstdirectorio->path()) lstarchivos->set_path(lstdirectorio->path());
  if (lstarchivos->pattern() != txtarchivos->text()) lstarchivos->set_pattern(txtarchivos->text());
  const QDir carpeta(lstdirectorio->path());
  raiz_busqueda_ = lstdirectorio->path();
  QStringList resaltados, todos;
  for (int i = 0; i < lstarchivos->count(); ++i) {
    const QListWidgetItem* archivo = lstarchivos->item(i);
    todos << carpeta.filePath(archivo->text());
    if (archivo->isSelected()) resaltados << todos.back();
  }
  // Highlighted files win, and with none highlighted every listed file is taken; for example, 5
  // listed with 2 highlighted gives 2.
  const QStringList& elegidos = resaltados.isEmpty() ? todos : resaltados;
  lstencuentrarchivo->addItems(elegidos);
  lbcontador->setText(" " + QString::number(elegidos.size()));
  if (!elegidos.isEmpty()) btseleccionar->setText(deseleccionar);
}

void frmpurgue::btEliminar_Click() { elimina_archivos(); }

void frmpurgue::elimina_archivos() {
  const int listados = lstencuentrarchivo->count();
  if (listados == 0) {
    avisa("No has seleccionado ningún archivo", platform_qt::estilo::informacion);
    return;
  }
  if (avisa("Estás seguro que deseas eliminar los archivos seleccionados", platform_qt::estilo::aviso) !=
      platform_qt::respuesta::si)
    return;
  QStringList rutas;
  for (int i = 0; i < listados; ++i) rutas << lstencuentrarchivo->item(i)->text();
  // Each path is handed over with raiz_busqueda_, from which the deletion reaches it again;
  // entries that were not deleted come back only as a count.
  const int quedan = elimina_archivos_listados(raiz_busqueda_, rutas);
  // The list is cleared whatever the outcome, so undeleted files must be gathered again before
  // retrying.
  lstencuentrarchivo->clear();
  lstarchivos->refresh();
  lbcontador->setText("0");
  btseleccionar->setText(seleccionar);
  if (quedan > 0)
    avisa("No se han podido eliminar " + QString::number(quedan) + " de los archivos seleccionados",
          platform_qt::estilo::informacion);
}

void frmpurgue::btsalir_Click() { close(); }

void frmpurgue::closeEvent(QCloseEvent* event) {
  // During a walk the close is refused and remembered, and busqueda_recursiva closes the window
  // once the walk returns.
  if (buscando_) {
    buscando_ = false;
    cierre_pendiente_ = true;
    event->ignore();
    return;
  }
  Form::closeEvent(event);
}

}  // namespace brelto
