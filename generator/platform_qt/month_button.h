#pragma once
// The month's button of a month view names the month shown and opens the
// list of months: Qt sizes it for the name alone and draws the list's arrow
// in its corner, over the name's last letter ("diciembre").
class QCalendarWidget;

namespace platform_qt {

// Makes the button as wide as the longest month name of the view's locale
// with the arrow's room on either side, so that the centred name stays clear
// of it and the year does not shift from month to month.
void fit_month_button(QCalendarWidget& calendar);

}  // namespace platform_qt
