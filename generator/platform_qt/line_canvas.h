#pragma once
// A drawing surface that keeps what was drawn on it (lines in twips, no
// antialiasing) until it is erased to its background.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace platform_qt {

class LineCanvas : public QWidget {
  Q_OBJECT
 public:
  LineCanvas(int width_twips, int height_twips, QWidget* parent = nullptr);

  void set_background(const QColor& colour);
  const QColor& background() const { return background_; }
  void erase();
  void draw_line(int x1, int y1, int x2, int y2, const QColor& colour, int width_pixels = 1);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  QColor background_ = Qt::white;
};

}  // namespace platform_qt
