#include "generator/platform_qt/disk_path.h"

#include <QFile>

#include "platform/windows_path.h"

namespace platform_qt {

std::filesystem::path path_of(const QString& text) {
  return std::filesystem::path(QFile::encodeName(text).toStdString());
}

QString text_of(const std::filesystem::path& path) { return QFile::decodeName(path.string().c_str()); }

QString resolve_path(const QString& folder, const QString& relative_name) {
  return text_of(platform::resolve_path(path_of(folder), QFile::encodeName(relative_name).toStdString()));
}

}  // namespace platform_qt
