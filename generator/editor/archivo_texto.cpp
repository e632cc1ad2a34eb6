/*
 * Maps a path onto the file's name as found on disk, then reads that file whole. Its
 * code-page-1252 bytes are converted to UTF-8 for a QString.
 */
#include "generator/editor/archivo_texto.h"

#include <QFile>
#include <QFileInfo>

#include "platform/codepage.h"
#include "platform/windows_path.h"

QString ruta_en_disco(const QString& ruta) {
  const QFileInfo archivo(ruta);
  try {
    return QFile::decodeName(
        platform::resolve_path(QFile::encodeName(archivo.path()).toStdString(), QFile::encodeName(archivo.fileName()).toStdString())
            .c_str());
  } catch (const platform::PathError&) {
    // When the name cannot be resolved, the path is returned as given, and opening the file
    // decides.
    return ruta;
  }
}

std::optional<QString> lee_texto(const QString& ruta) {
  QFile archivo(ruta_en_disco(ruta));
  if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = archivo.readAll();
  QString texto = QString::fromStdString(platform::cp1252_to_utf8(std::string_view(bytes.constData(), bytes.size())));
  // Only CR LF pairs change; a bare CR stays.
  texto.replace("\r\n", "\n");
  return texto;
}
