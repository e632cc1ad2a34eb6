#pragma once
// The animation control: plays an uncompressed AVI clip in a loop. A clip
// that cannot be read leaves the control blank, without a message.
#include <QLabel>
#include <QTimer>

#include "generator/platform_qt/avi_clip.h"

namespace platform_qt {

class Animation : public QLabel {
  Q_OBJECT
 public:
  explicit Animation(QWidget* parent = nullptr);

  void open(const QString& path);
  void play();
  void stop();

  int frame_count() const { return static_cast<int>(clip_.frames.size()); }
  int current_frame() const { return current_; }
  bool is_playing() const { return timer_.isActive(); }
  // Moves to the next frame, as the clip's timer does.
  void advance();

 private:
  void show_frame();

  AviClip clip_;
  int current_ = 0;
  QTimer timer_;
};

}  // namespace platform_qt
