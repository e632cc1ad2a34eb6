// Editing a cell of the occupation and coefficient grids: the box laid over
// the clicked cell, its keys, and every change written back at once.
#include <QLineEdit>

#include "generator/shared_state/filtros_teclado.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"

using platform_qt::FlexGrid;

void MarcoOcupaciones::abre_caja(FlexGrid& grid, QLineEdit& caja) {
  const int fila = grid.currentRow();
  const int columna = grid.currentColumn();
  if (fila < 1 || columna < 1) return;
  caja.setText(grid.text(fila, columna));
  caja.setGeometry(grid.cell_rect_in(*this, fila, columna));
  caja.show();
  caja.raise();
  caja.setFocus(Qt::MouseFocusReason);
}

// The cell's column widens with what is typed, and the box with its cell.
void MarcoOcupaciones::escribe_celda(FlexGrid& grid, QLineEdit& caja) {
  const int fila = grid.currentRow();
  const int columna = grid.currentColumn();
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
  if (validanumfloat(10, tecla, txtcoc->text())) emit caso_modificado();
}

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
