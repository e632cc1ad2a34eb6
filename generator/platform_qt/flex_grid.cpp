/*
 * Makes row 0 and column 0 of a QTableWidget act as headings. Each cell gets its item from cell(),
 * and keep_current_off_headings moves the current cell back off a heading. set_widths_ keeps the
 * widths set in twips, so that fitting a column never goes below them.
 */
#include "generator/platform_qt/flex_grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <algorithm>

#include "generator/platform_qt/twips.h"

namespace platform_qt {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  // Qt's own headers are hidden; row 0 and column 0 stand in for them.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  set_size(2, 2);
  connect(this, &QTableWidget::currentCellChanged, this, &FlexGrid::keep_current_off_headings);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &FlexGrid::scrolled);
}

void FlexGrid::set_size(int rows, int columns) {
  setRowCount(rows);
  setColumnCount(columns);
  // Every cell gets its item now, so that each has the right flags before any text is set.
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) cell(row, column);
}

QString FlexGrid::text(int row, int column) const {
  const QTableWidgetItem* found = item(row, column);
  return found ? found->text() : QString();
}

void FlexGrid::set_text(int row, int column, const QString& text) { cell(row, column).setText(text); }

void FlexGrid::set_alignment(int row, int column, Qt::Alignment alignment) {
  cell(row, column).setTextAlignment(alignment);
}

Qt::Alignment FlexGrid::alignment(int row, int column) const {
  const QTableWidgetItem* found = item(row, column);
  return found ? Qt::Alignment(found->textAlignment()) : Qt::Alignment();
}

void FlexGrid::set_column_width_twips(int column, int twips) {
  // Grows the list with zeros: setting column 3 first gives 0, 0, 0 and then that column's width.
  if (set_widths_.size() <= column) set_widths_.resize(column + 1);
  set_widths_[column] = to_pixels(twips);
  setColumnWidth(column, set_widths_[column]);
}

void FlexGrid::fit_column_to_contents(int column) {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  // The grid line takes a pixel of the column.
  const int line = showGrid() ? 1 : 0;
  // A column whose width was never set keeps the one it has.
  int widest = column < set_widths_.size() && set_widths_[column] > 0 ? set_widths_[column] : columnWidth(column);
  // Example: set width 60, fitted earlier to 120, texts now 50 wide, so 51 with the grid line; the
  // column goes back to 60.
  for (int row = 0; row < rowCount(); ++row)
    widest = std::max(widest, itemDelegate()->sizeHint(option, model()->index(row, column)).width() + line);
  setColumnWidth(column, widest);
}

void FlexGrid::fit_columns_to_contents(int first_column) {
  for (int column = first_column; column < columnCount(); ++column) fit_column_to_contents(column);
}

int FlexGrid::width_for_columns() const {
  // The scroll bar's width is counted whether it is shown or not.
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < columnCount(); ++column) width += columnWidth(column);
  return width;
}

int FlexGrid::height_for_rows() {
  // Rows are first resized to their text, which is why this method is not const; no header or
  // horizontal scroll bar is counted.
  resizeRowsToContents();
  int height = 2 * frameWidth();
  for (int row = 0; row < rowCount(); ++row) height += rowHeight(row);
  return height;
}

QRect FlexGrid::cell_rect_in(const QWidget& ancestor, int row, int column) const {
  const QRect in_viewport = visualRect(model()->index(row, column));
  // visualRect is in viewport coordinates, so the current scrolling is already part of the result.
  return {viewport()->mapTo(&ancestor, in_viewport.topLeft()), in_viewport.size()};
}

QTableWidgetItem& FlexGrid::cell(int row, int column) {
  if (QTableWidgetItem* found = item(row, column)) return *found;
  auto* made = new QTableWidgetItem;
  if (row == 0 || column == 0) {
    // Heading cells are enabled but not selectable, and no cell gets the editable flag.
    made->setFlags(Qt::ItemIsEnabled);
    made->setBackground(palette().button());
  } else {
    made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  setItem(row, column, made);
  return *made;
}

void FlexGrid::keep_current_off_headings(int row, int column, int previous_row, int previous_column) {
  if (row != 0 && column != 0) return;
  // Bounds are checked because the previous cell may lie outside a grid that has since shrunk.
  const bool previous_usable =
      previous_row > 0 && previous_column > 0 && previous_row < rowCount() && previous_column < columnCount();
  if (previous_usable) return setCurrentCell(previous_row, previous_column);
  if (rowCount() > 1 && columnCount() > 1) return setCurrentCell(1, 1);
  // setCurrentCell emits currentCellChanged again, but for a body cell or (-1, -1) this handler
  // returns at once, so it does not recurse.
  setCurrentCell(-1, -1);
}

}  // namespace platform_qt
