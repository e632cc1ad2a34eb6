/*
 * Shows one line as a child widget sized to the line's bounding box in its parent. set_points
 * stores twips and moves the widget, and paintEvent draws in local pixels.
 */
#include "generator/platform_qt/line_control.h"

#include <QPainter>

#include "generator/platform_qt/twips.h"

namespace platform_qt {
namespace {

QPoint in_pixels(QPoint twips) { return {to_pixels(twips.x()), to_pixels(twips.y())}; }

}  // namespace

LineControl::LineControl(QWidget* parent, const QColor& colour) : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::set_points(int x1, int y1, int x2, int y2) {
  start_ = {x1, y1};
  end_ = {x2, y2};
  // The widget covers the line's pixels and nothing more.
  setGeometry(QRect(in_pixels(start_), in_pixels(end_)).normalized());
  update();
}

void LineControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(colour_, 1));
  // Parent pixels minus the widget's origin: a line from (10,20) to (30,5) gives origin (10,5) and
  // is drawn from (0,15) to (20,0).
  painter.drawLine(in_pixels(start_) - pos(), in_pixels(end_) - pos());
}

}  // namespace platform_qt
