/*
 * Builds the "General" page from frames placed in twips, each frame filled with its options, boxes
 * and step arrows by one create_ step. The occupations frame is a MarcoOcupaciones, and its
 * caso_modificado signal is passed on as the page's own. Naming, handlers and boxes are connected
 * only after every control exists. make_room_for_boxes widens frames whose grown controls overrun
 * them and shifts the right-hand column to match. enlaza keeps the nuclei and functions and hands
 * them to the occupations frame.
 */
#include "generator/editor/pages/general/pagina_general.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::CaptionFrame;
using platform_qt::rect_in_twips;
using platform_qt::StepArrows;
using platform_qt::to_pixels;

namespace {

constexpr int linea = 270;  // twips from one line of options to the next
constexpr int alto_caja = 285;
// Boxes without a limit show at least this many characters whole.
constexpr int sin_limite = 12;

// The twips rectangle is converted to pixels for the frame's geometry in its parent.
CaptionFrame* marco(QWidget* padre, const char* titulo, QRect twips) {
  auto* hecho = new CaptionFrame(QString::fromUtf8(titulo), padre);
  hecho->setGeometry(rect_in_twips(twips.x(), twips.y(), twips.width(), twips.height()));
  return hecho;
}

// A box that holds `maximo` characters at most (0 for no limit) and shows
// `mostrados` whole (the limit when none is given).
QLineEdit* caja(QWidget* padre, const char* texto, int x, int y, int ancho, int maximo = 0, int mostrados = 0) {
  auto* hecha = new platform_qt::TextBox(QString::fromUtf8(texto), padre);
  hecha->setGeometry(rect_in_twips(x, y, ancho, alto_caja));
  hecha->setAlignment(Qt::AlignRight);
  hecha->set_typing_limit(maximo);
  // With no explicit count the limit is used, so Textnp (limit 10) shows 10 characters and
  // txtsemilla (no limit, 5 given) shows 5.
  platform_qt::grow_to_characters(*hecha, mostrados > 0 ? mostrados : maximo);
  return hecha;
}

// Controls on one line, left to right: each keeps its place unless the one
// before it grew into it, and then stands right after that one.
void en_fila(std::initializer_list<QWidget*> controles, int hueco_twips) {
  // The first control never moves, and a later one can only move right: std::max keeps its
  // designed x when that is already past the previous control plus the gap.
  const QWidget* anterior = nullptr;
  for (QWidget* control : controles) {
    if (anterior) control->move(std::max(control->x(), platform_qt::x_after(*anterior, hueco_twips)), control->y());
    anterior = control;
  }
}

QRadioButton* opcion(QWidget* padre, const char* titulo, int x, int y, int ancho) {
  auto* hecha = new QRadioButton(QString::fromUtf8(titulo), padre);
  hecha->setGeometry(rect_in_twips(x, y, ancho, 255));
  platform_qt::grow_to_text(*hecha);
  return hecha;
}

QLabel* etiqueta(QWidget* padre, const char* titulo, int x, int y, int ancho) {
  auto* hecha = new QLabel(QString::fromUtf8(titulo), padre);
  hecha->setGeometry(rect_in_twips(x, y, ancho, alto_caja));
  platform_qt::grow_to_text(*hecha);
  return hecha;
}

StepArrows* flechas(QWidget* padre, int x, int y) {
  auto* hechas = new StepArrows(padre);
  hechas->setGeometry(rect_in_twips(x, y, 240, alto_caja));
  return hechas;
}

// Where an option's caption text starts, in the option's own pixels.
int comienzo_del_texto(const QRadioButton& opcion) {
  // The radio indicator's width plus the spacing before the label gives the caption's x offset
  // inside the button, as reported by its style.
  return opcion.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &opcion) +
         opcion.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &opcion);
}

}  // namespace

// The frames must all exist before name_controls, connect_handlers and connect_boxes run, since
// those reach every control through these members.
PaginaGeneral::PaginaGeneral(QWidget* parent) : QWidget(parent) {
  create_name_and_run();
  create_method_frame();
  create_points_and_seed();
  create_scf_and_iteration();
  create_potential();
  create_single_integral();
  // The occupations frame sits in the right-hand column, which starts at 4740 twips, so
  // make_room_for_boxes shifts it with that column.
  frmnoc = new MarcoOcupaciones(this, {4740, 2310, 4560, 2670});
  connect(frmnoc, &MarcoOcupaciones::caso_modificado, this, &PaginaGeneral::caso_modificado);
  name_controls();
  connect_handlers();
  connect_boxes();
}

namespace {

// Pixels the frame lacks to hold its controls with the design margin.
int falta_en(const QWidget& marco) {
  // Starts at 0, so the result is never negative. For example, a 300-pixel frame whose widest
  // child ends, with its 120-twip margin, at 310 pixels gives 10.
  int falta = 0;
  for (const QWidget* control : marco.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    falta = std::max(falta, platform_qt::x_after(*control, 120) - marco.width());
  return falta;
}

void ensancha(QWidget& control, int pixeles) { control.resize(control.width() + pixeles, control.height()); }

}  // namespace

// crece is the largest shortfall of any left-column line. The potential and seed line needs the
// sum of both shortfalls, because each of those frames grows by its own amount.
void PaginaGeneral::make_room_for_boxes() {
  // The potential and the seed share a line, as do the method of calculation
  // and the points: the seed's and the points' frames stay at the column's
  // right edge, the others widen from their left.
  const int potencial = falta_en(*frmpotextern);
  const int semilla = falta_en(*frmsemilla);
  const int puntos = falta_en(*frmnpuntos);
  const int crece =
      std::max({falta_en(*marco_nombre), falta_en(*frmintegra), falta_en(*frmunasola), potencial + semilla, puntos});
  // When nothing overruns, the layout stays exactly as designed.
  if (crece == 0) return;
  const int derecha_columna = to_pixels(4740);
  // Every direct child whose left edge is at or past the column boundary, such as the iteration
  // frame and the occupations frame, moves right by the same amount.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (control->x() >= derecha_columna) control->move(control->x() + crece, control->y());
  // These three frames span the whole left column, so each widens by the full crece.
  for (QWidget* marco : std::initializer_list<QWidget*>{marco_nombre, frmintegra, frmunasola}) ensancha(*marco, crece);
  // The potential frame widens only by its own shortfall, and the seed frame beside it takes up
  // the remainder.
  ensancha(*frmpotextern, potencial);
  // Each frame moves right by crece minus its own shortfall and widens by that shortfall, so its
  // right edge moves by crece. For example, crece 20 and shortfall 5 give x + 15 and width + 5.
  for (const auto& [marco, falta] : {std::pair<QWidget*, int>{frmsemilla, semilla}, {frmnpuntos, puntos}})
    marco->setGeometry(marco->x() + crece - falta, marco->y(), marco->width() + falta, marco->height());
}

// The names match the data set's control names, so tests can find each control by them.
void PaginaGeneral::name_controls() {
  nombra({{marco_nombre, "marco_nombre"},
          {textfichdat, "textfichdat"},
          {btejecutar, "btejecutar"},
          {frmintegra, "frmintegra"},
          {txtgss, "txtgss"},
          {UpDgss, "UpDgss"},
          {Textint, "Textint"},
          {frmnpuntos, "frmnpuntos"},
          {Textnp, "Textnp"},
          {sbnpunt, "sbnpunt"},
          {frmsemilla, "frmsemilla"},
          {txtsemilla, "txtsemilla"},
          {UpDsemilla, "UpDsemilla"},
          {frmscf, "frmscf"},
          {frmiterat, "frmiterat"},
          {Label1, "Label1"},
          {textnivconverg, "textnivconverg"},
          {chkamort, "chkamort"},
          {lbfactor, "lbfactor"},
          {txtfactor, "txtfactor"},
          {lbini, "lbini"},
          {txtini, "txtini"},
          {frmpotextern, "frmpotextern"},
          {textptex, "textptex"},
          {textptey, "textptey"},
          {textptez, "textptez"},
          {frmunasola, "frmunasola"},
          {chkunasola, "chkunasola"},
          {Lb, "Lb"},
          {Cmbtipoint, "Cmbtipoint"},
          {frmnoc, "frmnoc"}});
  nombra(optint, "optint");
  nombra(optscf, "optscf");
  nombra(optitmet, "optitmet");
  nombra(opttipoint, "opttipoint");
  nombra(Lb1, "Lb1");
  nombra(txtint, "txtint", 1);
}

// Only pointers are kept, so the nuclei and functions must outlive the page.
void PaginaGeneral::enlaza(const NucleosDefinidos& nucleos, FuncionesDefinidas& funciones) {
  nucleos_ = &nucleos;
  funciones_ = &funciones;
  frmnoc->enlaza(nucleos, funciones);
}

void PaginaGeneral::create_name_and_run() {
  marco_nombre = marco(this, "Nombre del fichero de datos", {60, 30, 4560, 600});
  textfichdat = new platform_qt::TextBox(marco_nombre);
  textfichdat->setGeometry(rect_in_twips(120, 240, 4320, alto_caja));
  platform_qt::grow_to_characters(*textfichdat, sin_limite);
  // The run button belongs to the page itself rather than a frame, at the page's lower right.
  btejecutar = new QPushButton("Ejecutar", this);
  btejecutar->setGeometry(rect_in_twips(7900, 5040, 1400, 390));
}

void PaginaGeneral::create_method_frame() {
  frmintegra = marco(this, "Método de integración", {60, 660, 4560, 2160});
  // The line on screen of each option, by method code.
  constexpr std::array<int, 7> lineas = {7, 3, 2, 1, 4, 5, 6};
  const std::array<const char*, 7> titulos = {"Leer del fichero de integrales",
                                              "Integración PXR-HASELGROVE",
                                              "Integración PXR-HALTON",
                                              "Integración PXR-HAMMERSLEY",
                                              "Integración MC ORDINARIO",
                                              "Integración ANALÍTICA ( I. Atómicas )",
                                              "Integración con                 GAUSSIANAS"};
  for (int i = 0; i < 7; ++i) optint[i] = opcion(frmintegra, titulos[i], 120, 240 + (lineas[i] - 1) * linea, 4320);
  // Hammersley, method code 3, is the option chosen by default.
  optint[3]->setChecked(true);

  // The count of Gaussians sits in the 17 blanks of its option's caption.
  const QFontMetrics medidas(optint[6]->font());
  // The Gaussian count box starts where the caption's text "Integración con " ends, measured with
  // the option's own font.
  const int hueco = optint[6]->x() + comienzo_del_texto(*optint[6]) + medidas.horizontalAdvance("Integración con ");
  const int ancho_hueco = medidas.horizontalAdvance(QString(16, ' '));
  txtgss = new platform_qt::TextBox("18", frmintegra);
  txtgss->setAlignment(Qt::AlignRight);
  txtgss->setReadOnly(true);
  txtgss->setEnabled(false);
  // The box's width is the width of 16 blanks minus the 240-twip arrows, so box and arrows
  // together fill the blank run in the caption.
  txtgss->setGeometry(hueco, optint[6]->y() - 1, ancho_hueco - to_pixels(240), to_pixels(alto_caja));
  platform_qt::grow_to_characters(*txtgss, 2);  // its arrows go up to 19
  UpDgss = new StepArrows(frmintegra);
  UpDgss->setGeometry(txtgss->geometry().right() + 1, txtgss->y(), to_pixels(240), to_pixels(alto_caja));
  UpDgss->set_buddy(txtgss, 1, 0, 19);
  UpDgss->setEnabled(false);

  // Textint starts 8 pixels after the end of the first option's caption and reaches to 8 pixels
  // short of the frame's right edge.
  const int tras_lee = optint[0]->x() + comienzo_del_texto(*optint[0]) +
                       QFontMetrics(optint[0]->font()).horizontalAdvance(optint[0]->text()) + 8;
  Textint = new platform_qt::TextBox(frmintegra);
  Textint->setAlignment(Qt::AlignRight);
  Textint->setGeometry(tras_lee, optint[0]->y() - 1, frmintegra->width() - tras_lee - 8, to_pixels(alto_caja));
  platform_qt::grow_to_characters(*Textint, sin_limite);
  Textint->setEnabled(false);
  // The first option is shortened to end 4 pixels before Textint so that the two do not overlap.
  optint[0]->resize(tras_lee - optint[0]->x() - 4, optint[0]->height());
  // The last option is cut to its caption's width, and that caption includes the blanks that the
  // box and arrows lie over.
  optint[6]->resize(medidas.horizontalAdvance(optint[6]->text()) + comienzo_del_texto(*optint[6]) + 4,
                    optint[6]->height());
  // Lowering the option keeps the count box and its arrows stacked above it, where they can be
  // seen.
  optint[6]->lower();
}

void PaginaGeneral::create_points_and_seed() {
  frmsemilla = marco(this, "Semilla", {2820, 3960, 1800, 690});
  // The seed is read-only, so only its arrows change it.
  txtsemilla = caja(frmsemilla, "1", 120, 270, 1320, 0, 5);  // its arrows go up to 10000
  txtsemilla->setReadOnly(true);
  UpDsemilla = flechas(frmsemilla, 1440, 270);
  UpDsemilla->set_buddy(txtsemilla, 1, 0, 10000);
  frmnpuntos = marco(this, "Número de puntos", {2820, 4740, 1800, 690});
  Textnp = caja(frmnpuntos, "1000", 120, 270, 1320, 10);
  sbnpunt = flechas(frmnpuntos, 1440, 270);
  // If a box grew to show its characters, its arrows are moved right to stand directly after it.
  en_fila({txtsemilla, UpDsemilla}, 0);
  en_fila({Textnp, sbnpunt}, 0);
}

void PaginaGeneral::create_scf_and_iteration() {
  frmscf = marco(this, "Método de cálculo", {60, 4740, 2700, 690});
  optscf[0] = opcion(frmscf, "HF", 240, 285, 1200);
  optscf[1] = opcion(frmscf, "MP2", 1560, 285, 1080);
  optscf[0]->setChecked(true);

  // The iteration frame lies in the right-hand column, so make_room_for_boxes may shift it right.
  frmiterat = marco(this, "Proceso iterativo", {4740, 30, 4560, 2220});
  optitmet[0] = opcion(frmiterat, "Se controla por pantalla", 120, 240, 4320);
  optitmet[1] = opcion(frmiterat, "Convergencia de la energía", 120, 240 + linea, 4320);
  optitmet[2] = opcion(frmiterat, "Convergencia de coeficientes", 120, 240 + 2 * linea, 4320);
  optitmet[1]->setChecked(true);
  Label1 = etiqueta(frmiterat, "Nivel de Convergencia:", 120, 1110, 2100);
  textnivconverg = caja(frmiterat, "0.0000001", 2280, 1110, 2160, 16);
  chkamort = new QCheckBox(QString::fromUtf8("Amortiguación:"), frmiterat);
  chkamort->setGeometry(rect_in_twips(120, 1500, 2400, alto_caja));
  platform_qt::grow_to_text(*chkamort);
  lbfactor = etiqueta(frmiterat, "Factor:", 480, 1830, 660);
  txtfactor = caja(frmiterat, "0", 1140, 1830, 1020, 7);
  lbini = etiqueta(frmiterat, "Inicio:", 2460, 1830, 600);
  txtini = caja(frmiterat, "0", 3060, 1830, 720, 5);
}

void PaginaGeneral::create_potential() {
  frmpotextern = marco(this, "Potencial Externo", {60, 3960, 2700, 690});
  const std::array<const char*, 3> nombres = {"Cx:", "Cy:", "Cz:"};
  std::array<QLineEdit*, 3> cajas{};
  std::array<QLabel*, 3> etiquetas{};
  for (int i = 0; i < 3; ++i) {
    // Label and box pairs repeat every 855 twips: Cx at 120 and 480, Cy at 975 and 1335, Cz at
    // 1830 and 2190.
    etiquetas[i] = etiqueta(frmpotextern, nombres[i], 120 + 855 * i, 270, 360);
    cajas[i] = caja(frmpotextern, "0", 480 + 855 * i, 270, 420, 4);
  }
  // A 30-twip gap is kept wherever a grown label or box pushes the next control along.
  en_fila({etiquetas[0], cajas[0], etiquetas[1], cajas[1], etiquetas[2], cajas[2]}, 30);
  textptex = cajas[0];
  textptey = cajas[1];
  textptez = cajas[2];
}

void PaginaGeneral::create_single_integral() {
  frmunasola = marco(this, "Integral a realizar", {60, 2880, 4560, 1050});
  chkunasola = new QCheckBox("Calcular una sola integral", frmunasola);
  chkunasola->setGeometry(rect_in_twips(120, 240, 4320, alto_caja));
  platform_qt::grow_to_text(*chkunasola);
  opttipoint[0] = opcion(frmunasola, "Monoelectrónica", 120, 510, 1980);
  opttipoint[1] = opcion(frmunasola, "Bielectrónica", 120, 750, 1980);
  opttipoint[0]->setChecked(true);
  Lb = etiqueta(frmunasola, "Tipo de integral:", 2160, 510, 1500);
  Cmbtipoint = new QComboBox(frmunasola);
  Cmbtipoint->setEditable(true);
  Cmbtipoint->setGeometry(rect_in_twips(3690, 495, 750, 315));
  // The index line stands on the line of the second option, inside the frame.
  constexpr int linea_indices = 750;
  const std::array<const char*, 3> signos = {"(", ")", "|"};
  // Along the line, the signs and boxes read "(", box 1, box 2, "|", box 3, box 4, ")" from x 2250
  // to 3705.
  constexpr std::array<int, 3> donde = {2250, 3705, 2985};
  for (int i = 0; i < 3; ++i) {
    Lb1[i] = etiqueta(frmunasola, signos[i], donde[i], linea_indices, 120);
    Lb1[i]->setAlignment(Qt::AlignCenter);
  }
  constexpr std::array<int, 5> lugares = {0, 2385, 2685, 3075, 3375};
  // The boxes are made at indices 1 to 4, each taking its x from the matching entry of lugares.
  for (int i = 1; i <= 4; ++i) txtint[i] = caja(frmunasola, "", lugares[i], linea_indices, 300, 2);
  en_fila({Lb1[0], txtint[1], txtint[2], Lb1[2], txtint[3], txtint[4], Lb1[1]}, 0);
  // Only the check box starts enabled; the options, type label, combo box, signs and index boxes
  // all start disabled.
  for (QWidget* control : {static_cast<QWidget*>(opttipoint[0]), static_cast<QWidget*>(opttipoint[1]),
                           static_cast<QWidget*>(Lb), static_cast<QWidget*>(Cmbtipoint)})
    control->setEnabled(false);
  for (QLabel* signo : Lb1) signo->setEnabled(false);
  for (int i = 1; i <= 4; ++i) txtint[i]->setEnabled(false);
}

}  // namespace brelto
