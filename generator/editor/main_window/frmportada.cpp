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

#include "generator/editor/main_window/carpetas.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/editor/main_window/iconos_barra.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/month_button.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/spanish.h"
#include "generator/platform_qt/twips.h"

using platform_qt::rect_in_twips;
using platform_qt::to_pixels;
using platform_qt::to_twips;

namespace {

struct BotonBarra {
  const char* clave;  // "" for a separator
  const char* ayuda;
  void (*accion)(frmportada&);
};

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

const QStringList calculadoras = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"};
const QStringList editores = {"mousepad", "gedit", "gnome-text-editor", "kate", "kwrite", "pluma", "xed",
                              "leafpad", "featherpad", "xedit"};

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
int ancho_extra(const frmportada& portada) { return portada.funciones->ancho_extra(); }
int ancho_pixeles(const frmportada& portada) { return to_pixels(frmportada::ancho_twips) + ancho_extra(portada); }

}  // namespace

frmportada::frmportada(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      fondo(new QWidget(this)) {
  setWindowTitle("Generador de datos");
  setCentralWidget(fondo);
  create_menus();
  SSFrame1 = new QFrame(fondo);
  SSFrame1->setFrameShape(QFrame::HLine);
  SSFrame1->setFrameShadow(QFrame::Sunken);
  imgfondo = new QLabel(fondo);
  imgfondo->setScaledContents(true);
  imgfondo->setPixmap(dibujo_de_fondo());
  create_toolbar();
  create_pages();
  create_calendar();
  Toolbar->resize(ancho_pixeles(*this), Toolbar->height());
  setFixedSize(ancho_pixeles(*this), to_pixels(alto_twips));
  platform_qt::centre_on_screen(*this);
  Form_Load();
}

frmportada::~frmportada() = default;

void frmportada::create_menus() {
  auto entrada = [this](QMenu* menu, const char* titulo, void (frmportada::*accion)()) {
    QAction* hecha = menu->addAction(QString::fromUtf8(titulo));
    connect(hecha, &QAction::triggered, this, accion);
    return hecha;
  };
  QMenu* archivos = menuBar()->addMenu("&Archivos");
  nuevoarchivo = entrada(archivos, "&Nuevo archivo datos", &frmportada::nuevoarchivo_Click);
  abrefich = entrada(archivos, "&Abrir archivo datos...", &frmportada::abrefich_Click);
  archivos->addSeparator();
  guardafich = entrada(archivos, "&Guardar archivo datos", &frmportada::guardafich_Click);
  archivos->addSeparator();
  ejecutar = entrada(archivos, "&Ejecutar archivo", &frmportada::btejecutar_Click);
  varios = entrada(archivos, "E&jecutar varios archivos", &frmportada::varios_Click);
  archivos->addSeparator();
  salir = entrada(archivos, "&Salir", &frmportada::salir_Click);
  salir->setShortcut(QKeySequence("Ctrl+S"));

  QMenu* ver = menuBar()->addMenu("&Ver");
  barra = entrada(ver, "Mostrar barra de botones", &frmportada::barra_Click);
  barra->setCheckable(true);
  barra->setChecked(true);

  QMenu* herramientas = menuBar()->addMenu("&Herramientas");
  calculadora = entrada(herramientas, "&Calculadora", &frmportada::calculadora_Click);
  unit = entrada(herramientas, "&Unidades atómicas y constantes físicas", &frmportada::unit_Click);
  editor = entrada(herramientas, "&Editor de texto", &frmportada::editor_Click);
  calendar = entrada(herramientas, "Ca&lendario", &frmportada::calendar_Click);
  calendar->setCheckable(true);
  apaga = entrada(herramientas, "&Apagar ordenador", &frmportada::apaga_Click);
  purgue = entrada(herramientas, "&Purgue", &frmportada::purgue_Click);

  QMenu* ayuda = menuBar()->addMenu("Ay&uda...");
  ayudadebrelto = entrada(ayuda, "&Ayuda de Brelto", &frmportada::ayudadebrelto_Click);
  acercadebrelto = entrada(ayuda, "A&cerca de Brelto", &frmportada::acercadebrelto_Click);
}

void frmportada::create_toolbar() {
  Toolbar = new QToolBar(fondo);
  Toolbar->setMovable(false);
  Toolbar->setFloatable(false);
  Toolbar->setIconSize(QSize(16, 16));
  Toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (std::size_t i = 0; i < botones_.size(); ++i) {
    const BotonBarra& definido = botones_barra[i];
    QAction* boton = definido.accion ? Toolbar->addAction(icono_barra(definido.clave), QString())
                                     : Toolbar->addSeparator();
    boton->setData(QString(definido.clave));
    boton->setToolTip(QString::fromUtf8(definido.ayuda));
    botones_[i] = boton;
  }
  connect(Toolbar, &QToolBar::actionTriggered, this, &frmportada::Toolbar_ButtonClick);
  Toolbar->setGeometry(0, 0, to_pixels(ancho_twips), Toolbar->sizeHint().height());
}

QString frmportada::metodo_elegido() const {
  return pagina_general == nullptr ? QString() : pagina_general->metodo_elegido();
}

void frmportada::create_pages() {
  SSTab1 = new QTabWidget(fondo);
  pagina_nucleos = new QWidget;
  pagina_funciones = new QWidget;
  funciones = new PaginaFunciones(*this, pagina_funciones, this);
  nucleos = new PaginaNucleos(*this, pagina_nucleos);
  pagina_general = new PaginaGeneral(*this, nullptr);
  // Each page reads the others only through what it needs of them.
  MarcoOcupaciones& ocupaciones = pagina_general->ocupaciones();
  funciones->enlaza(*nucleos, ocupaciones);
  nucleos->enlaza(*funciones);
  pagina_general->enlaza(*nucleos, *funciones);
  textfichdat = &pagina_general->caja_nombre();
  btejecutar = &pagina_general->boton_ejecutar();
  connect(btejecutar, &QPushButton::clicked, this, &frmportada::btejecutar_Click);
  frmtp = new TablaPeriodica(*this, *nucleos, ocupaciones, pagina_nucleos, {4590, 2460});
  // A new data set's empty charge box, also one that was empty already.
  connect(nucleos, &PaginaNucleos::carga_borrada, frmtp, &TablaPeriodica::sin_carga);
  connect(textfichdat, &QLineEdit::textChanged, this, &frmportada::textfichdat_Change);
  platform_qt::on_key_press(textfichdat, [this](std::int16_t& tecla) { textfichdat_KeyPress(tecla); });
  // The clips sit in the free corners of the first two pages.
  Animation1 = new platform_qt::Animation(pagina_general);
  Animation1->setGeometry(rect_in_twips(4800, 5040, 390, 390));
  Animation2 = new platform_qt::Animation(pagina_nucleos);
  Animation2->setGeometry(rect_in_twips(3420, 2760, 855, 855));
  pagina_general->make_room_for_boxes();
  SSTab1->addTab(pagina_general, "General");
  SSTab1->addTab(pagina_nucleos, "Núcleos");
  SSTab1->addTab(pagina_funciones, "Funciones de Base");
  SSTab1->hide();
}

// A month view as the desktop's: Spanish names, no week numbers. Only the
// calendar speaks Spanish through its locale: numbers elsewhere keep ".".
void frmportada::create_calendar() {
  calendario = new QCalendarWidget(fondo);
  calendario->setLocale(platform_qt::spanish());
  calendario->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  platform_qt::fit_month_button(*calendario);
  calendario->hide();
}

int frmportada::alto_barra_twips() const { return to_twips(Toolbar->height()); }

void frmportada::Form_Load() {
  const int barra_twips = alto_barra_twips();
  const int alto_fondo_twips = to_twips(to_pixels(alto_twips) - menuBar()->sizeHint().height());
  imgfondo->setGeometry(
      rect_in_twips(0, barra_twips, ancho_twips, alto_fondo_twips - barra_twips).adjusted(0, 0, ancho_extra(*this), 0));
  SSFrame1->setGeometry(0, 0, ancho_pixeles(*this), 2);
  SSFrame1->lower();
  sstab1_top_twips_ = barra_twips + 60;
  SSTab1->setGeometry(rect_in_twips(60, sstab1_top_twips_, ancho_twips - 120, alto_fondo_twips - sstab1_top_twips_ - 60)
                          .adjusted(0, 0, ancho_extra(*this), 0));
  // As large as its twips give, or as Qt's month view needs to show every
  // day and weekday whole.
  const QRect calendario_twips = rect_in_twips(120, barra_twips + 120, 2625, 2370);
  calendario->setGeometry(
      {calendario_twips.topLeft(), calendario_twips.size().expandedTo(calendario->minimumSizeHint())});

  const Carpetas carpetas = prepara_carpetas(QDir::currentPath(), QCoreApplication::applicationDirPath());
  mdkalp.dir_programa = carpetas.programa;
  mdkalp.dir_datos = carpetas.datos;
  mdkalp.dir_result = carpetas.result;
  mdkalp.dir_help = carpetas.help;

  for (int posicion : {3, 4, 11, 12}) boton(posicion)->setEnabled(false);
  guardafich->setEnabled(false);
  ejecutar->setEnabled(false);
  mdkalp.apagar_al_terminar = false;
  mdkalp.color_normal = 0;
  mdkalp.color_resalte = 12582912;
}

void frmportada::cambia_titulo() {
  mdkalp.titulo_documento = textfichdat->text().isEmpty() ? QString("(Sin Título)") : textfichdat->text();
  setWindowTitle(mdkalp.nombre_programa + "-" + mdkalp.titulo_documento + (mdkalp.modificado ? "*" : ""));
  guardafich->setEnabled(mdkalp.modificado);
  boton(3)->setEnabled(mdkalp.modificado);
  if (!mdkalp.modificado) return;
  for (QAction* retirada : {boton(4), boton(11), boton(12), ejecutar}) retirada->setEnabled(false);
  btejecutar->setEnabled(false);
}

void frmportada::validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena) {
  if (!filtra_decimal(nmax, tecla, cadena)) return;
  mdkalp.modificado = true;
  cambia_titulo();
}

void frmportada::Toolbar_ButtonClick(QAction* pulsado) {
  const QString clave = pulsado->data().toString();
  for (const BotonBarra& definido : botones_barra)
    if (definido.accion && clave == definido.clave) return definido.accion(*this);
}

void frmportada::barra_Click() {
  const int paso = alto_barra_twips() - 70;
  // The toolbar's own state leads: a checkable entry has already flipped its
  // tick when its handler runs.
  const bool mostrar = Toolbar->isHidden();
  barra->setChecked(mostrar);
  Toolbar->setVisible(mostrar);
  sstab1_top_twips_ += mostrar ? paso : -paso;
  alto_actual_twips_ += mostrar ? paso : -paso;
  const int arriba_fondo = mostrar ? alto_barra_twips() : 0;
  setFixedSize(ancho_pixeles(*this), to_pixels(alto_actual_twips_));
  const int alto_fondo = to_twips(fondo->height());
  SSTab1->move(SSTab1->x(), to_pixels(sstab1_top_twips_));
  imgfondo->setGeometry(
      rect_in_twips(0, arriba_fondo, ancho_twips, alto_fondo - arriba_fondo).adjusted(0, 0, ancho_extra(*this), 0));
}

void frmportada::inicia_programa(const QStringList& candidatos, const QString& aviso) {
  platform_qt::Launcher& lanzador = platform_qt::launcher();
  const QString programa = lanzador.find_program(candidatos);
  if (programa.isEmpty() || !lanzador.start(programa, {})) muestra_mensaje(aviso, platform_qt::estilo::informacion);
}

void frmportada::calculadora_Click() { inicia_programa(calculadoras, "No se ha encontrado ninguna calculadora"); }

void frmportada::editor_Click() { inicia_programa(editores, "No se ha encontrado ningún editor de textos"); }

void frmportada::calendar_Click() {
  if (!calendario->isHidden()) {
    calendario->hide();
    calendar->setChecked(false);
    return;
  }
  calendario->show();
  calendario->raise();
  calendar->setChecked(true);
  calendario->setGridVisible(true);
  calendario->setSelectedDate(QDate::currentDate());
}

void frmportada::ayudadebrelto_Click() {
  if (!platform_qt::launcher().open(mdkalp.dir_help + "tiv-pxr.htm"))
    muestra_mensaje("Para ver la ayuda del programa debes instalar un buscador como el Explorer o Netscape",
                    platform_qt::estilo::informacion);
}

// The data set's other commands come with their editors.
void frmportada::btrada1_Click(std::int16_t Index) { funciones->btrada1_Click(Index); }

