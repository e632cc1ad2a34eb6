/*
 * Keeps a lasting image, sized from twips to pixels, and fixes the widget to that size. erase and
 * draw_line change the image and ask for a repaint, and each paint event just copies the image to
 * the widget.
 */
#include "generator/platform_qt/line_canvas.h"

#include <QPainter>

#include "generator/platform_qt/twips.h"

namespace platform_qt {

LineCanvas::LineCanvas(int width_twips, int height_twips, QWidget* parent)
    : QWidget(parent), image_(to_pixels(width_twips), to_pixels(height_twips), QImage::Format_RGB32) {
  setFixedSize(image_.size());
  // Fills the new image, whose pixels start unset.
  erase();
}

void LineCanvas::set_background(const QColor& colour) {
  background_ = colour;
  erase();
}

void LineCanvas::erase() {
  image_.fill(background_);
  update();
}

void LineCanvas::draw_line(int x1, int y1, int x2, int y2, const QColor& colour, int width_pixels) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(colour, width_pixels));
  painter.drawLine(to_pixels(x1), to_pixels(y1), to_pixels(x2), to_pixels(y2));
  update();
}

void LineCanvas::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, image_); }

}  // namespace platform_qt
