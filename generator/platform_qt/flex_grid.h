#pragma once
// A grid of texts whose row 0 and column 0 are fixed headings: grey, not
// selectable, not editable. Cells are addressed (row, column) from 0, the
// headings included; the grid itself never edits a cell.
#include <QTableWidget>

namespace platform_qt {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  void set_size(int rows, int columns);
  QString text(int row, int column) const;
  void set_text(int row, int column, const QString& text);

 private:
  QTableWidgetItem& cell(int row, int column);
};

}  // namespace platform_qt
