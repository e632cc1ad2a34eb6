/*
 * Builds the about box by placing each control at a fixed spot, then fills the texts and starts
 * the logo animation in Form_Load. The web-link label has no click signal, so the window filters
 * that label's mouse releases and opens the address through the launcher. The system-information
 * button looks for one of a fixed list of programs through the launcher and shows a message when
 * none starts. Enter, Return and Esc all go through cmdOK, which closes the window.
 */
#include "generator/tools/frmabout.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/twips.h"
#include "generator/tools/letra_pequena.h"
#include "generator/tools/titulo_aplicacion.h"

namespace brelto {

using platform_qt::rect_in_twips;

namespace {

// These are the candidate programs for StartSysInfo, all handed together to find_program.
const QStringList herramientas_sistema = {"hardinfo",          "hardinfo2", "kinfocenter", "gnome-system-monitor",
                                          "xfce4-taskmanager", "lxtask"};

// Every label word-wraps and is centred vertically, whatever horizontal alignment is asked for;
// padre is the label's Qt parent and so owns it.
QLabel* etiqueta(QWidget* padre, const QString& texto, QRect donde, Qt::Alignment alineacion = Qt::AlignLeft) {
  auto* hecha = new QLabel(texto, padre);
  hecha->setGeometry(donde);
  hecha->setAlignment(alineacion | Qt::AlignVCenter);
  hecha->setWordWrap(true);
  return hecha;
}

}  // namespace

const QString frmAbout::direccion_web = "https://brelto.example.org/";

frmAbout::frmAbout(QWidget* owner)
    : Form(owner, QString("Acerca de ") + titulo_aplicacion, 5160, 3555,
           Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  usa_letra_pequena(*this);
  Animation1 = new platform_qt::Animation(this);
  Animation1->setGeometry(rect_in_twips(240, 240, 855, 855));
  // This label is left empty here; Form_Load writes it, along with the credit labels below.
  lblTitle = etiqueta(this, "", rect_in_twips(1290, 180, 3600, 480), Qt::AlignHCenter);
  QFont grande("Rockwell Extra Bold", 18);
  grande.setBold(true);
  lblTitle->setFont(grande);
  lblVersion = etiqueta(this, "Versión: 1.0 para Windows 98 (Marzo 2000)", rect_in_twips(1200, 690, 3840, 285),
                        Qt::AlignHCenter);
  lblDescription = etiqueta(this, "Generador de datos para el programa de cálculos atómicos y molecualres KALP",
                            rect_in_twips(1200, 990, 3840, 510), Qt::AlignHCenter);
  // An etched line: white over grey, one pixel apart.
  const QColor colores[2] = {Qt::white, QColor(0x80, 0x80, 0x80)};
  for (int i = 0; i < 2; ++i) {
    Line1[i] = new QFrame(this);
    // The white frame (i == 0) spans 1575 to 1605 and the grey one (i == 1) spans 1560 to 1575, so
    // the grey sits directly on top of the white.
    Line1[i]->setGeometry(rect_in_twips(120, 1560 + (i == 0 ? 15 : 0), 4920, i == 0 ? 30 : 15));
    Line1[i]->setAutoFillBackground(true);
    QPalette paleta = Line1[i]->palette();
    paleta.setColor(QPalette::Window, colores[i]);
    Line1[i]->setPalette(paleta);
  }
  lblDisclaimer = etiqueta(this, "Realizado por:", rect_in_twips(240, 1680, 2000, 255));
  Label1 = etiqueta(this, "", rect_in_twips(360, 1935, 4680, 255));
  Label2 = etiqueta(this, "", rect_in_twips(360, 2190, 4680, 255));
  Label3 = etiqueta(this, "", rect_in_twips(360, 2445, 4680, 255));
  Label4 = etiqueta(this, "", rect_in_twips(240, 2730, 2700, 255), Qt::AlignHCenter);
  QFont subrayada = Label4->font();
  subrayada.setUnderline(true);
  Label4->setFont(subrayada);
  platform_qt::set_text_colour(*Label4, platform_qt::colour_of(0xFF0000));
  Label4->setCursor(Qt::PointingHandCursor);
  // The label becomes clickable through eventFilter, which watches its mouse releases, rather than
  // through a signal.
  Label4->installEventFilter(this);
  cmdSysInfo = new QPushButton("&Información...", this);
  cmdSysInfo->setGeometry(rect_in_twips(3120, 2670, 1920, 345));
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
  cmdOK = new QPushButton("Aceptar", this);
  cmdOK->setGeometry(rect_in_twips(3120, 3090, 1920, 345));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
  // Found by their names, as a user finds them on screen.
  for (auto [control, nombre] : {std::pair<QObject*, const char*>{Animation1, "Animation1"},
                                 {lblTitle, "lblTitle"},
                                 {lblVersion, "lblVersion"},
                                 {lblDisclaimer, "lblDisclaimer"},
                                 {Label4, "Label4"},
                                 {cmdSysInfo, "cmdSysInfo"},
                                 {cmdOK, "cmdOK"}})
    control->setObjectName(nombre);
  // Form_Load runs after every control exists, because it writes into them.
  Form_Load();
}

void frmAbout::Form_Load() {
  // The logo path is joined by plain concatenation; no separator is added here.
  Animation1->open(mdkalp.dir_help + "logo256.avi");
  Animation1->play();
  lblTitle->setText(titulo_aplicacion);
  Label1->setText("Grupo de Química Cuántica");
  Label2->setText("Departamento de Química Física");
  Label3->setText("Correo: brelto@example.org");
  Label4->setText(direccion_web);
}

void frmAbout::cmdOK_Click() { close(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::Label4_Click() { platform_qt::launcher().open_address(direccion_web); }

void frmAbout::StartSysInfo() {
  platform_qt::Launcher& lanzador = platform_qt::launcher();
  const QString herramienta = lanzador.find_program(herramientas_sistema);
  // Both a program found and a started process count as success; if either step fails, the message
  // box is shown instead.
  if (!herramienta.isEmpty() && lanzador.start(herramienta, {})) return;
  platform_qt::message_box().show("Esta información no está disponible en este momento", platform_qt::estilo::aceptar,
                                  titulo_aplicacion);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Going through cmdOK's click keeps these keys on the same path as the button.
    case Qt::Key_Escape: cmdOK->click(); return;
    default: Form::keyPressEvent(event);
  }
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
  // The release is not consumed here; Form::eventFilter still decides what is returned.
  if (watched == Label4 && event->type() == QEvent::MouseButtonRelease) Label4_Click();
  return Form::eventFilter(watched, event);
}

}  // namespace brelto
