/*
 * Edits one basis-function row in a tool window that is built once and then reused. The
 * constructor lays out three frames: the radial part (keypad, display, presets and the n, a, b
 * fields), the angular part and the centre. It also adds the buttons and the copy/paste menu.
 * prepara_tipo must run before edita on each use after a close, because asegura_cargado runs only
 * from prepara_tipo, and refresca_centros enables centres only while cargado_ is set. edita loads
 * a row and remembers it in fb_actual. "Aceptar" packs the fields into an Aceptada, emits
 * funcion_aceptada and closes. cierra hides the window, clears cargado_ and resets the fields to
 * their design state.
 */
#include "generator/editor/pages/funciones/frmfbase.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "generator/editor/pages/funciones/codigo_angular.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/form.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;

namespace {

// Most characters n, a or b take at the keyboard. It also sets how wide those boxes grow, and the
// cap n goes back to when it is not integer.
constexpr int limite_campo = 9;
// Loaded into the combo by asegura_cargado; choosing one replaces the whole display with it.
const char* const presets[] = {"exp(-R)", "R*exp(-R)", "R^2*exp(-R)"};

// rotulo is the key's caption; anade is what a press appends to the display.
struct Tecla {
  const char* rotulo;
  const char* anade;
};

// Index i is key bt(i).
const Tecla teclas_fbase[34] = {{"0", "0"},       {"1", "1"},      {"2", "2"},      {"3", "3"},        {"4", "4"},
                                {"5", "5"},       {"6", "6"},      {"7", "7"},      {"8", "8"},        {"9", "9"},
                                {".", "."},       {"+", "+"},      {"-", "-"},      {"x", "*"},        {"÷", "/"},
                                {"sin", "sin("},  {"cos", "cos("}, {"tan", "tan("}, {"Asin", "asin("}, {"Acs", "acos("},
                                {"Atn", "atan("}, {"x ²", "^2"},   {"x^y", "^"},    {"1/x", "1/"},     {"√", "sqrt("},
                                {"log", "log("},  {"ln", "ln("},   {"10^x", "10^"}, {"e^x", "exp("},   {"±", ""},
                                {"(...", "("},    {"...)", ")"},   {"AC", ""},      {"R", "R"}};
// Index of "AC" in teclas_fbase; bt_Click clears the display for it instead of appending.
constexpr int tecla_ac = 32;

// The keypad's six lines as on screen.
const int lineas_teclado[6][7] = {{30, 31, 32, 15, 16, 17, -1}, {7, 8, 9, 13, 18, 19, 20},
                                  {4, 5, 6, 14, 21, 22, 23},    {1, 2, 3, 11, 24, 25, 26},
                                  {0, 10, 29, 12, 27, 28, -1},  {33, -1, -1, -1, -1, -1, -1}};

// Only the exact texts "" and "0" leave a field out, so "0.0" still counts.
bool cuenta(const QString& campo) { return !campo.isEmpty() && campo != "0"; }

}  // namespace

// Example: n "2", a "1.5", b "" gives "(R^2)" and "exp(-1.5*R)", joined as "(R^2)*exp(-1.5*R)".
// With a "1" and b "3" as well, the factor becomes "exp(-1*R-3*R^2)". With n "3" and neither a nor
// b, no branch sets exponente, and the result is just "(R^3)".
QString expresion_exponencial(const QString& n, const QString& a, const QString& b) {
  const QString potencia = cuenta(n) ? "(R^" + n + ")" : QString();
  QString exponente;
  if (cuenta(a) && cuenta(b))
    exponente = "exp(-" + a + "*R-" + b + "*R^2)";
  else if (cuenta(a))
    exponente = "exp(-" + a + "*R)";
  else if (cuenta(b) || !cuenta(n))
    exponente = "exp(-" + b + "*R^2)";
  if (potencia.isEmpty()) return exponente;
  return exponente.isEmpty() ? potencia : potencia + "*" + exponente;
}

// All geometry is given in twips and converted; the buttons' row at 6660 sits below the centre
// frame, which ends at 6600.
frmfbase::frmfbase(QWidget* owner) : QWidget(owner, platform_qt::Form::tool_window_flags) {
  setWindowTitle("Funciones de Base");
  setFixedSize(platform_qt::to_pixels(6360), platform_qt::to_pixels(7200));
  create_radial_frame();
  create_angular_frame();
  create_centre_frame();
  // Each button goes on the same row, 1200 twips wide, with its clicked signal tied to the given
  // member.
  auto boton = [this](const char* texto, int izquierda, void (frmfbase::*accion)()) {
    auto* hecho = new QPushButton(texto, this);
    hecho->setGeometry(rect_in_twips(izquierda, 6660, 1200, 420));
    connect(hecho, &QPushButton::clicked, this, accion);
    return hecho;
  };
  btproxima = boton("&Proxima", 1200, &frmfbase::btproxima_Click);
  btCancel = boton("&Cancelar", 2580, &frmfbase::btCancel_Click);
  btaceptar = boton("&Aceptar", 3960, &frmfbase::btaceptar_Click);
  // Popped up from the n, a and b boxes; aboutToShow runs edicion_Click so its items match the
  // field and clipboard of that moment.
  edicion = new QMenu("Edicion", this);
  ediccopiar = edicion->addAction("Copiar", this, &frmfbase::ediccopiar_Click);
  edicpegar = edicion->addAction("Pegar", this, &frmfbase::edicpegar_Click);
  connect(edicion, &QMenu::aboutToShow, this, &frmfbase::edicion_Click);
  // Runs after every control exists, since it names them all.
  name_controls();
  platform_qt::centre_on_screen(*this);
}

void frmfbase::name_controls() {
  nombra({{textpantalla, "textpantalla"},
          {btchain, "btchain"},
          {cmbfbase, "cmbfbase"},
          {btproxima, "btproxima"},
          {btCancel, "btCancel"},
          {btaceptar, "btaceptar"},
          {edicion, "edicion"}});
  // Menu actions are named directly, as they are not in the widget list given to nombra.
  ediccopiar->setObjectName("ediccopiar");
  edicpegar->setObjectName("edicpegar");
  nombra(bt, "bt");
  nombra(Lbfbexp, "Lbfbexp");
  nombra(lbn, "lbn");
  nombra(txtfbexp, "txtfbexp");
  nombra(optangular, "optangular");
  nombra(optcentro, "optcentro", 1);
}

void frmfbase::edita(std::int16_t fila, const Funcion& funcion, const QStringList& nucleos) {
  // The display follows n, a and b only when one of them changes.
  if (funcion.nab) textpantalla->clear();
  rellena(funcion);
  if (!funcion.nab) textpantalla->setCursorPosition(textpantalla->text().size());
  // Nuclei may have come or gone since the window was last loaded.
  nucleos_ = nucleos;
  // Reads nucleos_ as just set; while the window is not loaded, it leaves every centre disabled.
  refresca_centros();
  // A centre outside 1..5 checks nothing, so any option already checked stays as it was.
  if (funcion.centro >= 1 && funcion.centro <= 5) optcentro[funcion.centro]->setChecked(true);
  // Aceptar and Proxima both act on this row.
  fb_actual = fila;
  show();
  raise();
}

void frmfbase::rellena(const Funcion& funcion) {
  // Each setText that changes a field fires txtfbexp_Change, which rebuilds the display from the
  // three fields.
  if (funcion.nab)
    for (int i = 0; i < 3; ++i) txtfbexp[i]->setText((*funcion.nab)[i]);
  else
    textpantalla->setText(funcion.expresion);
  // funcion.angular indexes the 16 options, so it must be 0..15.
  optangular[funcion.angular]->setChecked(true);
}

void frmfbase::create_radial_frame() {
  auto* framefb = new platform_qt::CaptionFrame("Parte Radial", this);
  framefb->setGeometry(rect_in_twips(120, 60, 6120, 3900));
  auto* pantalla = new platform_qt::TextBox(framefb);
  pantalla->set_typing_limit(largo_pantalla);
  textpantalla = pantalla;
  textpantalla->setGeometry(rect_in_twips(120, 300, 5460, 345));
  btchain = new QToolButton(framefb);
  btchain->setText("=");
  btchain->setCheckable(true);
  btchain->setToolTip("Lee los valores de la función anterior si está activado");
  btchain->setGeometry(rect_in_twips(5700, 300, 300, 345));
  // encadenar outlives cierra; asegura_cargado sets the button back from it.
  connect(btchain, &QToolButton::toggled, this, [this](bool abajo) { encadenar = abajo; });
  for (int linea = 0; linea < 6; ++linea)
    for (int columna = 0; columna < 7; ++columna)
      if (const int i = lineas_teclado[linea][columna]; i >= 0) {
        bt[i] = new QPushButton(QString::fromUtf8(teclas_fbase[i].rotulo), framefb);
        bt[i]->setGeometry(rect_in_twips(120 + 840 * columna, 780 + 390 * linea, 780, 360));
        connect(bt[i], &QPushButton::clicked, this, [this, i] { bt_Click(i); });
      }
  cmbfbase = new QComboBox(framefb);
  cmbfbase->setGeometry(rect_in_twips(960, 2730, 2400, 360));
  // activated fires even when the same preset is chosen again, so the display can be reset to it.
  connect(cmbfbase, &QComboBox::activated, this, &frmfbase::cmbfbase_Click);
  Lbfbexp[0] = new QLabel("Datos de las funciones exponenciales:", framefb);
  Lbfbexp[0]->setGeometry(rect_in_twips(120, 3180, 3360, 285));
  platform_qt::grow_to_text(*Lbfbexp[0]);
  // The formula follows the caption, a gap after it.
  Lbfbexp[1] = new QLabel("R^n exp(- a R - b R^2)", framefb);
  Lbfbexp[1]->setGeometry(rect_in_twips(3540, 3180, 2460, 285));
  // If the caption grew wider than its design box, the formula is pushed right to keep a 60-twip
  // gap.
  Lbfbexp[1]->move(std::max(Lbfbexp[1]->x(), platform_qt::x_after(*Lbfbexp[0], 60)), Lbfbexp[1]->y());
  const char* nombres[] = {"n:", "a:", "b:"};
  for (int i = 0; i < 3; ++i) {
    lbn[i] = new QLabel(nombres[i], framefb);
    lbn[i]->setGeometry(rect_in_twips(120 + 2000 * i, 3540, 300, 285));
    txtfbexp[i] = new platform_qt::TextBox(framefb);
    txtfbexp[i]->setAlignment(Qt::AlignRight);
    txtfbexp[i]->setGeometry(rect_in_twips(420 + 2000 * i, 3510, 1300, 315));
    platform_qt::grow_to_characters(*txtfbexp[i], limite_campo);
    txtfbexp[i]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtfbexp[i], &QLineEdit::textChanged, this, [this, i] { txtfbexp_Change(i); });
    connect(txtfbexp[i], &QWidget::customContextMenuRequested, this, [this, i](QPoint donde) {
      // Copy and paste then act on the box that was right-clicked.
      campo_edicion = static_cast<std::int16_t>(i);
      // After the focus this press gave the box has selected its text, so
      // that the menu offers what the box shows.
      QTimer::singleShot(0, edicion,
                         [this, en_pantalla = txtfbexp[i]->mapToGlobal(donde)] { edicion->popup(en_pantalla); });
    });
    platform_qt::on_key_press(txtfbexp[i], [this, i](std::int16_t& tecla) { txtfbexp_KeyPress(i, tecla); });
    // Deferred to the event loop, so it runs after the focus change has been fully handled.
    platform_qt::on_got_focus(txtfbexp[i],
                              [caja = txtfbexp[i]] { QTimer::singleShot(0, caja, &QLineEdit::selectAll); });
  }
}

void frmfbase::create_angular_frame() {
  auto* framepa = new platform_qt::CaptionFrame("Parte Angular", this);
  framepa->setGeometry(rect_in_twips(120, 4020, 6120, 1500));
  // S, Px, Py, Pz / the five D / F 9 to 12 / F 13 to 15
  const int primera_de_linea[] = {0, 4, 9, 13, 16};
  // The lines hold 4, 5, 4 and 3 options. Example: the five D get 5880/5 = 1176 twips each, and
  // every other line gets 5880/4 = 1470.
  for (int linea = 0; linea < 4; ++linea) {
    const int en_linea = primera_de_linea[linea + 1] - primera_de_linea[linea];
    const int ancho = 5880 / std::max(en_linea, 4);
    for (int i = primera_de_linea[linea]; i < primera_de_linea[linea + 1]; ++i) {
      optangular[i] = new QRadioButton(partes_angulares[i], framepa);
      optangular[i]->setGeometry(
          rect_in_twips(120 + ancho * (i - primera_de_linea[linea]), 270 + 285 * linea, ancho, 270));
    }
  }
  // S, code 0, is the default and what cierra returns to.
  optangular[0]->setChecked(true);
}

void frmfbase::create_centre_frame() {
  auto* marco = new platform_qt::CaptionFrame("Centro de la Función de Base", this);
  // High enough for the third line, "Átomo 5", to stand clear of the border.
  marco->setGeometry(rect_in_twips(120, 5580, 6120, 1020));
  // Index 0 is a placeholder, so that k matches the nucleus number.
  const QPoint sitios[] = {{}, {120, 240}, {120, 510}, {3120, 240}, {3120, 510}, {1620, 690}};
  for (int k = 1; k <= 5; ++k) {
    optcentro[k] = new QRadioButton(marco);
    optcentro[k]->setGeometry(rect_in_twips(sitios[k].x(), sitios[k].y(), 2900, 270));
    // Qt will not uncheck an auto-exclusive button left alone in its group, so exclusivity is kept
    // by hand here. That lets every centre be unchecked, which means centre 0, none.
    optcentro[k]->setAutoExclusive(false);
    connect(optcentro[k], &QRadioButton::toggled, this, [this, k](bool elegido) {
      if (!elegido) return;
      for (int otro = 1; otro <= 5; ++otro)
        if (otro != k) optcentro[otro]->setChecked(false);
    });
  }
  // Not yet loaded here, so all five show "Átomo k" and are disabled.
  refresca_centros();
}

// Runs once per use after each close; cierra clears cargado_ so the next prepara_tipo loads again.
void frmfbase::asegura_cargado() {
  if (cargado_) return;
  cargado_ = true;
  btchain->setChecked(encadenar);
  cmbfbase->clear();
  for (const char* preset : presets) cmbfbase->addItem(preset);
  cmbfbase->setCurrentIndex(0);
  refresca_centros();
}

// Example: with three nuclei loaded, options 1 to 3 read "k. caption" and are enabled; 4 and 5
// read "Átomo 4" and "Átomo 5" and are disabled. nucleos_ is only indexed for enabled k, so k
// never passes its size.
void frmfbase::refresca_centros() {
  const int n = cargado_ ? static_cast<int>(nucleos_.size()) : 0;
  for (int k = 1; k <= 5; ++k) {
    const bool habilitado = k <= n;
    optcentro[k]->setEnabled(habilitado);
    optcentro[k]->setText(habilitado ? QString::number(k) + ". " + nucleos_[k - 1] : "Átomo " + QString::number(k));
    // A nucleus that is gone cannot stay chosen.
    if (!habilitado) optcentro[k]->setChecked(false);
  }
}

void frmfbase::prepara_tipo(bool exponencial, bool gss, const QStringList& nucleos) {
  // Set before asegura_cargado so a first load already sees these nuclei. On later calls the
  // centres are not refreshed until edita.
  nucleos_ = nucleos;
  asegura_cargado();
  for (QPushButton* tecla : bt) tecla->setEnabled(!exponencial);
  textpantalla->setEnabled(!exponencial);
  cmbfbase->setEnabled(!exponencial);
  for (QWidget* control :
       std::initializer_list<QWidget*>{Lbfbexp[0], Lbfbexp[1], lbn[0], lbn[1], txtfbexp[0], txtfbexp[1]})
    control->setEnabled(exponencial);
  // With the Gaussian method, b is disabled along with its label.
  lbn[2]->setEnabled(exponencial && !gss);
  txtfbexp[2]->setEnabled(exponencial && !gss);
}

void frmfbase::pon_n_entero(bool entero) { n_entero_ = entero; }

// The cursor goes to the end and focus to the display, so typing next appends.
void frmfbase::a_la_pantalla() {
  textpantalla->setCursorPosition(textpantalla->text().size());
  textpantalla->setFocus();
}

void frmfbase::bt_Click(int index) {
  if (index == tecla_ac) {
    textpantalla->clear();
  } else if (const QString texto = textpantalla->text() + teclas_fbase[index].anade; texto.size() <= largo_pantalla) {
    textpantalla->setText(texto);
  }
  a_la_pantalla();
}

void frmfbase::cmbfbase_Click() {
  textpantalla->setText(cmbfbase->currentText());
  a_la_pantalla();
}

void frmfbase::txtfbexp_Change(int) {
  // Any of the three fields rebuilds the whole display; the index is not needed.
  textpantalla->setText(expresion_exponencial(txtfbexp[0]->text(), txtfbexp[1]->text(), txtfbexp[2]->text()));
}

void frmfbase::txtfbexp_KeyPress(int index, std::int16_t& tecla) {
  // The one-character cap is set on every key into n, so a change of method takes effect on the
  // next key.
  if (index == 0 && n_entero_) {
    txtfbexp[0]->set_typing_limit(1);
    validanumint(tecla);
    return;
  }
  // n gets its 9 back here in case an earlier integer method had cut it to 1.
  txtfbexp[0]->set_typing_limit(limite_campo);
  // Only this path signals a modification; keys into an integer n never do.
  if (validanumfloat(limite_campo, tecla, txtfbexp[index]->text())) emit caso_modificado();
}

void frmfbase::edicion_Click() {
  // Copy needs a selection in the right-clicked box; paste needs text on the clipboard.
  ediccopiar->setEnabled(txtfbexp[campo_edicion]->hasSelectedText());
  edicpegar->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void frmfbase::ediccopiar_Click() { QApplication::clipboard()->setText(txtfbexp[campo_edicion]->selectedText()); }

// As the paste key does: the clipboard typed over the selection, each
// character through the box's key filter, so that a line break, which
// would split a line of the data file, never gets in.
void frmfbase::edicpegar_Click() {
  const QKeyCombination pegar = QKeySequence(QKeySequence::Paste)[0];
  QKeyEvent tecla(QEvent::KeyPress, pegar.key(), pegar.keyboardModifiers());
  QCoreApplication::sendEvent(txtfbexp[campo_edicion], &tecla);
}

void frmfbase::btaceptar_Click() {
  Aceptada aceptada;
  aceptada.radial = textpantalla->text();
  // The options are exclusive, so at most one is checked; if none is, the code stays 0.
  for (int i = 0; i < 16; ++i)
    if (optangular[i]->isChecked()) aceptada.angular = i;
  for (int i = 0; i < 3; ++i) aceptada.nab[i] = txtfbexp[i]->text().isEmpty() ? "0" : txtfbexp[i]->text();
  // The loop stops at the first checked centre, and leaves 0 if none is checked.
  for (int k = 1; k <= 5 && aceptada.centro == 0; ++k)
    if (optcentro[k]->isChecked()) aceptada.centro = k;
  emit funcion_aceptada(fb_actual, aceptada);
  // Closes after the signal, so the receiver still sees fb_actual and the fields unchanged.
  cierra();
}

void frmfbase::btproxima_Click() {
  btaceptar_Click();
  // On the last row nothing follows, and the window stays closed after Aceptar.
  if (fb_actual >= mdkalp.num_filas_fb) return;
  // fila_pedida is handled before emit returns, and edita sets fb_actual to the row asked for.
  // Example: on row 3 with the link on, row 3's just-saved values are reloaded, then fb_actual
  // becomes 4, so the next Aceptar writes them into row 4. Without the link, row 4 itself is
  // loaded.
  if (encadenar) {
    emit fila_pedida(fb_actual);
    ++fb_actual;
  } else {
    emit fila_pedida(static_cast<std::int16_t>(fb_actual + 1));
  }
}

void frmfbase::btCancel_Click() { cierra(); }

void frmfbase::cierra() {
  // cargado_ is cleared before refresca_centros, so every centre goes back to disabled "Átomo k".
  hide();
  cargado_ = false;
  textpantalla->clear();
  for (QLineEdit* campo : txtfbexp) {
    // Blocked so txtfbexp_Change does not write a partial expression into the display just
    // cleared.
    const QSignalBlocker sin_eco(campo);
    campo->clear();
  }
  optangular[0]->setChecked(true);
  for (int k = 1; k <= 5; ++k) optcentro[k]->setChecked(false);
  refresca_centros();
}

void frmfbase::closeEvent(QCloseEvent* event) {
  // Refused so that the window is never closed, only hidden, and survives to be reused.
  event->ignore();
  cierra();
}

}  // namespace brelto
