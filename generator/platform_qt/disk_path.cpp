/*
 * Converts between QString and std::filesystem paths through Qt's file-name encoding and wraps
 * platform::resolve_path; ruta_en_disco falls back to the given text when resolving throws
 * PathError.
 */
#include "generator/platform_qt/disk_path.h"

#include <QFile>
#include <QFileInfo>

#include "platform/windows_path.h"

namespace platform_qt {

std::filesystem::path path_of(const QString& text) {
  return std::filesystem::path(QFile::encodeName(text).toStdString());
}

QString text_of(const std::filesystem::path& path) { return QFile::decodeName(path.string().c_str()); }

QString resolve_path(const QString& folder, const QString& relative_name) {
  return text_of(platform::resolve_path(path_of(folder), QFile::encodeName(relative_name).toStdString()));
}

QString resolve_file_path(const QString& path) {
  const QFileInfo file(path);
  return resolve_path(file.path(), file.fileName());
}

QString ruta_en_disco(const QString& ruta) {
  try {
    return resolve_file_path(ruta);
  } catch (const platform::PathError&) {
    // Only PathError is caught, so any other exception still propagates.
    return ruta;
  }
}

}  // namespace platform_qt
