#pragma once
// A line control: a straight line between two points given in twips inside
// its parent, drawn above whatever the parent paints. It takes no clicks.
#include <QColor>
#include <QPoint>
#include <QWidget>

namespace platform_qt {

class LineControl : public QWidget {
  Q_OBJECT
 public:
  explicit LineControl(QWidget* parent, const QColor& colour = Qt::black);

  void set_points(int x1, int y1, int x2, int y2);
  QPoint start_twips() const { return start_; }
  QPoint end_twips() const { return end_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint start_;
  QPoint end_;
  QColor colour_;
};

}  // namespace platform_qt
