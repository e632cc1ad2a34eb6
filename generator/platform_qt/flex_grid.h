#pragma once
// A grid of texts whose row 0 and column 0 are fixed headings: grey, not
// selectable, not editable, never the current cell (a click on a heading
// leaves the current cell where it was). Cells are addressed (row, column)
// from 0, the headings included; the grid itself never edits a cell.
#include <QTableWidget>

namespace platform_qt {

class FlexGrid : public QTableWidget {
  Q_OBJECT
 public:
  explicit FlexGrid(QWidget* parent = nullptr);

  void set_size(int rows, int columns);
  QString text(int row, int column) const;
  void set_text(int row, int column, const QString& text);
  void set_alignment(int row, int column, Qt::Alignment alignment);
  Qt::Alignment alignment(int row, int column) const;
  void set_column_width_twips(int column, int twips);
  // The width that shows every column beside the vertical scroll bar.
  int width_for_columns() const;
  // The height that shows every row whole, each as high as its text.
  int height_for_rows();
  // Widens the column to its widest text, or brings it back to the width
  // last set for it when that is enough.
  void fit_column_to_contents(int column);
  // The same for each column from the first given on.
  void fit_columns_to_contents(int first_column = 0);
  // Where a cell lies in an ancestor's coordinates, as the grid shows it now.
  QRect cell_rect_in(const QWidget& ancestor, int row, int column) const;

 signals:
  // The contents moved under either scroll bar.
  void scrolled();

 private:
  QTableWidgetItem& cell(int row, int column);
  void keep_current_off_headings(int row, int column, int previous_row, int previous_column);

  QList<int> set_widths_;  // pixels, by column; 0 where none was set
};

}  // namespace platform_qt
