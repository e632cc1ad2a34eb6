/*
 * Works out how much room a control needs to show its whole text at the current fonts and styles,
 * and grows it to that room. It only ever grows a control: its top-left corner stays put.
 * text_width measures labels, buttons, option buttons, check boxes and combo boxes, and
 * room_for_text takes the larger of that width and the control's own. width_for_text rebuilds
 * QLineEdit's inner layout for a given text, and room_for_characters feeds it a worst-case string
 * of digits. x_after then places a neighbour clear of the grown control.
 */
#include "generator/platform_qt/text_room.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <algorithm>

#include "generator/platform_qt/twips.h"

namespace platform_qt {
namespace {

// What the style adds around a control's contents: measured on contents
// wide enough that no minimum width of the style's comes in.
int margins_of(const QWidget& control, QStyle::ContentsType type, const QStyleOption& option, int height) {
  // Measuring at 10000 pixels keeps the width well above any style minimum. Subtracting it back
  // leaves only the margins: if the style returns 10016, the margins are 16.
  constexpr int wide = 10000;
  return control.style()->sizeFromContents(type, &option, QSize(wide, height), &control).width() - wide;
}

// The option carries the caption: styles leave the caption's spacing out
// for a button without one.
template <class Option>
int button_width(const QAbstractButton& button, QStyle::ContentsType type, Option& option) {
  option.initFrom(&button);
  option.text = button.text();
  const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
  int contents = text.width();
  // The 4 pixels stand for the gap between the icon and the caption.
  if (!button.icon().isNull()) contents += button.iconSize().width() + 4;
  return contents + margins_of(button, type, option, text.height());
}

int text_width(const QWidget& control) {
  // An empty label or push button needs no room, so room_for_text keeps its size. Any control type
  // not listed also returns 0.
  if (const auto* label = qobject_cast<const QLabel*>(&control))
    return label->text().isEmpty() ? 0 : label->sizeHint().width();
  if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
    QStyleOptionButton style_option;
    return button_width(*option, QStyle::CT_RadioButton, style_option);
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&control)) {
    QStyleOptionButton style_option;
    return button_width(*box, QStyle::CT_CheckBox, style_option);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    QStyleOptionButton style_option;
    return button->text().isEmpty() ? 0 : button_width(*button, QStyle::CT_PushButton, style_option);
  }
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
    // The widest text in a combo box may be the placeholder or any one item. An empty, editable
    // combo still has its placeholder measured.
    int widest = list->fontMetrics().horizontalAdvance(list->placeholderText());
    for (int i = 0; i < list->count(); ++i)
      widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    QStyleOptionComboBox style_option;
    style_option.initFrom(list);
    style_option.editable = list->isEditable();
    return widest + margins_of(*list, QStyle::CT_ComboBox, style_option, list->fontMetrics().height());
  }
  return 0;
}

}  // namespace

QSize room_for_text(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  // A wrapped label keeps its width and grows only as tall as its lines need at that width.
  if (label && label->wordWrap())
    return {control.width(), std::max(control.height(), label->heightForWidth(control.width()))};
  return {std::max(control.width(), text_width(control)), std::max(control.height(), control.fontMetrics().height())};
}

void grow_to_text(QWidget& control) { control.resize(room_for_text(control)); }

int width_for_text(const QLineEdit& box, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  const QMargins margins = box.textMargins();
  // The frame is the box's width minus the width of its contents rectangle, so the style's own
  // padding is counted without naming it.
  const int frame = box.width() - box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box).width();
  // QLineEdit keeps 2 pixels clear on either side of its text and one for
  // the cursor after it, and scrolls a text that leaves less room than that.
  constexpr int line_margin = 2;
  const QFontMetrics metrics(box.font());
  // Only negative bearings count: a glyph that reaches past its advance on the left or right needs
  // that many more pixels.
  const int bearings = std::max(0, -metrics.minLeftBearing()) + std::max(0, -metrics.minRightBearing());
  // The extra 1 is the pixel the cursor takes after the text.
  return metrics.horizontalAdvance(text) + 1 + bearings + 2 * line_margin + margins.left() + margins.right() + frame;
}

int room_for_characters(const QLineEdit& box, int characters) {
  const QFontMetrics metrics(box.font());
  // Starting from the minus sign, a digit replaces it only when it is strictly wider. The string
  // is then built entirely from the widest of these characters; for 25 characters, that is 25
  // copies of it.
  QChar widest = '-';
  for (const QChar digit : QStringLiteral("0123456789"))
    if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest)) widest = digit;
  return std::max(box.width(), width_for_text(box, QString(characters, widest)));
}

void grow_to_characters(QLineEdit& box, int characters) {
  box.resize(room_for_characters(box, characters), box.height());
}

// right() + 1 is the first pixel past the control. A 60-twip gap adds 4 pixels.
int x_after(const QWidget& left, int gap_twips) { return left.geometry().right() + 1 + to_pixels(gap_twips); }

}  // namespace platform_qt
