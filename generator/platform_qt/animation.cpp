/*
 * Plays a clip read by read_avi_file, showing frame current_ and letting the timer step through
 * the frames in a loop.
 */
#include "generator/platform_qt/animation.h"

#include <QPixmap>

namespace platform_qt {

Animation::Animation(QWidget* parent) : QLabel(parent) {
  setScaledContents(true);
  connect(&timer_, &QTimer::timeout, this, &Animation::advance);
}

void Animation::open(const QString& path) {
  stop();
  // A failed read leaves an empty clip, so frame_count is 0, play does nothing and show_frame
  // clears the label.
  clip_ = read_avi_file(path).value_or(AviClip{});
  current_ = 0;
  show_frame();
}

void Animation::play() {
  if (frame_count() > 1) timer_.start(clip_.frame_interval_ms);
}

void Animation::stop() { timer_.stop(); }

void Animation::advance() {
  if (frame_count() == 0) return;
  current_ = (current_ + 1) % frame_count();
  show_frame();
}

void Animation::show_frame() {
  if (frame_count() == 0) {
    clear();
    return;
  }
  setPixmap(QPixmap::fromImage(clip_.frames[current_]));
}

}  // namespace platform_qt
