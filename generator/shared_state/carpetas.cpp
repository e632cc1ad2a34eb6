/*
 * Decides the generator's folders from the current directory and the binary's folder. It takes
 * each folder's spelling from resolve_path and gives every path a trailing "/".
 */
#include "generator/shared_state/carpetas.h"

#include <QDir>
#include <QFileInfo>

#include "generator/platform_qt/disk_path.h"

namespace brelto {

namespace {

// Adds the slash only when it is missing, so "a/" and "a" both come back as "a/".
QString con_barra(const QString& carpeta) { return carpeta.endsWith('/') ? carpeta : carpeta + '/'; }

// The folder below base, found whatever its case; created when missing.
QString carpeta_creada(const QString& base, const char* nombre) {
  const QString encontrada = platform_qt::resolve_path(base, nombre);
  // mkdir returns false when the folder already exists or cannot be made. Its result is ignored
  // either way, and the path is returned regardless.
  QDir().mkdir(encontrada);
  return con_barra(encontrada);
}

}  // namespace

Carpetas prepara_carpetas(const QString& directorio_actual, const QString& carpeta_binario) {
  Carpetas carpetas;
  carpetas.programa = con_barra(directorio_actual);
  carpetas.datos = carpeta_creada(carpetas.programa, "datos");
  carpetas.result = carpeta_creada(carpetas.programa, "result");
  const QString help = platform_qt::resolve_path(carpetas.programa, "help");
  // The help folder below the program folder wins only if it is a directory. Otherwise the path
  // below the binary's folder is used, without checking that it exists.
  carpetas.help = QFileInfo(help).isDir() ? con_barra(help)
                                          : con_barra(platform_qt::resolve_path(con_barra(carpeta_binario), "help"));
  return carpetas;
}

namespace {

// The first base is tried only for existence. The second path is returned unchecked.
QString primero_que_exista(const QString& relativo, const QString& primera_base, const QString& segunda_base) {
  const QString primera = platform_qt::resolve_path(con_barra(primera_base), relativo);
  if (QFileInfo::exists(primera)) return primera;
  return platform_qt::resolve_path(con_barra(segunda_base), relativo);
}

}  // namespace

QString busca_en_help(const QString& nombre, const QString& primera_base, const QString& segunda_base) {
  return primero_que_exista("help/" + nombre, primera_base, segunda_base);
}

QString programa_motor(const QString& dir_programa, const QString& carpeta_binario) {
  return primero_que_exista("kalp", dir_programa, carpeta_binario);
}

}  // namespace brelto
