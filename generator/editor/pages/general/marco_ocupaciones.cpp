/*
 * Edits the occupation numbers and initial coefficients of the two spins, kept in mdkalp:
 * caso.noc_alfa and noc_beta (0 or 1 per function), caso.coef_alfa and coef_beta (a row per
 * function, column 0 the occupation text, columns 1..n the coefficients), a count of occupied
 * orbitals per spin and espin_actual. gridnoc shows the chosen spin's occupations in row 1 and
 * gridcoc a row per occupied orbital. A click lays a hidden box over the cell, and each change of
 * the box is written to the grid and read back into mdkalp at once. enlaza must run before
 * anything resizes or fills.
 */
#include "generator/editor/pages/general/marco_ocupaciones.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "generator/platform_qt/eleccion.h"
#include "generator/editor/pages/funciones/funciones_definidas.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/shared_state/resalte.h"
#include "generator/shared_state/nombres_controles.h"

namespace brelto {

using platform_qt::FlexGrid;
using platform_qt::rect_in_twips;

namespace {

// Cap on the function count taken from the row count.
constexpr int maximo_funciones = 100;
constexpr int ancho_cabecera = 550;
constexpr int ancho_ocupacion = 275;
constexpr int ancho_coeficiente = 550;
// Row height in twips for both grids.
constexpr int alto_fila = 225;
constexpr Qt::Alignment alineacion_coeficiente = Qt::AlignLeft | Qt::AlignTop;

using Matriz = std::vector<std::vector<QString>>;

// References into one spin's arrays in mdkalp, valid as long as those arrays are not replaced.
struct Espin {
  std::vector<std::int16_t>& noc;
  Matriz& coef;
  std::int16_t& ocupados;
};

// 0 is alfa; any other value is beta.
Espin espin(std::int16_t cual) {
  DatosCaso& caso = mdkalp.caso;
  if (cual == 0) return {caso.noc_alfa, caso.coef_alfa, mdkalp.num_ocupados_alfa};
  return {caso.noc_beta, caso.coef_beta, mdkalp.num_ocupados_beta};
}

// Only the exact text "1" counts as occupied; "01" or " 1" do not.
bool ocupado(const QString& columna_0) { return columna_0 == "1"; }

// A coefficient carried over by a resize: a number comes back as its
// shortest text that reads back the same ("0.50" as "0.5"); anything else as
// it was typed.
QString arrastrado(const QString& texto) {
  const auto valor = platform_qt::whole_number(texto);
  if (!valor) return texto;
  char cifras[32];
  const auto hecho = std::to_chars(cifras, cifras + sizeof cifras, *valor);
  return QString::fromLatin1(cifras, static_cast<int>(hecho.ptr - cifras));
}

// n rows of n + 1 columns, all "0", with the overlapping top-left part carried over. Going from 2
// functions to 3 copies the old 2×3 block and leaves the third row and fourth column "0"; going
// from 3 to 2 drops row 3 and column 3.
Matriz redimensionada(const Matriz& antes, int n) {
  Matriz nueva(static_cast<std::size_t>(n), std::vector<QString>(static_cast<std::size_t>(n) + 1, "0"));
  const std::size_t filas = std::min(antes.size(), nueva.size());
  for (std::size_t i = 0; i < filas; ++i) {
    const std::size_t columnas = std::min(antes[i].size(), nueva[i].size());
    for (std::size_t j = 0; j < columnas; ++j) nueva[i][j] = arrastrado(antes[i][j]);
  }
  return nueva;
}

}  // namespace

MarcoOcupaciones::MarcoOcupaciones(QWidget* parent, QRect geometry_twips)
    : CaptionFrame(QString::fromUtf8("Números de ocupación y coeficientes iniciales"), parent) {
  // The geometry is set before the controls because create_controls places the buttons from the
  // frame's height.
  setGeometry(rect_in_twips(geometry_twips.x(), geometry_twips.y(), geometry_twips.width(), geometry_twips.height()));
  create_controls();
  connect_handlers();
  name_controls();
}

void MarcoOcupaciones::name_controls() {
  nombra({{lbnoc, "lbnoc"},
          {btautonoc, "btautonoc"},
          {gridnoc, "gridnoc"},
          {lbcoc, "lbcoc"},
          {gridcoc, "gridcoc"},
          {btmnula, "btmnula"},
          {btmunidad, "btmunidad"},
          {btleeres, "btleeres"},
          {txtnoc, "txtnoc"},
          {txtcoc, "txtcoc"}});
  nombra(optnoc, "optnoc");
}

// Clears both spins and sets num_fb to 0, so the next redimensiona_noc always finds a change. Beta
// is chosen and then Alfa, each with optnoc_Click for its spin, which resizes both spins to the
// current count; espin_actual ends at 0.
void MarcoOcupaciones::pon_valores_nuevos() {
  DatosCaso& caso = mdkalp.caso;
  caso.num_fb = 0;
  for (auto* ocupacion : {&caso.noc_alfa, &caso.noc_beta}) ocupacion->clear();
  for (auto* matriz : {&caso.coef_alfa, &caso.coef_beta}) matriz->clear();
  platform_qt::elige(optnoc[1], [this] { optnoc_Click(1); });
  gridnoc->set_text(1, 1, "0");
  platform_qt::elige(optnoc[0], [this] { optnoc_Click(0); });
  gridnoc->set_text(0, 0, "Alfa");
  gridnoc->set_text(1, 1, "0");
  gridcoc->set_size(1, gridcoc->columnCount());
  gridcoc->set_text(0, 0, "Alfa");
  mdkalp.espin_actual = 0;
}

void MarcoOcupaciones::muestra_alfa() {
  optnoc[0]->setChecked(true);
  optnoc_Click(0);
}

// Shows the checked spin again without resizing.
void MarcoOcupaciones::refresca_espin_elegido() { muestra_noc(optnoc[0]->isChecked() ? 0 : 1); }

void MarcoOcupaciones::enlaza(const NucleosDefinidos& nucleos, const FuncionesDefinidas& funciones) {
  nucleos_ = &nucleos;
  funciones_ = &funciones;
}

void MarcoOcupaciones::create_controls() {
  optnoc[0] = new QRadioButton("Orbital Alfa", this);
  optnoc[0]->setGeometry(rect_in_twips(120, 210, 1900, 240));
  optnoc[1] = new QRadioButton("Orbital Beta", this);
  optnoc[1]->setGeometry(rect_in_twips(2280, 210, 1900, 240));
  optnoc[0]->setChecked(true);
  lbnoc = new QLabel(QString::fromUtf8("Nº de ocupación:"), this);
  lbnoc->setGeometry(rect_in_twips(120, 465, 1700, 270));
  btautonoc = new QPushButton("Auto", this);
  btautonoc->setGeometry(rect_in_twips(1860, 450, 780, 285));

  // Both grids share the row height, the header column width and a start of one row by two
  // columns.
  auto rejilla = [this](int arriba, int ancho, int alto) {
    auto* hecha = new FlexGrid(this);
    hecha->setGeometry(rect_in_twips(120, arriba, ancho, alto));
    hecha->horizontalHeader()->setMinimumSectionSize(1);
    hecha->verticalHeader()->setMinimumSectionSize(1);
    hecha->verticalHeader()->setDefaultSectionSize(platform_qt::to_pixels(alto_fila));
    hecha->set_size(1, 2);
    hecha->set_column_width_twips(0, ancho_cabecera);
    return hecha;
  };
  // Height 0 here; the fixed height below replaces it.
  gridnoc = rejilla(750, 4320, 0);
  gridnoc->set_size(2, 2);
  gridnoc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gridnoc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Two rows and the scroll bar below them.
  gridnoc->setFixedHeight(2 * platform_qt::to_pixels(alto_fila) +
                          gridnoc->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, gridnoc) +
                          2 * gridnoc->frameWidth());
  // The twips just below gridnoc, where the coefficient label starts.
  const int bajo_noc = platform_qt::to_twips(gridnoc->geometry().bottom() + 1);
  lbcoc = new QLabel("Coeficientes iniciales:", this);
  lbcoc->setGeometry(rect_in_twips(120, bajo_noc + 30, 2400, 240));
  // The three buttons stand in a column at the bottom right, as wide as the
  // widest caption needs; the coefficient grid ends a gap before them.
  const int alto_marco = platform_qt::to_twips(height());
  // Buttons are placed by their distance above the frame's bottom.
  auto boton = [this, alto_marco](const char* titulo, int sobre_el_pie) {
    auto* hecho = new QPushButton(titulo, this);
    hecho->setGeometry(rect_in_twips(3240, alto_marco - sobre_el_pie, 1200, 300));
    return hecho;
  };
  btmnula = boton("Matriz nula", 735);
  btmunidad = boton("Matriz unidad", 405);
  btleeres = boton("Lee *.res", 1065);
  // All three take the widest caption's width and keep their right edge at 4440 twips.
  int ancho_botones = 0;
  for (const QPushButton* hecho : {btmnula, btmunidad, btleeres})
    ancho_botones = std::max(ancho_botones, platform_qt::room_for_text(*hecho).width());
  const int derecha_botones = platform_qt::to_pixels(3240 + 1200);
  for (QPushButton* hecho : {btmnula, btmunidad, btleeres})
    hecho->setGeometry(derecha_botones - ancho_botones, hecho->y(), ancho_botones, hecho->height());
  const int arriba_coc = bajo_noc + 285;
  const int hueco_botones = 90;
  // gridcoc runs from the 120-twip margin to hueco_botones before the buttons, down to 90 twips
  // above the bottom.
  gridcoc =
      rejilla(arriba_coc, platform_qt::to_twips(btmnula->x()) - hueco_botones - 120, alto_marco - 90 - arriba_coc);

  auto caja = [this](Qt::Alignment alineacion, int maximo) {
    auto* hecha = new platform_qt::TextBox(this);
    hecha->set_typing_limit(maximo);
    hecha->setFrame(false);
    hecha->setAlignment(alineacion);
    hecha->hide();
    return hecha;
  };
  // txtnoc takes a single character; both boxes stay hidden until a cell is clicked.
  txtnoc = caja(Qt::AlignRight, 1);
  txtcoc = caja(Qt::AlignLeft, 0);
}

void MarcoOcupaciones::connect_handlers() {
  for (int i = 0; i < 2; ++i) platform_qt::on_click(optnoc[i], [this, i] { optnoc_Click(i); });
  // Only the Auto button marks the set modified; cuenta_fb_pulsada calls btautonoc_Click without
  // it.
  connect(btautonoc, &QPushButton::clicked, this, [this] {
    btautonoc_Click();
    marca_modificado();
  });
  connect(btmnula, &QPushButton::clicked, this, &MarcoOcupaciones::btmnula_Click);
  connect(btmunidad, &QPushButton::clicked, this, &MarcoOcupaciones::btmunidad_Click);
  connect(btleeres, &QPushButton::clicked, this, &MarcoOcupaciones::leeres_pedido);
  connect(gridnoc, &FlexGrid::clicked, this, &MarcoOcupaciones::gridnoc_Click);
  connect(gridcoc, &FlexGrid::clicked, this, &MarcoOcupaciones::gridcoc_Click);
  connect(txtnoc, &QLineEdit::textChanged, this, &MarcoOcupaciones::txtnoc_Change);
  connect(txtcoc, &QLineEdit::textChanged, this, &MarcoOcupaciones::txtcoc_Change);
  platform_qt::on_key_press(txtnoc, [this](std::int16_t& tecla) { txtnoc_KeyPress(tecla); });
  platform_qt::on_key_press(txtcoc, [this](std::int16_t& tecla) { txtcoc_KeyPress(tecla); });
  connect_editing(*gridnoc, *txtnoc);
  connect_editing(*gridcoc, *txtcoc);
}

// The box hides when it loses the focus or its grid scrolls; the focus on
// either selects the box's whole text.
void MarcoOcupaciones::connect_editing(FlexGrid& grid, QLineEdit& caja) {
  platform_qt::on_lost_focus(&caja, [&caja] { caja.hide(); });
  connect(&grid, &FlexGrid::scrolled, &caja, &QLineEdit::hide);
  for (QWidget* control : {static_cast<QWidget*>(&grid), static_cast<QWidget*>(&caja)})
    platform_qt::on_got_focus(control, [&caja] {
      QMetaObject::invokeMethod(&caja, &QLineEdit::selectAll, Qt::QueuedConnection);
    });
}

void MarcoOcupaciones::marca_modificado() {
  mdkalp.modificado = true;
  emit caso_modificado();
}

// The row count clamped to 0..100.
int MarcoOcupaciones::numero_de_funciones() const { return std::clamp(funciones_->num_filas(), 0, maximo_funciones); }

// An open box closes, then the spin is switched, resized if the count changed, and both grids show
// its corner caption and data.
void MarcoOcupaciones::optnoc_Click(int Index) {
  txtnoc->hide();
  txtcoc->hide();
  mdkalp.espin_actual = static_cast<std::int16_t>(Index);
  redimensiona_noc();
  const QString esquina = Index == 0 ? "Alfa" : "Beta";
  gridnoc->set_text(0, 0, esquina);
  gridcoc->set_text(0, 0, esquina);
  colorea_grupo(optnoc, Index);
  muestra_noc(static_cast<std::int16_t>(Index));
}

// Returns at once when the count is unchanged. Otherwise both spins' noc arrays grow with empty
// orbitals or shrink, their coefficients go through redimensionada, and both grids get n + 1
// columns headed 1..n. The closing optnoc_Click comes back here but returns at the first test, as
// num_fb now equals n.
void MarcoOcupaciones::redimensiona_noc() {
  DatosCaso& caso = mdkalp.caso;
  const int n = numero_de_funciones();
  if (n == caso.num_fb) return;
  caso.num_fb = static_cast<std::int16_t>(n);
  for (std::int16_t cual : {0, 1}) {
    const Espin arrays = espin(cual);
    arrays.noc.resize(static_cast<std::size_t>(n), 0);
    arrays.coef = redimensionada(arrays.coef, n);
  }
  for (FlexGrid* grid : {gridnoc, gridcoc}) {
    grid->set_size(grid->rowCount(), n + 1);
    grid->set_column_width_twips(0, ancho_cabecera);
    for (int i = 1; i <= n; ++i) {
      grid->set_column_width_twips(i, grid == gridnoc ? ancho_ocupacion : ancho_coeficiente);
      grid->set_text(0, i, QString::number(i));
      grid->set_alignment(0, i, Qt::AlignCenter);
    }
  }
  optnoc_Click(optnoc[0]->isChecked() ? 0 : 1);
}

void MarcoOcupaciones::muestra_noc(std::int16_t cual) {
  const Espin arrays = espin(cual);
  for (std::size_t i = 0; i < arrays.noc.size(); ++i)
    gridnoc->set_text(1, static_cast<int>(i) + 1, QString::number(arrays.noc[i]));
  gridnoc->fit_columns_to_contents(1);  // the headings' column keeps its width
  muestra_coeficientes(cual);
}

// m counts the orbitals whose noc is 1, and gridcoc gets m + 1 rows. Orbitals are walked by column
// 0 of coef: unoccupied ones are zeroed whole, occupied ones fill the next row, and the fila <= m
// test stops rows beyond the grid. Example: noc {1, 0, 1} shows orbitals 1 and 3 in rows 1 and 2.
void MarcoOcupaciones::muestra_coeficientes(std::int16_t cual) {
  const Espin arrays = espin(cual);
  const int n = static_cast<int>(arrays.noc.size());
  const int m = static_cast<int>(std::count(arrays.noc.begin(), arrays.noc.end(), 1));
  gridcoc->set_size(m + 1, n + 1);
  int fila = 0;
  for (int j = 0; j < n; ++j) {
    std::vector<QString>& orbital = arrays.coef[static_cast<std::size_t>(j)];
    if (!ocupado(orbital[0])) {
      std::fill(orbital.begin(), orbital.end(), "0");
    } else if (++fila <= m) {
      gridcoc->set_text(fila, 0, QString::number(j + 1));
      for (int k = 1; k <= n; ++k) {
        gridcoc->set_text(fila, k, orbital[static_cast<std::size_t>(k)]);
        gridcoc->set_alignment(fila, k, alineacion_coeficiente);
      }
    }
  }
  arrays.ocupados = static_cast<std::int16_t>(m);
  gridcoc->fit_columns_to_contents(1);
}

// noc is 1 only for "1", but column 0 keeps the typed text ("0" when empty); a "2" therefore reads
// as empty and muestra_coeficientes then zeroes that orbital.
void MarcoOcupaciones::lee_grid_noc(std::int16_t cual) {
  const Espin arrays = espin(cual);
  for (std::size_t i = 0; i < arrays.noc.size(); ++i) {
    const QString texto = gridnoc->text(1, static_cast<int>(i) + 1);
    // Anything but "1" is an empty orbital.
    arrays.noc[i] = ocupado(texto) ? 1 : 0;
    arrays.coef[i][0] = texto.isEmpty() ? QString("0") : texto;
  }
  muestra_coeficientes(cual);
}

// Grid row fila follows the occupied orbitals in order. Unoccupied orbitals keep column 0 and have
// their coefficients reset to "0"; empty cells read as "0".
void MarcoOcupaciones::lee_grid_coc(std::int16_t cual) {
  const Espin arrays = espin(cual);
  int fila = 0;
  for (std::vector<QString>& orbital : arrays.coef) {
    if (!ocupado(orbital[0])) {
      std::fill(orbital.begin() + 1, orbital.end(), "0");
      continue;
    }
    ++fila;
    for (int c = 1; c < static_cast<int>(orbital.size()); ++c) {
      gridcoc->set_alignment(fila, c, alineacion_coeficiente);
      const QString texto = gridcoc->text(fila, c);
      orbital[static_cast<std::size_t>(c)] = texto.isEmpty() ? QString("0") : texto;
    }
  }
}

void MarcoOcupaciones::rellena_noc() {
  // Each charge's leading number is rounded with nearbyint, so 2.5 counts as 2 electrons.
  const int nucleos = std::clamp(nucleos_->numero_de_nucleos(), 0, NucleosDefinidos::max_nucleos);
  // Summed in double precision: five charges of 9999999999 must not wrap.
  double electrones = 0;
  for (int k = 1; k <= nucleos; ++k) {
    const QString carga = nucleos_->carga(k);
    if (!carga.isEmpty()) electrones += std::nearbyint(platform_qt::leading_number(carga));  // halves to even
  }
  double colocados = 0;
  DatosCaso& caso = mdkalp.caso;
  // Electrons go alfa then beta, orbital by orbital: 3 electrons over 3 functions give alfa {1, 1,
  // 0} and beta {1, 0, 0}. The beta arrays must be as long as noc_alfa.
  for (std::size_t i = 0; i < caso.noc_alfa.size(); ++i)
    for (std::int16_t cual : {0, 1}) {
      const Espin arrays = espin(cual);
      const bool lleno = colocados < electrones;
      // The bool adds 1 for each orbital filled.
      colocados += lleno;
      arrays.noc[i] = lleno ? 1 : 0;
      arrays.coef[i][0] = lleno ? "1" : "0";
    }
  optnoc_Click(optnoc[0]->isChecked() ? 0 : 1);
}

// The count arrows resize only when the count changed, but always refill the occupations.
void MarcoOcupaciones::cuenta_fb_pulsada(bool cambiada) {
  if (cambiada) redimensiona_noc();
  btautonoc_Click();
  txtnoc->hide();
}

void MarcoOcupaciones::btautonoc_Click() { rellena_noc(); }

// Column 0 of each row holds its orbital's number, so the unit matrix puts "1" only where the
// column equals it: the row of orbital 3 gets "1" in column 3. A heading that is not a whole
// number gives 0 and a row of zeros. The grid is then read back into mdkalp.
void MarcoOcupaciones::rellena_matriz(bool unidad) {
  txtcoc->hide();
  const int m = espin(mdkalp.espin_actual).ocupados;
  const int n = mdkalp.caso.num_fb;
  for (int r = 1; r <= m; ++r) {
    const int orbital = platform_qt::whole_integer<int>(gridcoc->text(r, 0)).value_or(0);
    for (int j = 1; j <= n; ++j) gridcoc->set_text(r, j, unidad && j == orbital ? "1" : "0");
  }
  gridcoc->fit_columns_to_contents(1);
  lee_grid_coc(mdkalp.espin_actual);
  marca_modificado();
}

void MarcoOcupaciones::btmnula_Click() { rellena_matriz(false); }
void MarcoOcupaciones::btmunidad_Click() { rellena_matriz(true); }

// Editing a cell of the occupation and coefficient grids: the box laid over
// the clicked cell, its keys, and every change written back at once.

void MarcoOcupaciones::abre_caja(FlexGrid& grid, QLineEdit& caja) {
  const int fila = grid.currentRow();
  const int columna = grid.currentColumn();
  // Heading row and column are not editable.
  if (fila < 1 || columna < 1) return;
  caja.setText(grid.text(fila, columna));
  // The cell's rectangle in this frame's coordinates, so the box covers it exactly.
  caja.setGeometry(grid.cell_rect_in(*this, fila, columna));
  caja.show();
  caja.raise();
  caja.setFocus(Qt::MouseFocusReason);
}

// The cell's column widens with what is typed, and the box with its cell.
void MarcoOcupaciones::escribe_celda(FlexGrid& grid, QLineEdit& caja) {
  const int fila = grid.currentRow();
  const int columna = grid.currentColumn();
  // Same guard as abre_caja: a heading cell is never written.
  if (fila < 1 || columna < 1) return;
  grid.set_text(fila, columna, caja.text());
  grid.fit_column_to_contents(columna);
  if (caja.isVisible()) caja.setGeometry(grid.cell_rect_in(*this, fila, columna));
}

void MarcoOcupaciones::gridnoc_Click() { abre_caja(*gridnoc, *txtnoc); }

// Only when at least one orbital is occupied.
void MarcoOcupaciones::gridcoc_Click() {
  if (gridcoc->rowCount() >= 2) abre_caja(*gridcoc, *txtcoc);
}

// "0", "1", Backspace and Enter; nothing else reaches the box.
void MarcoOcupaciones::txtnoc_KeyPress(std::int16_t& tecla) {
  if (tecla != '0' && tecla != '1' && tecla != teclas::retroceso && tecla != 13) tecla = 0;
}

void MarcoOcupaciones::txtcoc_KeyPress(std::int16_t& tecla) {
  // Coefficients take up to 10 characters through validanumfloat.
  if (validanumfloat(10, tecla, txtcoc->text())) emit caso_modificado();
}

// Each keystroke writes the cell, reads the whole row back into the current spin and marks the set
// modified.
void MarcoOcupaciones::txtnoc_Change() {
  escribe_celda(*gridnoc, *txtnoc);
  lee_grid_noc(mdkalp.espin_actual);
  marca_modificado();
}

void MarcoOcupaciones::txtcoc_Change() {
  escribe_celda(*gridcoc, *txtcoc);
  lee_grid_coc(mdkalp.espin_actual);
  marca_modificado();
}

}  // namespace brelto
