/*
 * Two auto-repeating arrow buttons stacked without gaps, where each click runs step. With a buddy
 * box, step moves the box's number by the increment within the range and rewrites the box. It then
 * always emits up or down.
 */
#include "generator/platform_qt/step_arrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "generator/platform_qt/numbers_in_text.h"

namespace platform_qt {
namespace {

QToolButton* arrow(Qt::ArrowType type, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setArrowType(type);
  button->setAutoRepeat(true);
  // Clicks leave the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  return button;
}

}  // namespace

StepArrows::StepArrows(QWidget* parent)
    : QWidget(parent), up_arrow_(arrow(Qt::UpArrow, this)), down_arrow_(arrow(Qt::DownArrow, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(up_arrow_);
  layout->addWidget(down_arrow_);
  connect(up_arrow_, &QToolButton::clicked, this, &StepArrows::step_up);
  connect(down_arrow_, &QToolButton::clicked, this, &StepArrows::step_down);
}

void StepArrows::set_buddy(QLineEdit* box, int increment, int minimum, int maximum) {
  buddy_ = box;
  increment_ = increment;
  minimum_ = minimum;
  maximum_ = maximum;
  // Unreadable text starts from the minimum, and readable text is clamped to the range.
  value_ = std::clamp(whole_integer<int>(box->text()).value_or(minimum), minimum, maximum);
}

void StepArrows::step_up() { step(+1); }
void StepArrows::step_down() { step(-1); }

void StepArrows::step(int direction) {
  if (buddy_) {
    // The box may have been typed into since the last step: it leads.
    if (const auto typed = whole_integer<int>(buddy_->text())) value_ = std::clamp(*typed, minimum_, maximum_);
    const int next = std::clamp(value_ + direction * increment_, minimum_, maximum_);
    // Also rewrites a box whose text disagrees with the value. With range 0–10 and box "12", the
    // value clamps to 10 and next is 10; the text "12" becomes "10" and changed is emitted.
    if (next != value_ || whole_integer<int>(buddy_->text()) != next) {
      value_ = next;
      buddy_->setText(QString::number(next));
      emit changed();
    }
  }
  // Emitted on every click, even at a bound or without a buddy.
  emit direction > 0 ? up() : down();
}

}  // namespace platform_qt
