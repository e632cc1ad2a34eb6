#include "generator/editor/pages/nucleos/tabla_periodica.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

#include "generator/shared_state/nombres_controles.h"
#include "generator/editor/pages/nucleos/elementos.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"

using platform_qt::to_pixels;

namespace {

constexpr int margen = 60;        // twips around the buttons
constexpr int hueco_f = 120;      // twips between the long table and the f-rows
constexpr int ocultar_ms = 5000;  // the information window's life after a hover
const QColor amarillo_claro(255, 255, 192);

int pixeles_de_fila(int fila) {
  const int lado = to_pixels(TablaPeriodica::lado_boton);
  return to_pixels(margen) + (fila - 1) * lado + (fila > 7 ? to_pixels(hueco_f) : 0);
}

int pixeles_de_columna(int columna) {
  return to_pixels(margen) + (columna - 1) * to_pixels(TablaPeriodica::lado_boton);
}

QFont letra_pequena(QFont letra) {
  letra.setPointSize(7);
  return letra;
}

}  // namespace

TablaPeriodica::Lugar TablaPeriodica::lugar(int z) {
  struct Tramo {
    int primero;
    int ultimo;
    Lugar inicio;
  };
  static constexpr Tramo tramos[] = {
      {1, 1, {1, 1}},     {2, 2, {1, 18}},   {3, 4, {2, 1}},    {5, 10, {2, 13}},  {11, 12, {3, 1}},
      {13, 18, {3, 13}},  {19, 36, {4, 1}},  {37, 54, {5, 1}},  {55, 57, {6, 1}},  {58, 71, {8, 1}},
      {72, 86, {6, 4}},   {87, 89, {7, 1}},  {90, 103, {9, 1}},
  };
  for (const Tramo& tramo : tramos)
    if (z >= tramo.primero && z <= tramo.ultimo) return {tramo.inicio.fila, tramo.inicio.columna + z - tramo.primero};
  return {0, 0};
}

void TablaPeriodica::name_controls() {
  nombra({{lbventana, "lbventana"},
          {lbventnombre, "lbventnombre"},
          {lbventsimb, "lbventsimb"},
          {lbventcn, "lbventcn"},
          {lbventmatom, "lbventmatom"},
          {cmbotros, "cmbotros"}});
  nombra(lbatomos, "lbatomos", 1);
  Timer->setObjectName("Timer");
}

TablaPeriodica::TablaPeriodica(NucleosDefinidos& nucleos, QWidget* parent, QPoint arriba_izquierda)
    : QFrame(parent), nucleos_(nucleos) {
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Sunken);
  // Column 19 and row 10 start where the last column and the last f-row end.
  setGeometry(to_pixels(arriba_izquierda.x()), to_pixels(arriba_izquierda.y()),
              pixeles_de_columna(19) + to_pixels(margen), pixeles_de_fila(10) + to_pixels(margen));
  create_buttons();
  create_window();
  create_others();
  connect_atom_boxes();
  name_controls();
  platform_qt::on_pointer_move(this, [this] { frmtp_MouseMove(); });
}

void TablaPeriodica::create_buttons() {
  const int lado = to_pixels(lado_boton);
  for (int z = 1; z <= ultimo_elemento; ++z) {
    Elemento e;
    datos_elemento(static_cast<std::int16_t>(z), e);
    auto* boton = new QToolButton(this);
    boton->setText(e.simbolo);
    boton->setFont(letra_pequena(boton->font()));
    const Lugar donde = lugar(z);
    boton->setGeometry(pixeles_de_columna(donde.columna), pixeles_de_fila(donde.fila), lado, lado);
    platform_qt::on_pointer_enter(boton, [this, z] { lbatomos_MouseMove(z); });
    connect(boton, &QToolButton::clicked, this, [this, z] { lbatomos_Click(z); });
    lbatomos[static_cast<std::size_t>(z)] = boton;
  }
}

// Over the gap above the transition metals: columns 3 to 12, rows 1 to 3.
void TablaPeriodica::create_window() {
  const int lado = to_pixels(lado_boton);
  lbventana = new QFrame(this);
  lbventana->setFrameShape(QFrame::Box);
  lbventana->setGeometry(pixeles_de_columna(3) + 2, pixeles_de_fila(1), 10 * lado - 4, 3 * lado);
  QPalette colores = lbventana->palette();
  colores.setColor(QPalette::Window, amarillo_claro);
  lbventana->setPalette(colores);
  lbventana->setAutoFillBackground(true);
  auto etiqueta = [this, lado](const char* texto, int x, int linea, int ancho, Qt::Alignment alineacion) {
    auto* hecha = new QLabel(QString::fromUtf8(texto), lbventana);
    hecha->setFont(letra_pequena(hecha->font()));
    hecha->setAlignment(alineacion | Qt::AlignVCenter);
    hecha->setGeometry(x, 1 + linea * lado, ancho, lado - 1);
    return hecha;
  };
  const int ancho = lbventana->width();
  etiqueta("Nombre:", 4, 0, 44, Qt::AlignLeft);
  lbventnombre = etiqueta("", 48, 0, ancho - 48 - 26, Qt::AlignHCenter);
  lbventsimb = etiqueta("", ancho - 26, 0, 22, Qt::AlignRight);
  etiqueta("Carga Nuclear:", 4, 1, 80, Qt::AlignLeft);
  lbventcn = etiqueta("", 84, 1, ancho - 88, Qt::AlignLeft);
  etiqueta("Masa atómica:", 4, 2, 80, Qt::AlignLeft);
  lbventmatom = etiqueta("", 84, 2, ancho - 88, Qt::AlignLeft);
  lbventana->hide();
  Timer = new QTimer(this);
  Timer->setInterval(ocultar_ms);
  connect(Timer, &QTimer::timeout, this, &TablaPeriodica::Timer_Timer);
}

// At the right end of the lanthanides' row.
void TablaPeriodica::create_others() {
  const int lado = to_pixels(lado_boton);
  cmbotros = new QComboBox(this);
  cmbotros->setFont(letra_pequena(cmbotros->font()));
  cmbotros->addItems({"Ficticio", "Carga"});
  cmbotros->setPlaceholderText("Otros tipos");
  // Narrow margins, so that the placeholder fits the four columns left free.
  cmbotros->setStyleSheet("QComboBox { padding-left: 2px; }");
  cmbotros->setCurrentIndex(-1);
  const int izquierda = pixeles_de_columna(15) + 2;
  constexpr int a_la_derecha = 3;
  cmbotros->setGeometry(izquierda, pixeles_de_fila(8) - 2, width() - izquierda - a_la_derecha, lado + 4);
  // The table widens when the placeholder needs more than those columns: to
  // the left, for its right edge to stay inside the page.
  platform_qt::grow_to_text(*cmbotros);
  const int falta = cmbotros->geometry().right() + 1 + a_la_derecha - width();
  if (falta > 0) setGeometry(x() - falta, y(), width() + falta, height());
  connect(cmbotros, &QComboBox::activated, this, &TablaPeriodica::cmbotros_Click);
  platform_qt::on_lost_focus(cmbotros, [this] { cmbotros_LostFocus(); });
}

void TablaPeriodica::muestra_ventana(const Elemento& e) {
  lbventnombre->setText(e.nombre);
  lbventsimb->setText(e.simbolo);
  lbventcn->setText(texto_carga(e));
  lbventmatom->setText(texto_masa(e));
}

void TablaPeriodica::limpia_ventana() {
  for (QLabel* valor : {lbventnombre, lbventsimb, lbventcn, lbventmatom}) valor->clear();
}

// Each hover starts the five seconds again.
void TablaPeriodica::lbatomos_MouseMove(int Index) {
  Elemento e;
  datos_elemento(static_cast<std::int16_t>(Index), e);
  muestra_ventana(e);
  lbventana->show();
  lbventana->raise();
  Timer->start();
}

// The timer runs on and switches itself off when it fires.
void TablaPeriodica::frmtp_MouseMove() { lbventana->hide(); }

void TablaPeriodica::Timer_Timer() {
  lbventana->hide();
  Timer->stop();
}
