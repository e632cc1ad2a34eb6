/*
 * Walks a folder tree depth first and reports each matching file through a callback. It stops when
 * seguir refuses or the found-file limit is reached. The file-system id taken at the start is
 * shared state: a subfolder is entered only when it reports the same id.
 */
#include "generator/tools/busqueda_archivos.h"

#include <QDir>
#include <sys/stat.h>

#include "generator/platform_qt/file_lists.h"

namespace brelto {

std::optional<std::uint64_t> BusquedaArchivos::sistema_en_disco(const QString& carpeta) {
  struct stat datos {};
  // lstat does not follow a final symbolic link. Any failure yields no id.
  if (::lstat(QFile::encodeName(carpeta).constData(), &datos) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(datos.st_dev);
}

BusquedaArchivos::BusquedaArchivos(QString patron, std::function<bool()> seguir, SistemaArchivos sistema)
    : patron_(std::move(patron)), seguir_(std::move(seguir)), sistema_(std::move(sistema)) {}

bool BusquedaArchivos::recorre(const QString& inicio, const Encontrado& encontrado) {
  lleno_ = false;
  encontrados_ = 0;
  sistema_inicio_ = sistema_(inicio);
  // An unreadable start gives no id. The walk then ends at once with true and nothing found.
  if (!sistema_inicio_) return true;
  return recorre_carpeta(inicio, encontrado);
}

bool BusquedaArchivos::recorre_carpeta(const QString& carpeta, const Encontrado& encontrado) {
  if (!seguir_()) return false;
  const QDir dir(carpeta);
  const QStringList subcarpetas = platform_qt::subfolders(carpeta);
  for (auto nombre = subcarpetas.crbegin(); nombre != subcarpetas.crend(); ++nombre) {
    const QString debajo = dir.filePath(*nombre);
    // A subfolder whose id cannot be read yields nullopt, which differs from the start's id, so
    // that subfolder is skipped.
    if (sistema_(debajo) != sistema_inicio_) continue;
    if (!recorre_carpeta(debajo, encontrado)) return false;
  }
  for (const QString& nombre : platform_qt::matching_files(carpeta, patron_)) {
    // The limit is checked before counting. Exactly 32767 files are reported; the next one sets
    // lleno_ and abandons the walk.
    if (encontrados_ >= maximo_encontrados) {
      lleno_ = true;
      return false;
    }
    ++encontrados_;
    encontrado(dir.filePath(nombre));
  }
  return true;
}

}  // namespace brelto
