/*
 * The units window. It has a tab of atomic units, a conversion tab and a tab of physical
 * constants. The conversion tab pairs two unit lists with two value boxes. sentido_conversion, set
 * by choosing a list or typing in a box, decides which box is the source. "=" or Enter converts
 * that value into the other box's unit using a lower-triangular factor table. Construction must
 * fill the tables before deja_sitio_a_las_tablas sizes the grids and the window to their texts.
 */
#include "generator/tools/convert.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/resalte.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"
#include "generator/tools/letra_pequena.h"
#include "generator/platform_qt/numbers_in_text.h"

namespace brelto {

using platform_qt::rect_in_twips;
using platform_qt::to_pixels;

namespace {

// Both value boxes stop the user at 25 characters, and each box is made wide enough to show 25.
constexpr int longitud_maxima = 25;
constexpr std::int16_t tecla_enter = 13;
constexpr std::int16_t tecla_coma = 44;

const QStringList unidades_energia = {"Hartree (u.a.)", "cal/mol", "eV", "cm-1", "K", "J/mol", "Hz"};
const QStringList unidades_longitud = {"Bohr (u.a.)", "Ångstrom", "Metro"};

// Lower triangles, row by row: entry (hi, lo) is how many units hi make one unit lo.
constexpr double factor_energia[28] = {
    1,      627510,      1,           27.2114,     4.33641E-05, 1,           219475,      0.349755, 8065.54, 1,
    315773, 0.503217,    11604.5,     1.43877,     1,           2625500,     4.184,       96485,    11.9627, 8.31449,
    1,      6.57968E+15, 1.04854E+10, 2.41799E+14, 2.99793E+10, 2.08367E+10, 2.50607E+09, 1};
constexpr double factor_longitud[6] = {1, 0.529177249, 1, 5.29177249E-11, 1E-10, 1};

// Gives a 1-based position into the triangles. For hi 1 and lo 0, 1·2/2 + 0 + 1 = 2, which selects
// factor_energia[1]. For hi equal to lo it selects a diagonal 1.
int indice_triangular(int hi, int lo) { return hi * (hi + 1) / 2 + lo + 1; }

QString formato_general(double valor) {
  char texto[32];
  // %.15G writes at most 15 significant digits, using an exponent with a capital E for very large
  // or very small values.
  std::snprintf(texto, sizeof texto, "%.15G", valor);
  QString resultado = QString::fromLatin1(texto);
  // If the C library's numeric locale wrote a comma, it becomes ".", so the box keeps the "." that
  // its key filter accepts.
  cambiapuntocoma(-1, resultado);
  return resultado;
}

const char* const comentario_longitud =
    "    Las unidades de longitud mas corrientemente empleadas en modelado molecular para expresar las distancias "
    "interatómicas son el Bohr y el Ångstrom.";
const char* const comentario_energia =
    "    Las unidades empleadas para representar las energías absolutas o relativas de sistemas moleculares admiten "
    "una dispersión mucho mayor que las unidades de longitud. Mientras las energías absolutas suelen expresarse en "
    "u.a. (Hartree), las energías de las transiciones espectroscópicas se expresan en electron-Volts (eV), cm-1 o "
    "MHz, dependiendo de la zona del espectro, mientras que las energías relativas, de suma importancia en química, "
    "se expresan usualmente en kcal/mol o kJ/mol.";

// Column widths are in twips. The first row of filas holds the headings.
struct Tabla {
  std::initializer_list<int> anchos_twips;
  std::initializer_list<std::initializer_list<const char*>> filas;
};

const Tabla tabla_ua = {{2500, 650, 2700, 1650},
                        {{"Magnitud", "Nombre", "Significado Físico", "Unidades SI"},
                         {"Masa (M)", "", "Masa del electrón", "9.1093897 E-31 Kg"},
                         {"Longitud (L)", "Bohr", "Radio de Bohr del orbital 1s del H", "5.29177249 E-11 m"},
                         {"Tiempo (T)", "", "Tiempo del e- en la 1ª órbita de Bohr", "2.41888 E-17 s"},
                         {"Fuerza (MLT-2)", "", "", "8.238857 E-8 Nw"},
                         {"Energía (ML2T-2)", "Hartree", "2 x energía de ionización del H", "4.359748 E-18 J"},
                         {"Cte. Fuerza (MT-2)", "", "", "1.55691 E+3 Nw·m-1"},
                         {"Momento Angular (ML2T-1)", "", "", "1.054589 E-34 J·s"},
                         {"Carga eléctrica (Q)", "", "Carga del electrón", "1.60217733 E-19 C"},
                         {"Pot. Electrostático (ML2Q-1T-2)", "", "", "27.21161 V"},
                         {"Campo Eléctrico (MLQ-1T-2)", "", "", "5.142250 E+11 V·m-1"},
                         {"Momento Dipolar (QL)", "", "", "8.47842 E-30 C·m"},
                         {"Polarizabilidad (Q2M-1T2)", "", "", "1.648776 E-41 F·m2"}}};

const Tabla tabla_constantes = {{3000, 800, 2170, 1500},
                                {{"Magnitud", "Símbolo", "Unidades SI", "U.A."},
                                 {"Cte de Planck", "h", "6.6260755 E-34 J·s", "2·pi"},
                                 {"Cte de Planck reducida", "", "1.05457266 E-34 J·s", "1"},
                                 {"Velocidad de la luz en el vacío", "c", "2.99792458 E+8 m·s-1", ""},
                                 {"Carga elemental", "e", "1.60217733 E-19 C", ""},
                                 {"Masa del protón", "mp", "1.6726231 E-27 Kg", "1836.152756"},
                                 {"Masa del neutrón", "mn", "1.6749286 E-27 Kg", "1838.683661"},
                                 {"Masa del electrón", "me", "9.1093897 E-31 Kg", "1"},
                                 {"Número de Avogadro", "NA", "6.0221367 E+23 mol-1", ""},
                                 {"Constante de Boltzman", "KB", "1.380658 E-23 J·K-1", ""},
                                 {"Radio de Bohr", "a0", "5.29177249 E-11 m", ""},
                                 {"Constante de Rydberg", "R(inf)", "1.0973731534 E+7 m-1", ""},
                                 {"Energía de ionización del H", "", "2.179874097 E-18 J", ""},
                                 {"Magnetón de Bohr", "NuB", "9.2740154 E-24 J·T-1", "0.5"},
                                 {"Magnetón nuclear", "NuN", "5.0507866 E-27 J·T-1", ""},
                                 {"Permitividad eléctrica del vacío", "Epsilon0", "8.854187816 E-12 F·m-1", ""},
                                 {"Constante de los gases perfectos", "R", "8.314 J·K-1·mol-1", ""}}};

void rellena(platform_qt::FlexGrid& rejilla, const Tabla& tabla) {
  // The grid is sized to one row per entry of filas, heading row included, and one column per
  // width.
  rejilla.set_size(static_cast<int>(tabla.filas.size()), static_cast<int>(tabla.anchos_twips.size()));
  int columna = 0;
  for (int ancho : tabla.anchos_twips) rejilla.setColumnWidth(columna++, to_pixels(ancho));
  int fila = 0;
  for (const auto& textos : tabla.filas) {
    columna = 0;
    for (const char* texto : textos) {
      rejilla.set_text(fila, columna, QString::fromUtf8(texto));
      // Only the heading row is centred; the other cells keep the grid's default alignment.
      if (fila == 0) rejilla.item(fila, columna)->setTextAlignment(Qt::AlignCenter);
      ++columna;
    }
    ++fila;
  }
}

// A tab page holding a grid with its blue note under it.
QWidget* pagina_de_tabla(platform_qt::FlexGrid*& rejilla, QLabel*& nota, const char* texto_nota) {
  // The grid and the note are children of the page, and the page passes to the tab widget in
  // addTab.
  auto* pagina = new QWidget;
  rejilla = new platform_qt::FlexGrid(pagina);
  // The note is placed 120 twips (8 pixels) below the grid's design bottom.
  // deja_sitio_a_las_tablas keeps it there by moving it down as much as the grid grows.
  rejilla->setGeometry(rect_in_twips(60, 60, 7800, 1770));
  rejilla->setWordWrap(false);  // a table's texts stay on one line
  nota = new QLabel(QString::fromUtf8(texto_nota), pagina);
  nota->setWordWrap(true);
  nota->setGeometry(rect_in_twips(60, 1890, 7800, 600));
  platform_qt::set_text_colour(*nota, platform_qt::colour_of(azul_resalte));
  return pagina;
}

}  // namespace

Convert::Convert(QWidget* owner) : Form(owner, "Unidades", 8145, 3195) {
  st = new QTabWidget(this);
  st->setGeometry(rect_in_twips(60, 60, 8025, 3075));
  st->addTab(pagina_de_tabla(grid, lbua,
                             "Las unidades atómicas (u.a.) se obtienen aceptando que la carga y la masa del electrón, "
                             "así como la constante de Planck (h) tienen valor unitario. La tabla anterior nos "
                             "muestra la expresión de estas unidades en el sistema SI."),
             "Unidades Atómicas");
  auto* conversion = new QWidget;
  crea_pagina_conversion(*conversion);
  st->addTab(conversion, "Cambio de Unidades");
  st->addTab(pagina_de_tabla(grid1, lbcf, "Constantes físicas más utilizadas en química cuántica."),
             "Constantes Físicas");
  // The window opens on the conversion tab, the second one.
  st->setCurrentIndex(1);
  name_controls();
  // Form_Load fills the grids, so it must come before deja_sitio_a_las_tablas, which fits the
  // columns to their texts.
  Form_Load();
  deja_sitio_a_las_tablas();
}

void Convert::name_controls() {
  nombra({{st, "st"},
          {grid, "grid"},
          {lbua, "lbua"},
          {grid1, "grid1"},
          {lbcf, "lbcf"},
          {SSFrame1, "SSFrame1"},
          {btigual, "btigual"},
          {lbcoment, "lbcoment"}});
  nombra(optunit, "optunit");
  nombra(cmb, "cmb");
  nombra(txtunit, "txtunit");
}

// The tables' columns keep their widths unless a text needs more at the
// screen's font; the grids, their notes, the tabs and the window then grow
// to the right by what the wider table lacks. Each grid grows down to show
// its rows whole, its note below it, and the tabs and the window with the
// taller one.
void Convert::deja_sitio_a_las_tablas() {
  int falta = 0;
  int falta_abajo = 0;
  for (const auto& [rejilla, nota] : {std::pair{grid, lbua}, std::pair{grid1, lbcf}}) {
    rejilla->fit_columns_to_contents();
    // falta is the larger shortfall of the two grids. A grid already wide enough gives a negative
    // value that the max with 0 discards.
    falta = std::max(falta, rejilla->width_for_columns() - rejilla->width());
    const int crece = std::max(0, rejilla->height_for_rows() - rejilla->height());
    rejilla->resize(rejilla->width(), rejilla->height() + crece);
    nota->move(nota->x(), nota->y() + crece);
    falta_abajo = std::max(falta_abajo, crece);
  }
  // The tabs hold the second value box, the design margin after it.
  const int falta_cajas = std::max(0, platform_qt::x_after(*txtunit[1], 120) +
                                          2 * st->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - st->width());
  if (falta == 0 && falta_cajas == 0 && falta_abajo == 0) return;
  for (QWidget* control : std::initializer_list<QWidget*>{grid, lbua, grid1, lbcf})
    control->resize(control->width() + falta, control->height());
  falta = std::max(falta, falta_cajas);
  st->resize(st->width() + falta, st->height() + falta_abajo);
  // The window grows by the same amounts as the tabs and is then re-centred, since it grew to the
  // right and downward.
  setFixedSize(width() + falta, height() + falta_abajo);
  platform_qt::centre_on_screen(*this);
}

void Convert::crea_pagina_conversion(QWidget& pagina) {
  SSFrame1 = new QGroupBox(&pagina);
  SSFrame1->setGeometry(rect_in_twips(120, 120, 1500, 1000));
  const char* const magnitudes[2] = {"Energía", "Longitud"};
  for (int i = 0; i < 2; ++i) {
    optunit[i] = new QRadioButton(QString::fromUtf8(magnitudes[i]), SSFrame1);
    optunit[i]->setGeometry(rect_in_twips(120, 180 + 420 * i, 1300, 285));
    // The lambda captures i, so each option button reports its own index.
    platform_qt::on_click(optunit[i], [this, i] { optunit_Click(i); });
  }
  for (int i = 0; i < 2; ++i) {
    // The left column starts at 1860 twips and the right at 5100. "=" stands between them at 4740.
    const int izquierda = i == 0 ? 1860 : 5100;
    cmb[i] = new QComboBox(&pagina);
    cmb[i]->setGeometry(rect_in_twips(izquierda, 180, 2700, 315));
    connect(cmb[i], &QComboBox::activated, this, [this, i] { cmb_Click(i); });
    txtunit[i] = new platform_qt::TextBox(&pagina);
    txtunit[i]->setAlignment(Qt::AlignRight);
    txtunit[i]->setGeometry(rect_in_twips(izquierda, 720, 2700, 315));
    platform_qt::on_key_press(txtunit[i], [this, i](std::int16_t& tecla) { txtunit_KeyPress(i, tecla); });
  }
  btigual = new QPushButton("=", &pagina);
  btigual->setGeometry(rect_in_twips(4740, 735, 285, 285));
  // A value box shows its 25 characters whole; the second column, its unit
  // above it, moves right of the grown first one and of "=".
  for (int i = 0; i < 2; ++i) {
    // Each value box widens to hold 25 of the widest digit, and its unit list above it takes the
    // same width.
    platform_qt::grow_to_characters(*txtunit[i], longitud_maxima);
    cmb[i]->resize(txtunit[i]->width(), cmb[i]->height());
  }
  // "=" moves right only when it would stand closer than 60 twips (4 pixels) to the widened first
  // box.
  btigual->move(std::max(btigual->x(), platform_qt::x_after(*txtunit[0], 60)), btigual->y());
  // The second list and box shift together by whatever they lack to stand 60 twips right of "=",
  // so the two columns never overlap.
  const int corrido = std::max(0, platform_qt::x_after(*btigual, 60) - txtunit[1]->x());
  for (QWidget* segunda : {static_cast<QWidget*>(cmb[1]), static_cast<QWidget*>(txtunit[1])})
    segunda->move(segunda->x() + corrido, segunda->y());
  connect(btigual, &QPushButton::clicked, this, &Convert::btigual_Click);
  lbcoment = new QLabel(&pagina);
  lbcoment->setWordWrap(true);
  lbcoment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbcoment->setGeometry(rect_in_twips(120, 1140, 7740, 1500));
  usa_letra_pequena(*lbcoment);
}

void Convert::Form_Load() {
  optunit[0]->setChecked(true);
  // The last call, on list 1, leaves sentido_conversion at 0 and "»" on the button, so the left
  // box is the source.
  selecciona_unidad(0, 0);
  selecciona_unidad(1, 1);
  rellena_tabla_ua();
  rellena_tabla_constantes();
}

void Convert::optunit_Click(int index) {
  // The comment label is drawn in the highlight colour once a quantity is chosen.
  colorea_opcion(*lbcoment, true);
  const bool longitud = index == 1;
  for (QComboBox* lista : cmb) {
    lista->clear();
    // Both lists are refilled with the same units, so a unit index means the same unit in either
    // list and indexes the same factor triangle.
    lista->addItems(longitud ? unidades_longitud : unidades_energia);
  }
  colorea_grupo(optunit, index);
  lbcoment->setText(QString::fromUtf8(longitud ? comentario_longitud : comentario_energia));
  selecciona_unidad(0, 0);
  // Resetting to the first and second units leaves the left box as the source, as Form_Load does.
  selecciona_unidad(1, 1);
}

// Choosing a unit from code raises the list's click, as the user's choice does.
void Convert::selecciona_unidad(int lista, int unidad) {
  cmb[lista]->setCurrentIndex(unidad);
  cmb_Click(lista);
}

void Convert::cmb_Click(int index) {
  // Choosing a unit in one list makes the other box the source. The arrow on "=" points toward the
  // list just chosen, where the result will appear.
  sentido_conversion = index == 0 ? 1 : 0;
  btigual->setText(index == 0 ? "«" : "»");
}

void Convert::txtunit_KeyPress(int index, std::int16_t& tecla) {
  valida_tecla_numero(longitud_maxima, tecla, txtunit[index]->text());
  // Typing in a box makes it the source, and the arrow points away from it.
  sentido_conversion = static_cast<std::int16_t>(index);
  btigual->setText(index == 0 ? "»" : "«");
}

void Convert::btigual_Click() {
  // "=" acts as Enter in the source box, so the conversion runs through the same filter path. The
  // rewritten key is then thrown away.
  std::int16_t tecla = tecla_enter;
  valida_tecla_numero(longitud_maxima, tecla, txtunit[sentido_conversion]->text());
}

void Convert::valida_tecla_numero(int limite, std::int16_t& tecla, const QString& texto) {
  // The conversion runs before the length check, so a box already holding 25 characters still
  // converts on Enter. Enter itself is then dropped as a key that is not allowed.
  if (tecla == tecla_enter) convierte_unidades();
  if (texto.size() >= limite && tecla != teclas::retroceso) {
    tecla = 0;
    return;
  }
  // A comma is taken as the decimal point, so "3,5" is typed in as "3.5". Unlike filtra_decimal,
  // this filter leaves the shared modified flag alone.
  if (tecla == tecla_coma) tecla = teclas::punto;
  const auto puntos = texto.count('.') + (tecla == teclas::punto ? 1 : 0);
  const bool permitida =
      (tecla >= '0' && tecla <= '9') || tecla == teclas::retroceso || tecla == teclas::punto || tecla == teclas::menos;
  if (!permitida || puntos > 1) tecla = 0;
}

void Convert::convierte_unidades() {
  bool dividir = false;
  const int origen = sentido_conversion;
  const int destino = 1 - origen;
  const double valor = platform_qt::leading_number(txtunit[origen]->text());
  int hi = cmb[destino]->currentIndex();
  int lo = cmb[origen]->currentIndex();
  // When the target's index is below the source's, the pair is read from the triangle the other
  // way round and the value is divided. For example, cal/mol (1) to Hartree (0) divides by 627510,
  // while Hartree to cal/mol multiplies by it.
  if (hi < lo) {
    std::swap(hi, lo);
    dividir = true;
  }
  const int k = indice_triangular(hi, lo);
  // The Energy option decides which table is read. If it is unchecked, the length table is used.
  const double factor = optunit[0]->isChecked() ? factor_energia[k - 1] : factor_longitud[k - 1];
  txtunit[destino]->setText(formato_general(dividir ? valor / factor : valor * factor));
}

void Convert::rellena_tabla_ua() { rellena(*grid, tabla_ua); }

void Convert::rellena_tabla_constantes() { rellena(*grid1, tabla_constantes); }

}  // namespace brelto
