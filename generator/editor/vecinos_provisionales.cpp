/*
 * Builds the atom tabs and the basis-function count, with its arrows, and stores each widget in
 * frmportada's fields. crea_pestanas_atomo adds a "General" tab that holds Textnnucleos, then five
 * atom tabs whose boxes fill atomos[1..5]. crea_cuenta_de_funciones makes textnfb and sbfb and
 * connects the arrows so that each press steps the count and informs the occupations frame.
 */
#include "generator/editor/vecinos_provisionales.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <algorithm>

#include "generator/editor/frmportada.h"
#include "generator/editor/lectura_numeros.h"
#include "generator/editor/marco_ocupaciones.h"
#include "generator/editor/pagina_general.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/twips.h"

using platform_qt::rect_in_twips;

namespace {

// Boxes sit in the right-hand column at a given height in twips; their labels come from etiqueta
// in the left-hand column at the same height.
QLineEdit* caja(QWidget* padre, int arriba, bool activa) {
  auto* hecha = new QLineEdit(padre);
  hecha->setGeometry(rect_in_twips(1680, arriba, 1500, 285));
  hecha->setAlignment(Qt::AlignRight);
  hecha->setEnabled(activa);
  return hecha;
}

QLabel* etiqueta(QWidget* padre, const char* texto, int arriba) {
  auto* hecha = new QLabel(QString::fromUtf8(texto), padre);
  hecha->setGeometry(rect_in_twips(120, arriba, 1500, 285));
  return hecha;
}

void crea_pestanas_atomo(frmportada& portada) {
  portada.sstab2 = new QTabWidget(portada.pagina_nucleos);
  portada.sstab2->setGeometry(rect_in_twips(4590, 60, 4710, 2340));
  auto* general = new QWidget;
  // Textnnucleos must already exist; this moves it into the General tab.
  portada.Textnnucleos->setParent(general);
  portada.sstab2->addTab(general, "General");
  for (int k = 1; k <= 5; ++k) {
    auto* pestana = new QWidget;
    etiqueta(pestana, "Nombre:", 120);
    etiqueta(pestana, "Masa atómica:", 480);
    // Atom k sits on tab k because General is tab 0, so atomos[0] is not filled here.
    CajasAtomo& atomo = portada.atomos[k];
    atomo.Label5 = etiqueta(pestana, "Carga nuclear:", 840);
    atomo.Textnombre = caja(pestana, 120, false);
    // Textnombre is created disabled, so the name is shown but cannot be typed; the mass is
    // limited to 10 characters.
    atomo.Textmatomica = caja(pestana, 480, true);
    atomo.Textmatomica->setMaxLength(10);
    atomo.Textcnuclear = caja(pestana, 840, true);
    portada.sstab2->addTab(pestana, QString("Átomo %1").arg(k));
  }
}

// The count steps within 1..100; the occupations follow every arrow.
void crea_cuenta_de_funciones(frmportada& portada) {
  // The count box is disabled and starts at "1", so it changes only through the arrows.
  portada.textnfb = new QLineEdit("1", portada.pagina_funciones);
  portada.textnfb->setGeometry(rect_in_twips(2400, 1200, 600, 285));
  portada.textnfb->setAlignment(Qt::AlignRight);
  portada.textnfb->setEnabled(false);
  portada.sbfb = new platform_qt::StepArrows(portada.pagina_funciones);
  portada.sbfb->setGeometry(rect_in_twips(3000, 1200, 240, 285));
  // The lambda keeps a reference to portada, so portada must outlive sbfb. At 100, pressing up
  // gives clamp(101) = 100 and reports false; at 1, pressing down stays at 1.
  auto paso = [&portada](int sentido) {
    // The value is truncated to int before stepping.
    const int antes = static_cast<int>(valor_inicial(portada.textnfb->text()));
    const int despues = std::clamp(antes + sentido, 1, 100);
    portada.textnfb->setText(QString::number(despues));
    // pagina_general and its frmnoc must be set before the first arrow press.
    portada.pagina_general->frmnoc->cuenta_fb_pulsada(despues != antes);
  };
  QObject::connect(portada.sbfb, &platform_qt::StepArrows::up, portada.sbfb, [paso] { paso(1); });
  QObject::connect(portada.sbfb, &platform_qt::StepArrows::down, portada.sbfb, [paso] { paso(-1); });
}

}  // namespace

void crea_vecinos_provisionales(frmportada& portada) {
  crea_pestanas_atomo(portada);
  crea_cuenta_de_funciones(portada);
}
