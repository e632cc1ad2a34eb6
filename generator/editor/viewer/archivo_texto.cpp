/*
 * Reads a whole file at its on-disk path, converts its code-page-1252 bytes to a QString and turns
 * CRLF pairs into bare line feeds, keeping lone CRs; a file that cannot be opened gives nullopt.
 */
#include "generator/editor/viewer/archivo_texto.h"

#include <QFile>

#include "generator/platform_qt/disk_path.h"
#include "platform/codepage.h"

namespace brelto {

std::optional<QString> lee_texto(const QString& ruta) {
  QFile archivo(platform_qt::ruta_en_disco(ruta));
  if (!archivo.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = archivo.readAll();
  QString texto = QString::fromStdString(platform::cp1252_to_utf8(std::string_view(bytes.constData(), bytes.size())));
  texto.replace("\r\n", "\n");
  return texto;
}

}  // namespace brelto
