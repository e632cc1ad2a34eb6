/*
 * Collects the root paths of the mounted volumes that are valid and ready, sorted, each root only
 * once.
 */
#include "generator/platform_qt/volumes.h"

#include <QStorageInfo>

namespace platform_qt {

QStringList MountedVolumes::roots() {
  QStringList roots;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
  roots.sort();
  roots.removeDuplicates();
  return roots;
}

}  // namespace platform_qt
