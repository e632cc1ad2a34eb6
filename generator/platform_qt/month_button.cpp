/*
 * Widens the calendar's month tool button, found by its Qt object name. Its width becomes the
 * widest standalone month name, plus the padding Qt adds around the text, plus two arrow
 * indicators.
 */
#include "generator/platform_qt/month_button.h"

#include <QCalendarWidget>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace platform_qt {

void fit_month_button(QCalendarWidget& calendar) {
  auto* button = calendar.findChild<QToolButton*>("qt_calendar_monthbutton");
  if (!button) return;
  button->setMinimumWidth(0);
  const QFontMetrics metrics(button->font());
  // The padding is the current size hint minus the current name's width.
  const int decoration = button->sizeHint().width() - metrics.horizontalAdvance(button->text());
  int longest = 0;
  for (int month = 1; month <= 12; ++month)
    longest = std::max(longest, metrics.horizontalAdvance(calendar.locale().standaloneMonthName(month)));
  const int arrow = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
  button->setMinimumWidth(longest + decoration + 2 * arrow);
}

}  // namespace platform_qt
