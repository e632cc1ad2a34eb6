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

QString motivo(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return "la carpeta no existe";
    case EACCES:
    case EPERM:
      return "no hay permiso para escribir en él";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "no queda espacio en el disco";
    case EROFS:
      return "el disco sólo se puede leer";
    default:
      return QString::fromLocal8Bit(std::strerror(error));
  }
}

// The folder as spelled, the file's own name found whatever its case.
QString en_disco(const QString& ruta) {
  const QFileInfo archivo(ruta);
  return platform_qt::resolve_path(archivo.path(), archivo.fileName());
}

}  // namespace

QString ruta_en_disco(const QString& ruta) {
  try {
    return en_disco(ruta);
  } catch (const platform::PathError&) {
    return ruta;
  }
}

QString escribe_caso(const QString& ruta, const std::string& caso, bool ampliar) {
  try {
    const QString destino = en_disco(ruta);
    std::string contenido;
    if (ampliar && QFileInfo::exists(destino)) {
      QFile anterior(destino);
      if (!anterior.open(QIODevice::ReadOnly)) return "no se ha podido leer el archivo que ya había";
      contenido = anterior.readAll().toStdString();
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
