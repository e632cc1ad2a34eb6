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
// inside keep theirs.
class CaptionFrame : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;
  void set_caption_colour(const QColor& colour);
  QColor caption_colour() const { return caption_colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor caption_colour_ = Qt::black;
};

}  // namespace platform_qt
