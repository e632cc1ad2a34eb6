#include "generator/platform_qt/flex_grid.h"

#include <QHeaderView>

namespace platform_qt {

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  set_size(2, 2);
}

void FlexGrid::set_size(int rows, int columns) {
  setRowCount(rows);
  setColumnCount(columns);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) cell(row, column);
}

QString FlexGrid::text(int row, int column) const {
  const QTableWidgetItem* found = item(row, column);
  return found ? found->text() : QString();
}

void FlexGrid::set_text(int row, int column, const QString& text) { cell(row, column).setText(text); }

QTableWidgetItem& FlexGrid::cell(int row, int column) {
  if (QTableWidgetItem* found = item(row, column)) return *found;
  auto* made = new QTableWidgetItem;
  if (row == 0 || column == 0) {
    made->setFlags(Qt::ItemIsEnabled);
    made->setBackground(palette().button());
  } else {
    made->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  }
  setItem(row, column, made);
  return *made;
}

}  // namespace platform_qt
