#include "generator/platform_qt/colours.h"

#include <QStyleOption>
#include <QStylePainter>
#include <cstdint>

namespace platform_qt {

QColor colour_of(double blue_green_red) {
  const auto value = static_cast<std::uint32_t>(blue_green_red);
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

void set_text_colour(QWidget& control, const QColor& colour) {
  QPalette palette = control.palette();
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Active, role, colour), palette.setColor(QPalette::Inactive, role, colour);
  control.setPalette(palette);
}

QColor text_colour(const QWidget& control) { return control.palette().color(QPalette::Active, QPalette::WindowText); }

void CaptionFrame::set_caption_colour(const QColor& colour) {
  caption_colour_ = colour;
  update();
}

namespace {

// Pixels between the frame's left edge and its caption, and around the
// caption's text inside the gap it leaves in the border.
constexpr int caption_indent = 6;
constexpr int caption_gap = 2;

}  // namespace

QRect CaptionFrame::border() const { return rect().adjusted(0, fontMetrics().height() / 2, 0, 0); }

QRect CaptionFrame::caption_area() const {
  const QSize text = fontMetrics().size(Qt::TextShowMnemonic, title());
  return {caption_indent, 0, text.width() + 2 * caption_gap, text.height()};
}

QRect CaptionFrame::inside() const {
  const int line = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
  return border().adjusted(line, line, -line, -line);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = border();
  painter.save();
  painter.setClipRegion(QRegion(rect()).subtracted(caption_area()));
  painter.drawPrimitive(QStyle::PE_Frame, frame);
  painter.restore();
  // Styles draw the caption in the window-text colour; changing it here, not
  // in the frame's palette, leaves the controls inside alone.
  QPalette colours = palette();
  if (isEnabled()) colours.setColor(QPalette::WindowText, caption_colour_);
  painter.drawItemText(caption_area(), Qt::AlignCenter | Qt::TextShowMnemonic, colours, isEnabled(), title(),
                       QPalette::WindowText);
}

}  // namespace platform_qt
