#pragma once
// A pair of arrows, up above down.
// - Spin button: the arrows only report (up, down); the handler does the
//   stepping.
// - Up-down on a box: each arrow first steps the number in the box by the
//   increment, within the up-down's own range (a step that would pass a
//   bound stops at it), then reports changed (when the value moved) and up
//   or down.
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace platform_qt {

class StepArrows : public QWidget {
  Q_OBJECT
 public:
  explicit StepArrows(QWidget* parent = nullptr);

  void set_buddy(QLineEdit* box, int increment, int minimum, int maximum);
  int value() const { return value_; }

  // What a click on each arrow does.
  void step_up();
  void step_down();

 signals:
  void up();
  void down();
  void changed();

 private:
  void step(int direction);

  QToolButton* up_arrow_;
  QToolButton* down_arrow_;
  QPointer<QLineEdit> buddy_;
  int increment_ = 1;
  int minimum_ = 0;
  int maximum_ = 0;
  int value_ = 0;
};

}  // namespace platform_qt
