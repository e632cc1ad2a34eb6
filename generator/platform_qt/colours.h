#pragma once
// Colours are stored as the numbers the data set's windows were designed
// with: blue, green and red bytes from the top, so &HC00000 (12582912) is
// blue 192.
#include <QColor>
#include <QGroupBox>

namespace platform_qt {

QColor colour_of(double blue_green_red);

// Text colour of an option button, check box or label.
void set_text_colour(QWidget& control, const QColor& colour);
QColor text_colour(const QWidget& control);

// A framed panel whose caption colour changes on its own: the controls
// inside keep theirs. Its border runs through the middle of the caption, as
// on the desktop its layouts were made for, so that controls placed a
// caption's height below its top stand clear of the border.
class CaptionFrame : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;
  void set_caption_colour(const QColor& colour);
  QColor caption_colour() const { return caption_colour_; }
  // The part within the border lines, where the controls belong.
  QRect inside() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect border() const;
  QRect caption_area() const;

  QColor caption_colour_ = Qt::black;
};

}  // namespace platform_qt
