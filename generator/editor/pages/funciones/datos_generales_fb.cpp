/*
 * Builds the general basis-function panel with three frames: the kind of basis functions,
 * exponential or user-defined; the cut-off, rigid or soft box; and the polygonal densities.
 * Changes of kind or cut-off push R0 and D values into every row of the TablaFilasFb it was given
 * and enable or disable those cells. Every user change sets mdkalp.modificado, and most also emit
 * caso_modificado. llena_caso copies the choices into a DatosCaso, while muestra_poligonales,
 * elige_tipo and elige_recorte load them back.
 */
#include "generator/editor/pages/funciones/datos_generales_fb.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "generator/platform_qt/eleccion.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/shared_state/datos_caso.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/shared_state/resalte.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;

namespace {

// Seven digits: the decimal key filter's limit for the start and end boxes, and the width those
// boxes are grown to.
constexpr int limite_poligonal = 7;
// The R0 and D that rows receive when a cut-off is applied with defaults. R0 is used only for
// exponential functions.
const char* const r0_por_defecto = "6.0";
const char* const d_por_defecto = "0.1";

// A label that grows to show its whole text, and that wraps only when ajustada is true.
QLabel* etiqueta(const QString& texto, QWidget* padre, QRect donde, bool ajustada = false) {
  auto* hecha = new QLabel(texto, padre);
  hecha->setWordWrap(ajustada);
  hecha->setGeometry(donde);
  platform_qt::grow_to_text(*hecha);
  return hecha;
}

}  // namespace

// The frames are built before naming, since name_controls needs every control to exist.
DatosGeneralesFb::DatosGeneralesFb(TablaFilasFb& filas, QWidget* parent) : QWidget(parent), filas_(filas) {
  create_kind_frame();
  create_cut_off_frame();
  create_polygonal_frame();
  name_controls();
}

void DatosGeneralesFb::name_controls() {
  nombra({{frmtipofb, "frmtipofb"},
          {frmrecort, "frmrecort"},
          {frmpoli, "frmpoli"},
          {lbfe, "lbfe"},
          {lbfg, "lbfg"},
          {Lbrc, "Lbrc"},
          {lbpoli, "lbpoli"},
          {Lbnpoli, "Lbnpoli"},
          {Textnpoli, "Textnpoli"},
          {Upnpoli, "Upnpoli"},
          {Lbincrement, "Lbincrement"},
          {textincrement, "textincrement"},
          {upincrement, "upincrement"},
          {lbinifin, "lbinifin"},
          {Textini, "Textini"},
          {Textfin, "Textfin"}});
  nombra(opttipofb, "opttipofb");
  nombra(chkrc, "chkrc");
}

void DatosGeneralesFb::create_kind_frame() {
  frmtipofb = new platform_qt::CaptionFrame("Tipo de Funciones de Base", this);
  frmtipofb->setGeometry(rect_in_twips(120, 2040, 4320, 2880));
  etiqueta("Podemos elegir entre dos tipos de funciones de base:", frmtipofb, rect_in_twips(120, 270, 4080, 480), true);
  lbfe = etiqueta("Las funciones exponenciales generalizadas son del tipo: R^n*exp(-aR-bR^2)", frmtipofb,
                  rect_in_twips(120, 780, 2000, 1200), true);
  lbfg = etiqueta("Las funciones generales son cualquier función definida por el usuario", frmtipofb,
                  rect_in_twips(2220, 780, 2000, 1200), true);
  const char* opciones[] = {"Funciones exponenciales generalizadas", "Funciones definidas por el usuario"};
  for (int i = 0; i < 2; ++i) {
    opttipofb[i] = new QRadioButton(opciones[i], frmtipofb);
    // One under the other: the captions are longer than half the frame.
    opttipofb[i]->setGeometry(rect_in_twips(120, 2040 + 330 * i, 4080, 300));
  }
  // The user-defined option starts checked, but pon_valores_nuevos later chooses the exponential
  // one.
  opttipofb[1]->setChecked(true);
  for (int i = 0; i < 2; ++i) platform_qt::on_click(opttipofb[i], [this, i] { opttipofb_Click(i); });
}

void DatosGeneralesFb::create_cut_off_frame() {
  frmrecort = new platform_qt::CaptionFrame("Funciones Recortadas", this);
  frmrecort->setGeometry(rect_in_twips(4560, 120, 4440, 1800));
  Lbrc = etiqueta(
      "La parte radial de las funciones de base pueden estar definidas de 0 a infinito o de 0 a un valor "
      "dado Ro.",
      frmrecort, rect_in_twips(120, 270, 4200, 600), true);
  const char* cajas[] = {"Caja rígida", "Caja blanda"};
  for (int i = 0; i < 2; ++i) {
    chkrc[i] = new QCheckBox(cajas[i], frmrecort);
    chkrc[i]->setGeometry(rect_in_twips(240, 1050 + 300 * i, 2000, 285));
    platform_qt::on_click(chkrc[i], [this, i] { chkrc_Click(i); });
  }
}

void DatosGeneralesFb::create_polygonal_frame() {
  frmpoli = new platform_qt::CaptionFrame("Densidades Poligonales", this);
  frmpoli->setGeometry(rect_in_twips(4560, 2040, 4440, 2880));
  lbpoli = etiqueta("Se utilizan para las funciones de base de tipo genérico:", frmpoli,
                    rect_in_twips(120, 270, 4200, 480), true);
  Lbnpoli = etiqueta("Nº de poligonales:", frmpoli, rect_in_twips(120, 1020, 2600, 285));
  Lbincrement = etiqueta("Subdivisión de la poligonal:", frmpoli, rect_in_twips(120, 1500, 2600, 285));
  lbinifin = etiqueta("Inicio y final de la poligonal:", frmpoli, rect_in_twips(120, 1980, 2600, 285));
  for (QLabel* azul : {lbpoli, Lbnpoli, Lbincrement, lbinifin})
    platform_qt::set_text_colour(*azul, platform_qt::colour_of(azul_resalte));
  // Each box shows its longest number whole: the limit, or the key filter's.
  auto caja = [this](const QString& texto, QRect donde, int largo, int mostrados) {
    auto* hecha = new platform_qt::TextBox(texto, frmpoli);
    hecha->setAlignment(Qt::AlignRight);
    hecha->setGeometry(donde);
    hecha->set_typing_limit(largo);
    platform_qt::grow_to_characters(*hecha, mostrados);
    return hecha;
  };
  // Only the count box gets a one-character typing limit. The start and end boxes are grown to
  // show seven characters.
  Textnpoli = caja("1", rect_in_twips(2760, 990, 600, 315), 1, 1);
  textincrement = caja("100", rect_in_twips(2760, 1470, 600, 315), 4, 4);
  Textini = caja("0", rect_in_twips(2760, 1950, 700, 315), 0, limite_poligonal);
  Textfin = caja("10", rect_in_twips(3540, 1950, 700, 315), 0, limite_poligonal);
  // The start and end boxes stand after the caption, the end after the
  // start, and the frame, with the cut-off frame above it, holds them.
  Textini->move(std::max(Textini->x(), platform_qt::x_after(*lbinifin, 30)), Textini->y());
  Textfin->move(std::max(Textfin->x(), platform_qt::x_after(*Textini, 60)), Textfin->y());
  // The width is the end box's right edge plus a 120-twip margin, and never narrower than the
  // frame already is. Both frames take it so their edges line up.
  const int ancho_marco = std::max(frmpoli->width(), Textfin->geometry().right() + 1 + platform_qt::to_pixels(120));
  for (QWidget* marco : {static_cast<QWidget*>(frmpoli), static_cast<QWidget*>(frmrecort)})
    marco->resize(ancho_marco, marco->height());
  // The count and subdivision boxes change only through their arrows.
  for (QLineEdit* solo_flechas : {Textnpoli, textincrement}) solo_flechas->setReadOnly(true);
  Upnpoli = new platform_qt::StepArrows(frmpoli);
  Upnpoli->setGeometry(rect_in_twips(3360, 960, 255, 375));
  Upnpoli->set_buddy(Textnpoli, 1, 0, 4);
  upincrement = new platform_qt::StepArrows(frmpoli);
  upincrement->setGeometry(rect_in_twips(3360, 1440, 255, 375));
  // The arrows stand right of their boxes, which may have grown.
  for (const auto& [caja, flechas] : {std::pair<QWidget*, QWidget*>{Textnpoli, Upnpoli}, {textincrement, upincrement}})
    flechas->move(std::max(flechas->x(), caja->geometry().right() + 1), flechas->y());
  upincrement->set_buddy(textincrement, 10, 0, 1001);
  connect(Upnpoli, &platform_qt::StepArrows::up, this, &DatosGeneralesFb::Upnpoli_UpClick);
  connect(Upnpoli, &platform_qt::StepArrows::down, this, &DatosGeneralesFb::Upnpoli_DownClick);
  connect(upincrement, &platform_qt::StepArrows::up, this, &DatosGeneralesFb::upincrement_UpClick);
  connect(upincrement, &platform_qt::StepArrows::down, this, &DatosGeneralesFb::upincrement_DownClick);
  for (QLineEdit* extremo : {Textini, Textfin}) {
    // Every key in the start or end box goes through the decimal filter and marks the case
    // modified.
    platform_qt::on_key_press(extremo, [this, extremo](std::int16_t& tecla) {
      filtra_decimal(limite_poligonal, tecla, extremo->text());
      marca_modificado();
    });
    // Selection is queued until focus handling has finished, so the whole text ends up selected.
    platform_qt::on_got_focus(extremo, [extremo] { QTimer::singleShot(0, extremo, &QLineEdit::selectAll); });
  }
  // A new end value also becomes each row's R0, through Textfin_Change.
  connect(Textfin, &QLineEdit::textChanged, this, &DatosGeneralesFb::Textfin_Change);
}

bool DatosGeneralesFb::exponenciales() const { return opttipofb[0]->isChecked(); }

// Returns 1 for the rigid box and 2 for the soft one, with the rigid box read first; 0 means no
// cut-off.
std::int16_t DatosGeneralesFb::tipo_recorte() const {
  if (chkrc[0]->isChecked()) return 1;
  return chkrc[1]->isChecked() ? 2 : 0;
}

// Without expressions, the user-defined kind cannot be chosen and the exponential kind is checked.
void DatosGeneralesFb::admite_expresiones(bool admitidas) {
  opttipofb[1]->setEnabled(admitidas);
  if (!admitidas) opttipofb[0]->setChecked(true);
}

void DatosGeneralesFb::llena_caso(DatosCaso& caso) const {
  // The polygonal fields are written only for the user-defined kind. For exponential functions the
  // case keeps whatever it held.
  if (!exponenciales()) {
    caso.num_poligonales = Textnpoli->text();
    // The leading number of the text is kept, so "100" gives 100.
    caso.vertices_poligonal = static_cast<std::int16_t>(platform_qt::leading_number(textincrement->text()));
    caso.inicio_poligonal = Textini->text();
    caso.fin_poligonal = Textfin->text();
  }
  caso.tipo_recorte = chkrc[1]->isChecked() ? 2 : chkrc[0]->isChecked() ? 1 : 0;
}

void DatosGeneralesFb::muestra_poligonales(const QString& numero, const QString& vertices, const QString& inicio,
                                           const QString& fin) {
  Textnpoli->setText(numero);
  textincrement->setText(vertices);
  Textini->setText(inicio);
  Textfin->setText(fin);
}

void DatosGeneralesFb::elige_tipo(bool exponencial) { opttipofb[exponencial ? 0 : 1]->setChecked(true); }

// tipo must be 1 (rigid) or 2 (soft). Any other value makes at() throw std::out_of_range.
void DatosGeneralesFb::elige_recorte(std::int16_t tipo) {
  chkrc.at(static_cast<std::size_t>(tipo - 1))->setChecked(true);
}

// Unticks both boxes and runs the cut-off handler so the rows' R0 and D are cleared and disabled.
// Then it restores the polygonal defaults and chooses the exponential kind through its click
// handler.
void DatosGeneralesFb::pon_valores_nuevos() {
  for (QCheckBox* caja : chkrc) caja->setChecked(false);
  chkrc_Click(0);
  muestra_poligonales("1", "100", "0", "10");
  platform_qt::elige(opttipofb[0], [this] { opttipofb_Click(0); });
}

void DatosGeneralesFb::marca_modificado() {
  mdkalp.modificado = true;
  emit caso_modificado();
}

// Tells al_cambiar_tipo first, then enables the polygonal controls only for the user-defined kind
// and highlights the chosen option and its description.
void DatosGeneralesFb::opttipofb_Click(int index) {
  const bool exponencial = index == 0;
  if (al_cambiar_tipo) al_cambiar_tipo(exponencial);
  for (QWidget* poligonal : std::initializer_list<QWidget*>{Upnpoli, upincrement, Lbnpoli, Lbincrement, lbpoli,
                                                            lbinifin, Textnpoli, textincrement, Textini, Textfin})
    poligonal->setEnabled(!exponencial);
  colorea_opcion(*opttipofb[0], exponencial);
  colorea_opcion(*lbfe, exponencial);
  colorea_opcion(*opttipofb[1], !exponencial);
  colorea_opcion(*lbfg, !exponencial);
  // Only a change of kind gives the rows the new kind's R0 and D.
  if (tipo_recorte() != 0) aplica_recorte(index != tipo_actual_);
  tipo_actual_ = index;
  marca_modificado();
}

void DatosGeneralesFb::chkrc_Click(int index) {
  // While the other box is being unticked, its own handler does nothing, so the cut-off is applied
  // once.
  if (desmarcando_) return;
  // Ticking one box unticks the other: one change of box, one set of defaults.
  if (chkrc[index]->isChecked() && chkrc[1 - index]->isChecked()) {
    desmarcando_ = true;
    chkrc[1 - index]->setChecked(false);
    desmarcando_ = false;
  }
  aplica_recorte(true);
  marca_modificado();
}

// No cut-off clears R0 and D in every row. A user-defined kind copies the end value, e.g. "10",
// into each R0. An exponential kind takes R0 6.0 only with defaults and otherwise keeps the typed
// values. D becomes 0.1 whenever a cut-off is applied with defaults.
void DatosGeneralesFb::aplica_recorte(bool con_valores_por_defecto) {
  const bool recortadas = tipo_recorte() != 0;
  for (int j = 1; j <= filas_.filas(); ++j) {
    FilaFb& fila = filas_.fila(j);
    if (!recortadas) {
      fila.textra1->setText("");
      fila.textda1->setText("");
    } else if (!exponenciales()) {
      fila.textra1->setText(Textfin->text());
    } else if (con_valores_por_defecto) {
      fila.textra1->setText(r0_por_defecto);
    }
    if (recortadas && con_valores_por_defecto) fila.textda1->setText(d_por_defecto);
  }
  habilita_recorte();
}

void DatosGeneralesFb::habilita_recorte() {
  const bool recortadas = tipo_recorte() != 0;
  for (int j = 1; j <= filas_.filas(); ++j) {
    FilaFb& fila = filas_.fila(j);
    for (QWidget* control :
         {static_cast<QWidget*>(fila.lbra1), static_cast<QWidget*>(fila.lbda1), static_cast<QWidget*>(fila.textda1)})
      control->setEnabled(recortadas);
    // R0 is typed only for exponential functions. For the user-defined kind it follows the end
    // box.
    fila.textra1->setEnabled(recortadas && exponenciales());
  }
  filas_.habilita_cadena(recortadas);
  colorea_opcion(*chkrc[0], chkrc[0]->isChecked());
  // The soft box is highlighted only when it alone is ticked.
  colorea_opcion(*chkrc[1], !chkrc[0]->isChecked() && chkrc[1]->isChecked());
  colorea_opcion(*Lbrc, recortadas);
}

// Example: when the count box shows 4 and the limit is 3 upward, it is set back to 3 with the
// message. The case is marked modified either way.
void DatosGeneralesFb::limita(QLineEdit& caja, bool arriba, int limite, const QString& mensaje) {
  const double valor = platform_qt::leading_number(caja.text());
  if (arriba ? valor > limite : valor < limite) {
    caja.setText(QString::number(limite));
    muestra_mensaje(mensaje, platform_qt::estilo::informacion);
  }
  marca_modificado();
}

void DatosGeneralesFb::Upnpoli_UpClick() {
  limita(*Textnpoli, true, 3, "Nº máximo de poligonales = 3 (1 radial y dos angulares)");
}
void DatosGeneralesFb::Upnpoli_DownClick() { limita(*Textnpoli, false, 1, "Nº mínimo de poligonales = 1"); }
void DatosGeneralesFb::upincrement_UpClick() {
  limita(*textincrement, true, 1000, "Nº máximo de subdivisiones = 1000");
}
void DatosGeneralesFb::upincrement_DownClick() { limita(*textincrement, false, 10, "Nº mínimo de subdivisiones = 10"); }

// Applies only to the user-defined kind with a cut-off. It sets the modified flag without emitting
// caso_modificado.
void DatosGeneralesFb::Textfin_Change() {
  if (tipo_recorte() == 0 || exponenciales()) return;
  for (int j = 1; j <= filas_.filas(); ++j) filas_.fila(j).textra1->setText(Textfin->text());
  mdkalp.modificado = true;
}

}  // namespace brelto
