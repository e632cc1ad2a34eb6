#pragma once
// The drives of a Windows desktop are the mounted file systems here.
#include <QStringList>

namespace platform_qt {

class Volumes {
 public:
  virtual ~Volumes() = default;
  // Root folders of the mounted, readable file systems, sorted.
  virtual QStringList roots() = 0;
};

class MountedVolumes final : public Volumes {
 public:
  QStringList roots() override;
};

}  // namespace platform_qt
