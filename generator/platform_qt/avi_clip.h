#pragma once
// Reader of uncompressed AVI clips (RIFF "AVI ", one video stream of
// bottom-up or top-down DIB frames, 8 bits with a palette or 24 bits), the
// only kind the help folder holds.
#include <QByteArray>
#include <QImage>
#include <optional>
#include <vector>

namespace platform_qt {

struct AviClip {
  std::vector<QImage> frames;
  int frame_interval_ms = 100;
};

// Nothing for a file that is not such a clip, is cut short or is
// implausibly large; the bytes are never trusted beyond their size.
std::optional<AviClip> read_avi(const QByteArray& bytes);
std::optional<AviClip> read_avi_file(const QString& path);

}  // namespace platform_qt
