/*
 * Builds the data generator's main window and routes its commands. The constructor creates, in
 * order, the menus, the background, the toolbar, the three editing tabs, the calendar and the
 * parts that carry out commands, then fixes the window size and runs Form_Load for geometry,
 * folders and the starting enable states. Toolbar buttons and menu entries lead to the same
 * handlers; the toolbar finds its handler through the key stored on each action. Save, run and
 * view are switched together by cambia_titulo, permite_ejecutar and nuevo_caso, following the
 * modified flag kept in the shared mdkalp state.
 */
#include "generator/editor/main_window/frmportada.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "generator/editor/files/guardado.h"
#include "generator/editor/files/nuevo_archivo.h"
#include "generator/editor/files/validacion.h"
#include "generator/shared_state/carpetas.h"
#include "generator/engine_run/ejecucion_caso.h"
#include "generator/engine_run/motor.h"
#include "generator/editor/main_window/iconos_barra.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/editor/main_window/salida.h"
#include "generator/editor/main_window/ventanas_herramientas.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "generator/editor/viewer/visor_archivos.h"
#include "generator/platform_qt/animation.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/month_button.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/spanish.h"
#include "generator/platform_qt/twips.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/shared_state/resalte.h"

namespace brelto {

using platform_qt::rect_in_twips;
using platform_qt::to_pixels;
using platform_qt::to_twips;

namespace {

// One toolbar button: the key that picks its icon and that Toolbar_ButtonClick matches, its
// tooltip, and its handler; a null handler marks a separator.
struct BotonBarra {
  const char* clave;  // "" for a separator
  // Tooltip text, held as UTF-8 bytes and converted with fromUtf8 because several carry accented
  // letters.
  const char* ayuda;
  // A plain function pointer: the capture-free lambdas below convert to it, and each one calls the
  // matching frmportada command.
  void (*accion)(frmportada&);
};

// Listed in toolbar order, so position p (1-based, separators counted) is boton_barra(p): 3 is
// save, 4 run, 11 the data-file view, 12 the result view, 14 the shut-down toggle. The size must
// match botones_, which create_toolbar fills index by index.
const BotonBarra botones_barra[20] = {
    {"nuevo", "Nuevo archivo", [](frmportada& f) { f.nuevoarchivo_Click(); }},
    {"abrir", "Abrir archivo", [](frmportada& f) { f.abrefich_Click(); }},
    {"guardar", "Guardar archivo", [](frmportada& f) { f.guardafich_Click(); }},
    {"ejecutar", "Ejecuta el programa", [](frmportada& f) { f.btejecutar_Click(); }},
    {"", "", nullptr},
    {"calculadora", "Calculadora", [](frmportada& f) { f.calculadora_Click(); }},
    {"unit", "Tablas de constantes y unidades atómicas", [](frmportada& f) { f.unit_Click(); }},
    {"calendar", "Calendario", [](frmportada& f) { f.calendar_Click(); }},
    {"purgue", "Elimina archivos de datos y resultados", [](frmportada& f) { f.purgue_Click(); }},
    {"", "", nullptr},
    {"editor", "Archivo de datos", [](frmportada& f) { f.ver_archivo(0); }},
    {"editor1", "Archivo de Resultado", [](frmportada& f) { f.ver_archivo(1); }},
    {"", "", nullptr},
    {"apaga", "Apaga el ordenador al terminar (Desactivado)", [](frmportada& f) { f.apaga_Click(); }},
    {"varios", "Ejecuta varios archivos a la vez", [](frmportada& f) { f.varios_Click(); }},
    {"scan", "Scan", [](frmportada& f) { f.muestra_scan(); }},
    {"", "", nullptr},
    {"help", "Ayuda", [](frmportada& f) { f.ayudadebrelto_Click(); }},
    {"acercade", "Acerca de ...", [](frmportada& f) { f.acercadebrelto_Click(); }},
    {"salir", "Salir", [](frmportada& f) { f.confirma_salida(); }},
};

// Used by textfichdat_Change: a 19-character name gets itself as tooltip, one of 18 or fewer gets
// none.
constexpr int largo_sin_ayuda = 18;  // a longer name shows itself as tooltip

// Candidates handed to the launcher's find_program by calculadora_Click; when none is found or it
// fails to start, the user gets a notice instead.
const QStringList calculadoras = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
// Text editors tried the same way by editor_Click.
const QStringList editores = {"mousepad", "gedit", "gnome-text-editor", "kate",       "kwrite",
                              "pluma",    "xed",   "leafpad",           "featherpad", "xedit"};

// A 64 by 64 diagonal gradient from light to darker blue-grey; imgfondo_ scales its contents, so
// this small image stretches over the whole area behind the tabs.
QPixmap dibujo_de_fondo() {
  QPixmap imagen(64, 64);
  QPainter pintor(&imagen);
  QLinearGradient degradado(0, 0, 64, 64);
  degradado.setColorAt(0, QColor(225, 232, 245));
  degradado.setColorAt(1, QColor(160, 178, 210));
  pintor.fillRect(imagen.rect(), degradado);
  return imagen;
}

// The design width, wider by what the basis-function rows need to show
// their longest numbers whole.
int ancho_pixeles(const PaginaFunciones& funciones) {
  return to_pixels(frmportada::ancho_twips) + funciones.ancho_extra();
}

}  // namespace

// Only title, system menu, minimize and close are requested, so there is no maximize button to
// fight the fixed size set below. Order matters: the pages exist before the parts that hold them,
// and funciones_ before the window is sized, because its extra width enters ancho_pixeles.
frmportada::frmportada(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fondo_(new QWidget(this)) {
  setWindowTitle("Generador de datos");
  // fondo_ parents the controls built below, so they sit under the menu bar.
  setCentralWidget(fondo_);
  create_menus();
  SSFrame1_ = new QFrame(fondo_);
  // A sunken horizontal line along the top of the client area; Form_Load gives it its geometry and
  // sends it behind the others.
  SSFrame1_->setFrameShape(QFrame::HLine);
  SSFrame1_->setFrameShadow(QFrame::Sunken);
  imgfondo_ = new QLabel(fondo_);
  imgfondo_->setObjectName("imgfondo");
  imgfondo_->setScaledContents(true);
  imgfondo_->setPixmap(dibujo_de_fondo());
  create_toolbar();
  create_pages();
  create_calendar();
  create_parts();
  // Widened now that funciones_ exists, so the toolbar spans the extra width the basis-function
  // rows need; create_toolbar could only use the design width.
  Toolbar_->resize(ancho_pixeles(*funciones_), Toolbar_->height());
  // Width from the design plus that extra, height from alto_twips; barra_Click changes the height
  // when the toolbar is hidden or shown.
  setFixedSize(ancho_pixeles(*funciones_), to_pixels(alto_twips));
  platform_qt::centre_on_screen(*this);
  // Last, because it reads the toolbar height and the functions page's extra width laid out above.
  Form_Load();
}

frmportada::~frmportada() = default;

void frmportada::create_menus() {
  // Each entry is found by the name of its command.
  auto entrada = [this](QMenu* menu, const char* nombre, const char* titulo, void (frmportada::*accion)()) {
    QAction* hecha = menu->addAction(QString::fromUtf8(titulo));
    hecha->setObjectName(nombre);
    connect(hecha, &QAction::triggered, this, accion);
    return hecha;
  };
  QMenu* archivos = menuBar()->addMenu("&Archivos");
  entrada(archivos, "nuevoarchivo", "&Nuevo archivo datos", &frmportada::nuevoarchivo_Click);
  entrada(archivos, "abrefich", "&Abrir archivo datos...", &frmportada::abrefich_Click);
  archivos->addSeparator();
  // Kept because save is switched on and off as the data set changes (cambia_titulo, nuevo_caso,
  // abrefich_Click).
  guardafich_ = entrada(archivos, "guardafich", "&Guardar archivo datos", &frmportada::guardafich_Click);
  archivos->addSeparator();
  // Kept for the same reason: the run entry is turned off by cambia_titulo and nuevo_caso and back
  // on by permite_ejecutar.
  ejecutar_ = entrada(archivos, "ejecutar", "&Ejecutar archivo", &frmportada::btejecutar_Click);
  entrada(archivos, "varios", "E&jecutar varios archivos", &frmportada::varios_Click);
  archivos->addSeparator();
  QAction* salir = entrada(archivos, "salir", "&Salir", &frmportada::salir_Click);
  salir->setShortcut(QKeySequence("Ctrl+S"));

  QMenu* ver = menuBar()->addMenu("&Ver");
  // Checkable and ticked at start because the toolbar starts shown; barra_Click resets the tick
  // from the toolbar's visibility.
  barra_ = entrada(ver, "barra", "Mostrar barra de botones", &frmportada::barra_Click);
  barra_->setCheckable(true);
  barra_->setChecked(true);

  QMenu* herramientas = menuBar()->addMenu("&Herramientas");
  entrada(herramientas, "calculadora", "&Calculadora", &frmportada::calculadora_Click);
  entrada(herramientas, "unit", "&Unidades atómicas y constantes físicas", &frmportada::unit_Click);
  entrada(herramientas, "editor", "&Editor de texto", &frmportada::editor_Click);
  // Checkable; calendar_Click sets the tick from whether the calendar is showing, so the toolbar
  // button and the menu stay in step.
  calendar_ = entrada(herramientas, "calendar", "Ca&lendario", &frmportada::calendar_Click);
  calendar_->setCheckable(true);
  entrada(herramientas, "apaga", "&Apagar ordenador", &frmportada::apaga_Click);
  entrada(herramientas, "purgue", "&Purgue", &frmportada::purgue_Click);

  QMenu* ayuda = menuBar()->addMenu("Ay&uda...");
  entrada(ayuda, "ayudadebrelto", "&Ayuda de Brelto", &frmportada::ayudadebrelto_Click);
  entrada(ayuda, "acercadebrelto", "A&cerca de Brelto", &frmportada::acercadebrelto_Click);
}

void frmportada::create_toolbar() {
  Toolbar_ = new QToolBar(fondo_);
  Toolbar_->setObjectName("Toolbar");
  Toolbar_->setMovable(false);
  Toolbar_->setFloatable(false);
  Toolbar_->setIconSize(QSize(16, 16));
  Toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // One action per table row; separators get an action too, from addSeparator, so indices in
  // botones_ line up with boton_barra's 1-based numbering.
  for (std::size_t i = 0; i < botones_.size(); ++i) {
    const BotonBarra& definido = botones_barra[i];
    QAction* boton =
        definido.accion ? Toolbar_->addAction(icono_barra(definido.clave), QString()) : Toolbar_->addSeparator();
    // The key is the only link back to the handler: Toolbar_ButtonClick looks it up in
    // botones_barra. Separators get an empty key.
    boton->setData(QString(definido.clave));
    boton->setToolTip(QString::fromUtf8(definido.ayuda));
    botones_[i] = boton;
  }
  // A single slot serves the whole bar; the handler is chosen by the triggered action's data, not
  // by the action itself.
  connect(Toolbar_, &QToolBar::actionTriggered, this, &frmportada::Toolbar_ButtonClick);
  // Design width only; the constructor widens it once funciones_ knows its extra width.
  Toolbar_->setGeometry(0, 0, to_pixels(ancho_twips), Toolbar_->sizeHint().height());
}

void frmportada::create_pages() {
  SSTab1_ = new QTabWidget(fondo_);
  SSTab1_->setObjectName("SSTab1");
  // Plain containers shown by the tabs: this one holds the nuclei page and the periodic table, the
  // next one the basis-function page.
  pagina_nucleos_ = new QWidget;
  pagina_funciones_ = new QWidget;
  // Made without a parent; addTab below reparents it into the tab widget.
  pagina_general_ = new PaginaGeneral(nullptr);
  // The functions page asks for the method chosen on the General page each time it needs it,
  // through this lambda holding a reference to that page, so the General page must outlive the
  // functions page.
  funciones_ =
      new PaginaFunciones([&general = *pagina_general_] { return general.metodo_elegido(); }, pagina_funciones_, this);
  nucleos_ = new PaginaNucleos(pagina_nucleos_);
  pagina_general_->setObjectName("pagina_general");
  funciones_->setObjectName("funciones");
  nucleos_->setObjectName("nucleos");
  // Each page reads the pages below it (general, functions, nuclei) only
  // through what it needs of them; what a lower page's edit asks of an upper
  // one it tells by a signal, answered where it is emitted.
  MarcoOcupaciones& ocupaciones = pagina_general_->ocupaciones();
  // Linked before any signal can fire: the functions page reads the nuclei page, and the General
  // page reads both.
  funciones_->enlaza(*nucleos_);
  pagina_general_->enlaza(*nucleos_, *funciones_);
  // Direct connections: the functions page and the occupations frame react inside the emit, before
  // the emitting page carries on.
  connect(nucleos_, &PaginaNucleos::numero_de_nucleos_valido, funciones_, &PaginaFunciones::habilita_sbfb,
          Qt::DirectConnection);
  connect(nucleos_, &PaginaNucleos::numero_de_nucleos_editado, funciones_,
          &PaginaFunciones::refresca_habilitado_recorte, Qt::DirectConnection);
  connect(nucleos_, &PaginaNucleos::origen_cambiado, funciones_, &PaginaFunciones::sigue_nucleo, Qt::DirectConnection);
  connect(funciones_, &PaginaFunciones::fila_anadida_o_quitada, &ocupaciones, &MarcoOcupaciones::redimensiona_noc,
          Qt::DirectConnection);
  connect(funciones_, &PaginaFunciones::flecha_pulsada, &ocupaciones, &MarcoOcupaciones::cuenta_fb_pulsada,
          Qt::DirectConnection);
  // Both controls belong to the General page; the window keeps pointers so it can switch the run
  // button and follow the name box.
  textfichdat_ = &pagina_general_->caja_nombre();
  btejecutar_ = &pagina_general_->boton_ejecutar();
  connect(btejecutar_, &QPushButton::clicked, this, &frmportada::btejecutar_Click);
  // Placed on the nuclei container at 4590, 2460 twips; a click on an element reaches the
  // occupations frame's btautonoc_Click.
  frmtp_ = new TablaPeriodica(*nucleos_, pagina_nucleos_, {4590, 2460});
  frmtp_->setObjectName("frmtp");
  connect(frmtp_, &TablaPeriodica::elemento_pulsado, &ocupaciones, &MarcoOcupaciones::btautonoc_Click,
          Qt::DirectConnection);
  // Every edit of the data set shows in the caption and the commands.
  connect(pagina_general_, &PaginaGeneral::caso_modificado, this, &frmportada::cambia_titulo);
  connect(nucleos_, &PaginaNucleos::caso_modificado, this, &frmportada::cambia_titulo);
  connect(funciones_, &PaginaFunciones::caso_modificado, this, &frmportada::cambia_titulo);
  connect(frmtp_, &TablaPeriodica::caso_modificado, this, &frmportada::cambia_titulo);
  // Reading a result file needs the file chooser and message boxes, so the frame only asks, and
  // btleeres_Click does the work.
  connect(&ocupaciones, &MarcoOcupaciones::leeres_pedido, this, &frmportada::btleeres_Click);
  // A new data set's empty charge box, also one that was empty already.
  connect(nucleos_, &PaginaNucleos::carga_borrada, frmtp_, &TablaPeriodica::sin_carga);
  // Any change of the name, typed or set by code, runs textfichdat_Change and so marks the data
  // set modified.
  connect(textfichdat_, &QLineEdit::textChanged, this, &frmportada::textfichdat_Change);
  // A key press in the name box marks the set modified at once, even one that leaves the text as
  // it was; the key code passes through unchanged.
  platform_qt::on_key_press(textfichdat_, [](std::int16_t&) { mdkalp.modificado = true; });
  // The clips sit in the free corners of the first two pages.
  Animation1_ = new platform_qt::Animation(pagina_general_);
  Animation1_->setObjectName("Animation1");
  // A 390-twip square here and an 855-twip square on the nuclei page.
  Animation1_->setGeometry(rect_in_twips(4800, 5040, 390, 390));
  Animation2_ = new platform_qt::Animation(pagina_nucleos_);
  Animation2_->setObjectName("Animation2");
  Animation2_->setGeometry(rect_in_twips(3420, 2760, 855, 855));
  pagina_general_->make_room_for_boxes();
  SSTab1_->addTab(pagina_general_, "General");
  SSTab1_->addTab(pagina_nucleos_, "Núcleos");
  SSTab1_->addTab(pagina_funciones_, "Funciones de Base");
  // The tabs stay hidden until nuevo_caso shows them for a new or opened data set.
  SSTab1_->hide();
}

// A month view as the desktop's: Spanish names, no week numbers. Only the
// calendar speaks Spanish through its locale: numbers elsewhere keep ".".
void frmportada::create_calendar() {
  calendario_ = new QCalendarWidget(fondo_);
  calendario_->setObjectName("calendario");
  calendario_->setLocale(platform_qt::spanish());
  calendario_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  platform_qt::fit_month_button(*calendario_);
  // Hidden until calendar_Click toggles it.
  calendario_->hide();
}

// The parts that carry out the commands, each knowing only what it acts on.
void frmportada::create_parts() {
  // While the engine runs, button 12 (the result view) is off; it returns when the run ends.
  ejecucion_ = std::make_unique<EjecucionCaso>(*this);
  connect(ejecucion_.get(), &EjecucionCaso::empieza, this, [this] { boton_barra(12)->setEnabled(false); });
  connect(ejecucion_.get(), &EjecucionCaso::terminada, this, [this] { boton_barra(12)->setEnabled(true); });
  // Button 14 shows the shut-down choice in its icon and tooltip.
  connect(ejecucion_.get(), &EjecucionCaso::apagado_elegido, this, [this](bool activado) {
    boton_barra(14)->setIcon(icono_barra(activado ? "apaga_activado" : "apaga"));
    boton_barra(14)->setToolTip(activado ? "Apaga el ordenador al terminar (Activado)"
                                         : "Apaga el ordenador al terminar (Desactivado)");
  });
  visor_ = std::make_unique<VisorArchivos>(*this);
  // Saving gets the two pages it writes and validar_archivo as a callback, which checks the form
  // and copies it into caso.
  guardado_ = std::make_unique<GuardadoCaso>(*pagina_general_, *funciones_, [this] { return validar_archivo(); });
  // After a save the caption and save command are refreshed, and run and the data view come back.
  connect(guardado_.get(), &GuardadoCaso::guardado, this, [this] {
    cambia_titulo();
    permite_ejecutar();
  });
  // Made after guardado_, which it is given.
  salida_ = std::make_unique<Salida>(*this, *guardado_);
  // Order matters: this bundle takes references to visor_, guardado_ and salida_ made above, to
  // the data-file view button (11), and a callback that refreshes the caption.
  portada_herramientas_ = std::make_unique<PortadaHerramientas>(
      PortadaHerramientas::Partes{*visor_, *guardado_, *this, *nucleos_, *funciones_, *textfichdat_, *boton_barra(11),
                                  *salida_, [this] { cambia_titulo(); }});
  // Last, because it takes portada_herramientas_ in two roles along with the engine from
  // motor_del_generador.
  herramientas_ = std::make_unique<VentanasHerramientas>(*this, motor_del_generador(), *portada_herramientas_,
                                                         *portada_herramientas_);
}

// The toolbar height in pixels, converted to twips; used for layout offsets and by barra_Click.
int frmportada::alto_barra_twips() const { return to_twips(Toolbar_->height()); }

void frmportada::Form_Load() {
  const int barra_twips = alto_barra_twips();
  // Client height: the fixed window height less the menu bar, back in twips.
  const int alto_fondo_twips = to_twips(to_pixels(alto_twips) - menuBar()->sizeHint().height());
  // The background runs from below the toolbar to the bottom, widened by the same extra as the
  // window.
  imgfondo_->setGeometry(rect_in_twips(0, barra_twips, ancho_twips, alto_fondo_twips - barra_twips)
                             .adjusted(0, 0, funciones_->ancho_extra(), 0));
  SSFrame1_->setGeometry(0, 0, ancho_pixeles(*funciones_), 2);
  SSFrame1_->lower();
  // The tabs start 60 twips below the toolbar; barra_Click shifts this value when the toolbar
  // hides or shows.
  sstab1_top_twips_ = barra_twips + 60;
  // A 60-twip margin all round: left at 60, width 9510 - 120 = 9390 twips plus the extra, bottom
  // 60 twips above the client edge.
  SSTab1_->setGeometry(
      rect_in_twips(60, sstab1_top_twips_, ancho_twips - 120, alto_fondo_twips - sstab1_top_twips_ - 60)
          .adjusted(0, 0, funciones_->ancho_extra(), 0));
  // As large as its twips give, or as Qt's month view needs to show every
  // day and weekday whole.
  const QRect calendario_twips = rect_in_twips(120, barra_twips + 120, 2625, 2370);
  calendario_->setGeometry(
      {calendario_twips.topLeft(), calendario_twips.size().expandedTo(calendario_->minimumSizeHint())});

  // Folders come from the working directory and the executable's folder; the rest of the program
  // reads them from mdkalp (help files, the data and result choosers).
  const Carpetas carpetas = prepara_carpetas(QDir::currentPath(), QCoreApplication::applicationDirPath());
  mdkalp.dir_programa = carpetas.programa;
  mdkalp.dir_datos = carpetas.datos;
  mdkalp.dir_result = carpetas.result;
  mdkalp.dir_help = carpetas.help;

  // Nothing to save, run or view before a data set exists: save (3), run (4), data view (11) and
  // result view (12).
  for (int posicion : {3, 4, 11, 12}) boton_barra(posicion)->setEnabled(false);
  guardafich_->setEnabled(false);
  ejecutar_->setEnabled(false);
  // Shut-down off, and the default colours for normal and highlighted text.
  mdkalp.apagar_al_terminar = false;
  mdkalp.color_normal = 0;
  mdkalp.color_resalte = azul_resalte;
}

void frmportada::cambia_titulo() {
  // An empty name box shows as "(Sin Título)"; a trailing star marks unsaved edits.
  mdkalp.titulo_documento = textfichdat_->text().isEmpty() ? QString("(Sin Título)") : textfichdat_->text();
  setWindowTitle(mdkalp.nombre_programa + "-" + mdkalp.titulo_documento + (mdkalp.modificado ? "*" : ""));
  // Save follows the modified flag both ways, but run and the views are only turned off here,
  // never on: an edited set must be saved before it runs, and permite_ejecutar brings them back.
  guardafich_->setEnabled(mdkalp.modificado);
  boton_barra(3)->setEnabled(mdkalp.modificado);
  if (!mdkalp.modificado) return;
  for (QAction* retirada : {boton_barra(4), boton_barra(11), boton_barra(12), ejecutar_}) retirada->setEnabled(false);
  btejecutar_->setEnabled(false);
}

void frmportada::permite_ejecutar() {
  // Run in the menu and the toolbar (4), the data view (11) and the General page's run button; the
  // result view (12) is left as it was.
  for (QAction* devuelta : {ejecutar_, boton_barra(11), boton_barra(4)}) devuelta->setEnabled(true);
  btejecutar_->setEnabled(true);
}

void frmportada::Toolbar_ButtonClick(QAction* pulsado) {
  // Matches the clicked action's key to its table row; rows without a handler are skipped, so a
  // separator's empty key never matches.
  const QString clave = pulsado->data().toString();
  for (const BotonBarra& definido : botones_barra)
    if (definido.accion && clave == definido.clave) return definido.accion(*this);
}

void frmportada::barra_Click() {
  // The step is the toolbar height less 70 twips: a 420-twip bar moves the tabs and the window
  // height by 350.
  const int paso = alto_barra_twips() - 70;
  // The toolbar's own state leads: a checkable entry has already flipped its
  // tick when its handler runs.
  const bool mostrar = Toolbar_->isHidden();
  barra_->setChecked(mostrar);
  Toolbar_->setVisible(mostrar);
  sstab1_top_twips_ += mostrar ? paso : -paso;
  alto_actual_twips_ += mostrar ? paso : -paso;
  // The background starts below the toolbar when it is shown and at the top when it is hidden.
  const int arriba_fondo = mostrar ? alto_barra_twips() : 0;
  setFixedSize(ancho_pixeles(*funciones_), to_pixels(alto_actual_twips_));
  const int alto_fondo = to_twips(fondo_->height());
  SSTab1_->move(SSTab1_->x(), to_pixels(sstab1_top_twips_));
  imgfondo_->setGeometry(rect_in_twips(0, arriba_fondo, ancho_twips, alto_fondo - arriba_fondo)
                             .adjusted(0, 0, funciones_->ancho_extra(), 0));
}

void frmportada::inicia_programa(const QStringList& candidatos, const QString& aviso) {
  platform_qt::Launcher& lanzador = platform_qt::launcher();
  const QString programa = lanzador.find_program(candidatos);
  // A notice when no candidate is found or the one found fails to start.
  if (programa.isEmpty() || !lanzador.start(programa, {})) muestra_mensaje(aviso, platform_qt::estilo::informacion);
}

void frmportada::calculadora_Click() { inicia_programa(calculadoras, "No se ha encontrado ninguna calculadora"); }

void frmportada::editor_Click() { inicia_programa(editores, "No se ha encontrado ningún editor de textos"); }

void frmportada::calendar_Click() {
  // Toggles: a shown calendar hides; a hidden one opens on today's date, in front of the other
  // controls and with grid lines.
  if (!calendario_->isHidden()) {
    calendario_->hide();
    calendar_->setChecked(false);
    return;
  }
  calendario_->show();
  calendario_->raise();
  calendar_->setChecked(true);
  calendario_->setGridVisible(true);
  calendario_->setSelectedDate(QDate::currentDate());
}

void frmportada::ayudadebrelto_Click() {
  // Opens the help page from the help folder with the system's handler; the notice appears only
  // when that open fails.
  if (!platform_qt::launcher().open(mdkalp.dir_help + "tiv-pxr.htm"))
    muestra_mensaje("Para ver la ayuda del programa debes instalar un buscador como el Explorer o Netscape",
                    platform_qt::estilo::informacion);
}

void frmportada::unit_Click() { herramientas_->muestra_convert(); }
void frmportada::purgue_Click() { herramientas_->muestra_purgue(); }
void frmportada::varios_Click() { herramientas_->muestra_varias(); }
void frmportada::acercadebrelto_Click() { herramientas_->muestra_about(); }
void frmportada::muestra_scan() { herramientas_->muestra_scan(); }

void frmportada::btejecutar_Click() { ejecucion_->ejecuta(); }
void frmportada::apaga_Click() { ejecucion_->elige_apagado(); }

void frmportada::escribir_archivo_pantalla(const QString& archivo) { visor_->muestra(archivo); }
// cual 0 is the data file and 1 the result file, as the toolbar table passes them, together with
// what pide_una_integral reports on the General page.
void frmportada::ver_archivo(int cual) { visor_->ver_archivo(cual, pagina_general_->pide_una_integral()); }

PaginasCaso frmportada::paginas() const { return {*pagina_general_, *nucleos_, *funciones_}; }

// Checks the three pages and writes the form into the shared mdkalp.caso.
bool frmportada::validar_archivo() { return brelto::validar_archivo(paginas(), mdkalp.caso); }

void frmportada::nuevoarchivo_Click() {
  // Only when the leaving check lets the current data go.
  if (salida_->deja_datos_actuales()) nuevo_caso();
}

void frmportada::nuevo_caso() {
  // Defaults first, then the caption without a star, then the commands off until the new set is
  // saved.
  pon_valores_por_defecto(paginas());
  setWindowTitle(mdkalp.nombre_programa + "-" + mdkalp.titulo_documento);
  for (QAction* retirada : {guardafich_, boton_barra(3), ejecutar_, boton_barra(4), boton_barra(11), boton_barra(12)})
    retirada->setEnabled(false);
  btejecutar_->setEnabled(false);
  // The first new or opened data set reveals the tabs.
  SSTab1_->show();
  completa_caso_nuevo(paginas());
  // The clips are loaded from the help folder.
  Animation1_->open(mdkalp.dir_help + "logo256.avi");
  Animation1_->play();
  Animation2_->open(mdkalp.dir_help + "atom.avi");
  Animation2_->play();
}

// The name box keeps the integral-file name in step with it.
void frmportada::textfichdat_Change() {
  const QString nombre = textfichdat_->text();
  pagina_general_->nombre_cambiado(nombre);
  textfichdat_->setToolTip(nombre.size() > largo_sin_ayuda ? nombre : QString());
  // Any name change counts as an edit, including one made by code such as the setText in
  // lee_archivo.
  mdkalp.modificado = true;
  cambia_titulo();
}

void frmportada::guardafich_Click() { guardado_->guarda(); }

bool frmportada::confirma_salida() { return salida_->confirma_salida(); }
void frmportada::salir_Click() { confirma_salida(); }
// Closing the window goes through the same leaving check, which decides what happens to the event.
void frmportada::closeEvent(QCloseEvent* event) { salida_->al_cerrar(*event); }

}  // namespace brelto
