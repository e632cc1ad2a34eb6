#include "generator/platform_qt/colours.h"

#include <QStyleOptionGroupBox>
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

void CaptionFrame::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  // Styles draw the caption in the option's window-text colour; changing it
  // here, not in the frame's palette, leaves the controls inside alone.
  if (isEnabled()) {
    option.textColor = caption_colour_;
    option.palette.setColor(QPalette::WindowText, caption_colour_);
  }
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace platform_qt
