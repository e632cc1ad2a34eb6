/*
 * Writes a case's bytes to a data file through platform::AtomicFile, either as the whole content
 * or after the bytes the file already holds, and turns every failure into a reason in Spanish.
 * Failures arrive as exceptions: a platform::PathError for a name that cannot be resolved, and a
 * std::system_error whose errno value motivo puts into words.
 */
#include "generator/editor/files/archivo_en_disco.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "generator/platform_qt/disk_path.h"
#include "platform/atomic_file.h"
#include "platform/windows_path.h"

namespace brelto {

namespace {

// Known errno values get a short reason of their own; any other code falls back to the C library's
// message, decoded from the local 8-bit encoding.
QString motivo(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return "la carpeta no existe";
    case EACCES:
    case EPERM: return "no hay permiso para escribir en él";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "no queda espacio en el disco";
    case EROFS: return "el disco sólo se puede leer";
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

}  // namespace

QString escribe_caso(const QString& ruta, const std::string& caso, bool ampliar) {
  try {
    const QString destino = platform_qt::resolve_file_path(ruta);
    std::string contenido;
    // When ampliar is set and the file exists, its old bytes come first, so the new content is old
    // bytes then the case; a missing file is simply written anew.
    if (ampliar && QFileInfo::exists(destino)) {
      QFile anterior(destino);
      if (!anterior.open(QIODevice::ReadOnly)) return "no se ha podido leer el archivo que ya había";
      contenido = anterior.readAll().toStdString();
      // readAll returns whatever it managed to read, so the device error is checked after it as
      // well as after open.
      if (anterior.error() != QFileDevice::NoError) return "no se ha podido leer el archivo que ya había";
    }
    contenido += caso;
    platform::AtomicFile archivo(platform_qt::path_of(destino));
    archivo.write(contenido);
    archivo.commit(platform::Durability::on_disk);
    return {};
  } catch (const platform::PathError&) {
    return "el nombre no es válido";
  } catch (const std::system_error& error) {
    return motivo(error.code().value());
  }
}

}  // namespace brelto
