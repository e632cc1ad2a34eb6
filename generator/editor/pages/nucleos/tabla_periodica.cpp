/*
 * Builds the periodic-table frame and ties it to the nuclei's atom tabs. The constructor lays out
 * one button per element, the hover window with its hide timer and the combo of non-element kinds,
 * then hooks the charge and mass boxes of tabs 1..5 through NucleosDefinidos. Clicks, combo
 * choices and charge edits all write the same four things of tab k: name box, mass box, the label
 * beside the charge, and the tab title. Every edit ends in marca_modificado, which sets the shared
 * mdkalp flag before emitting caso_modificado.
 */
#include "generator/editor/pages/nucleos/tabla_periodica.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "generator/platform_qt/numbers_in_text.h"
#include "generator/editor/pages/nucleos/elementos.h"
#include "generator/editor/pages/nucleos/identidad_nucleo.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/shared_state/nombres_controles.h"

namespace brelto {

using platform_qt::to_pixels;

namespace {

constexpr int margen = 60;        // twips around the buttons
constexpr int hueco_f = 120;      // twips between the long table and the f-rows
constexpr int ocultar_ms = 5000;  // the information window's life after a hover
const QColor amarillo_claro(255, 255, 192);

// Rows 8 and 9 are pushed down by hueco_f so that the f-rows stand apart from the long table. For
// example, row 8 starts at margen + 7 button sides + hueco_f, all converted to pixels.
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

// Finds where element z sits by looking it up in runs of consecutive atomic numbers, each run laid
// left to right from its first place.
TablaPeriodica::Lugar TablaPeriodica::lugar(int z) {
  struct Tramo {
    int primero;
    int ultimo;
    Lugar inicio;
  };
  // For example, z = 26 falls in the run 19..36 starting at {4, 1}, which gives row 4, column 1 +
  // 26 - 19 = 8. z = 72 lands at row 6, column 4, right after the gap left for the f-block.
  static constexpr Tramo tramos[] = {
      {1, 1, {1, 1}},    {2, 2, {1, 18}},  {3, 4, {2, 1}},    {5, 10, {2, 13}}, {11, 12, {3, 1}},
      {13, 18, {3, 13}}, {19, 36, {4, 1}}, {37, 54, {5, 1}},  {55, 57, {6, 1}}, {58, 71, {8, 1}},
      {72, 86, {6, 4}},  {87, 89, {7, 1}}, {90, 103, {9, 1}},
  };
  for (const Tramo& tramo : tramos)
    if (z >= tramo.primero && z <= tramo.ultimo) return {tramo.inicio.fila, tramo.inicio.columna + z - tramo.primero};
  // Atomic numbers outside 1..103, 0 included, have no place.
  return {0, 0};
}

void TablaPeriodica::name_controls() {
  nombra({{lbventana, "lbventana"},
          {lbventnombre, "lbventnombre"},
          {lbventsimb, "lbventsimb"},
          {lbventcn, "lbventcn"},
          {lbventmatom, "lbventmatom"},
          {cmbotros, "cmbotros"}});
  // Names the buttons from index 1, matching lbatomos, whose slot 0 stays null.
  nombra(lbatomos, "lbatomos", 1);
  Timer->setObjectName("Timer");
}

// Sized so that the frame ends one margen past column 18 and past f-row 9. create_others may still
// widen it, so the layout calls must come before that check.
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
  // Each button captures its own z. Hover and click therefore pass the element's atomic number,
  // not a position in the grid.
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
    // Indexed by atomic number, so lbatomos[z] is element z and index 0 is never filled.
    lbatomos[static_cast<std::size_t>(z)] = boton;
  }
}

// Over the gap above the transition metals: columns 3 to 12, rows 1 to 3.
void TablaPeriodica::create_window() {
  const int lado = to_pixels(lado_boton);
  lbventana = new QFrame(this);
  lbventana->setFrameShape(QFrame::Box);
  // Inset by 2 pixels on each side of the ten columns, so the window's border does not cover the
  // neighbouring buttons.
  lbventana->setGeometry(pixeles_de_columna(3) + 2, pixeles_de_fila(1), 10 * lado - 4, 3 * lado);
  QPalette colores = lbventana->palette();
  colores.setColor(QPalette::Window, amarillo_claro);
  lbventana->setPalette(colores);
  lbventana->setAutoFillBackground(true);
  // Row linea of the window is one button side high. The value labels take whatever width the
  // fixed captions leave.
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
  // Only lbatomos_MouseMove starts it, and Timer_Timer stops it.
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
  // No item chosen, so the placeholder shows until the user picks a kind.
  cmbotros->setCurrentIndex(-1);
  const int izquierda = pixeles_de_columna(15) + 2;
  constexpr int a_la_derecha = 3;
  cmbotros->setGeometry(izquierda, pixeles_de_fila(8) - 2, width() - izquierda - a_la_derecha, lado + 4);
  // The table widens when the placeholder needs more than those columns: to
  // the left, for its right edge to stay inside the page.
  platform_qt::grow_to_text(*cmbotros);
  // For example, if the grown combo's right edge plus its 3-pixel gap reaches 12 pixels past the
  // frame's width, the frame moves 12 pixels left and grows 12 wider.
  const int falta = cmbotros->geometry().right() + 1 + a_la_derecha - width();
  if (falta > 0) setGeometry(x() - falta, y(), width() + falta, height());
  // activated fires even when the user picks the item already shown. Choosing the same kind twice
  // still applies it.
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
  // Leaves the window's visibility alone and only blanks its four values.
  for (QLabel* valor : {lbventnombre, lbventsimb, lbventcn, lbventmatom}) valor->clear();
}

// Each hover starts the five seconds again.
void TablaPeriodica::lbatomos_MouseMove(int Index) {
  Elemento e;
  datos_elemento(static_cast<std::int16_t>(Index), e);
  muestra_ventana(e);
  lbventana->show();
  lbventana->raise();
  // start() on a running timer restarts its full interval.
  Timer->start();
}

// The timer runs on and switches itself off when it fires.
void TablaPeriodica::frmtp_MouseMove() { lbventana->hide(); }

void TablaPeriodica::Timer_Timer() {
  lbventana->hide();
  // The timer repeats by default, so it is stopped after the first timeout.
  Timer->stop();
}

// What the periodic table does to the nuclei: an element clicked, a kind
// chosen in the combo, and the charge and mass boxes of the atom tabs.
//
// A charge the user types into a nucleus that is no point charge is an
// atomic number. A charge set by code (a data file read back) decides the
// nucleus's kind from its text, since the kind is not saved: a whole number
// 0..103 is that element and keeps its text ("007", "1.0"); any other text is
// a point charge and is kept as it was (0.5, -1, 200).

namespace {

const QString marca_carga = "Carga";
const QString rotulo_elemento = "Carga nuclear:";
const QString rotulo_carga = "Carga puntual:";

enum Otros { ficticio = 0, carga = 1 };

// True for the empty string. Textcnuclear_Change handles empty text before calling this.
bool solo_cifras(const QString& texto) {
  for (const QChar caracter : texto)
    if (caracter < '0' || caracter > '9') return false;
  return true;
}

}  // namespace

void TablaPeriodica::connect_atom_boxes() {
  // Tabs 1..5, each capturing its k, so every handler knows which nucleus's boxes fired it.
  for (int k = 1; k <= 5; ++k) {
    const IdentidadNucleo& atomo = nucleos_.identidad(k);
    platform_qt::on_change(atomo.Textcnuclear, [this, k](bool tecleado) { Textcnuclear_Change(k, tecleado); });
    platform_qt::on_key_press(atomo.Textcnuclear, [this, k](std::int16_t& tecla) { Textcnuclear_KeyPress(k, tecla); });
    connect(atomo.Textmatomica, &QLineEdit::textChanged, this, [this, k] { Textmatomica_Change(k); });
    platform_qt::on_key_press(atomo.Textmatomica, [this, k](std::int16_t& tecla) { Textmatomica_KeyPress(k, tecla); });
  }
}

// The shared modified flag is set before the signal, so any receiver already sees it set.
void TablaPeriodica::marca_modificado() {
  mdkalp.modificado = true;
  emit caso_modificado();
}

int TablaPeriodica::pestana_elegida() const { return nucleos_.pestana_elegida(); }

void TablaPeriodica::titulo_pestana(int k, const QString& titulo) { nucleos_.pon_titulo(k, titulo); }

void TablaPeriodica::lbatomos_Click(int Index) {
  const int k = pestana_elegida();
  // A pestana_elegida of 0 means no atom tab is selected. The message shows, yet elemento_pulsado
  // and the modified mark still follow.
  if (k == 0) {
    muestra_mensaje("Elegir primero una carpeta con los datos del átomo", platform_qt::estilo::informacion);
  } else {
    // The button's own element, however it was pressed.
    Elemento e;
    datos_elemento(static_cast<std::int16_t>(Index), e);
    const IdentidadNucleo& atomo = nucleos_.identidad(k);
    atomo.Textnombre->setText(e.nombre);
    atomo.Textmatomica->setEnabled(true);
    atomo.Textmatomica->setText(texto_masa(e));
    atomo.Textcnuclear->setEnabled(true);
    // The charge is written last, after name and mass. Being a change made by code,
    // Textcnuclear_Change then reads this text back and rewrites the same element's fields.
    atomo.Textcnuclear->setText(texto_carga(e));
    titulo_pestana(k, e.nombre);
    atomo.Label5->setText(rotulo_elemento);
  }
  emit elemento_pulsado();
  marca_modificado();
}

// The occupations are left as they were.
void TablaPeriodica::cmbotros_Click(int elegido) {
  const int k = pestana_elegida();
  if (k == 0) {
    muestra_mensaje("Elegir primero una carpeta con los datos del átomo", platform_qt::estilo::informacion);
  } else if (elegido == ficticio || elegido == carga) {
    const IdentidadNucleo& atomo = nucleos_.identidad(k);
    // The charge first: its change sets the kind the rest then adjusts.
    atomo.Textcnuclear->setText(elegido == ficticio ? "0" : "");
    atomo.Textcnuclear->setEnabled(elegido == carga);
    atomo.Textmatomica->setEnabled(false);
    atomo.Textmatomica->clear();
    const QString nombre = elegido == ficticio ? "Ficticio" : marca_carga;
    atomo.Textnombre->setText(nombre);
    titulo_pestana(k, nombre);
    atomo.Label5->setText(elegido == ficticio ? rotulo_elemento : rotulo_carga);
  }
  marca_modificado();
}

// Puts the placeholder back once the combo loses focus, so the last kind is not left showing.
void TablaPeriodica::cmbotros_LostFocus() { cmbotros->setCurrentIndex(-1); }

void TablaPeriodica::Textcnuclear_Change(int k, bool tecleado) {
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  const QString texto = atomo.Textcnuclear->text();
  // A point charge being typed keeps any text. Its kind does not change as its digits are entered.
  if (tecleado && atomo.Textnombre->text() == marca_carga) return;
  if (texto.isEmpty()) return sin_carga(k);
  if (tecleado) {
    // Digits only; a number of any length beyond 103 is no element.
    const auto atomico = platform_qt::whole_integer<std::int16_t>(texto);
    // Rejects signs, points and spaces. Too many digits for an int16 also fail the parse and end
    // in fuera_de_tabla.
    if (solo_cifras(texto) && atomico && *atomico <= ultimo_elemento) return da_elemento(k, *atomico, true);
    return fuera_de_tabla(k);
  }
  // From code, "1.0" parses as 1 and becomes hydrogen while keeping its text. "0.5", "-1" and
  // "200" fail the whole-number or range checks and become point charges.
  const auto valor = platform_qt::whole_number(texto);
  if (valor && *valor == std::floor(*valor) && *valor >= 0 && *valor <= ultimo_elemento)
    return da_elemento(k, static_cast<std::int16_t>(*valor), false);
  carga_puntual(k);
}

void TablaPeriodica::da_elemento(int k, std::int16_t atomico, bool reescribe_carga) {
  Elemento e;
  datos_elemento(atomico, e);
  muestra_ventana(e);
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  // Writing the charge from here calls Textcnuclear_Change again as a code change. That second
  // pass finds a whole number in range and calls da_elemento with false, so the loop stops there.
  if (reescribe_carga) atomo.Textcnuclear->setText(texto_carga(e));  // "007" becomes "7"
  atomo.Textnombre->setText(e.nombre);
  atomo.Textmatomica->setText(texto_masa(e));
  atomo.Textmatomica->setEnabled(true);
  atomo.Textcnuclear->setEnabled(true);
  atomo.Label5->setText(rotulo_elemento);
  titulo_pestana(k, e.nombre);
}

void TablaPeriodica::sin_carga(int k) {
  limpia_ventana();
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  atomo.Textnombre->clear();
  atomo.Textmatomica->clear();
  atomo.Textmatomica->setEnabled(true);
  atomo.Textcnuclear->setEnabled(true);
  atomo.Label5->setText(rotulo_elemento);
  // The title goes back to its default form, for example "Átomo 3".
  titulo_pestana(k, QString("Átomo %1").arg(k));
}

void TablaPeriodica::carga_puntual(int k) {
  limpia_ventana();
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  // Writing marca_carga into the name box is what makes later typing in this tab skip the element
  // lookup.
  atomo.Textnombre->setText(marca_carga);
  atomo.Textmatomica->clear();
  atomo.Textmatomica->setEnabled(false);
  atomo.Textcnuclear->setEnabled(true);
  atomo.Label5->setText(rotulo_carga);
  titulo_pestana(k, marca_carga);
}

void TablaPeriodica::fuera_de_tabla(int k) {
  limpia_ventana();
  titulo_pestana(k, QString("Átomo %1").arg(k));
  // The message shows before the boxes are cleared, so the out-of-range text is still visible
  // while it is open.
  muestra_mensaje("Sólo existen 103 elementos", platform_qt::estilo::informacion);
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  atomo.Textcnuclear->clear();
  atomo.Textnombre->clear();
  atomo.Textmatomica->clear();
}

void TablaPeriodica::Textcnuclear_KeyPress(int k, std::int16_t& tecla) {
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  // The key filter follows the kind stored in the name box. A point charge gets the decimal filter
  // with 10; every other kind gets the integer filter.
  if (atomo.Textnombre->text() == marca_carga)
    validanumfloat(10, tecla, atomo.Textcnuclear->text());
  else
    validanumint(tecla);
  marca_modificado();
}

// Only marks the data set modified. The mass text is never read here.
void TablaPeriodica::Textmatomica_Change(int) { marca_modificado(); }

void TablaPeriodica::Textmatomica_KeyPress(int k, std::int16_t& tecla) {
  // Any key press marks the data set modified, whatever the filter does with the key.
  validanumfloat(17, tecla, nucleos_.identidad(k).Textmatomica->text());
  marca_modificado();
}

}  // namespace brelto
