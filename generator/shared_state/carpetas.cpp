#include "generator/shared_state/carpetas.h"

#include <filesystem>
#include <system_error>

#include "platform/windows_path.h"

namespace {

QString con_barra(const QString& carpeta) { return carpeta.endsWith('/') ? carpeta : carpeta + '/'; }

std::filesystem::path ruta(const QString& texto) { return std::filesystem::path(texto.toStdString()); }

QString texto(const std::filesystem::path& ruta) { return QString::fromStdString(ruta.string()); }

// The folder below base, found whatever its case; created when missing.
QString carpeta_creada(const QString& base, const char* nombre) {
  const std::filesystem::path encontrada = platform::resolve_path(ruta(base), nombre);
  std::error_code ignorado;
  std::filesystem::create_directory(encontrada, ignorado);
  return con_barra(texto(encontrada));
}

}  // namespace

Carpetas prepara_carpetas(const QString& directorio_actual, const QString& carpeta_binario) {
  Carpetas carpetas;
  carpetas.programa = con_barra(directorio_actual);
  carpetas.datos = carpeta_creada(carpetas.programa, "datos");
  carpetas.result = carpeta_creada(carpetas.programa, "result");
  const std::filesystem::path help = platform::resolve_path(ruta(carpetas.programa), "help");
  std::error_code ignorado;
  carpetas.help = std::filesystem::is_directory(help, ignorado)
                      ? con_barra(texto(help))
                      : con_barra(texto(platform::resolve_path(ruta(con_barra(carpeta_binario)), "help")));
  return carpetas;
}

namespace {

QString primero_que_exista(const std::string& relativo, const QString& primera_base, const QString& segunda_base) {
  const std::filesystem::path primera = platform::resolve_path(ruta(con_barra(primera_base)), relativo);
  std::error_code ignorado;
  if (std::filesystem::exists(primera, ignorado)) return texto(primera);
  return texto(platform::resolve_path(ruta(con_barra(segunda_base)), relativo));
}

}  // namespace

QString busca_en_help(const QString& nombre, const QString& primera_base, const QString& segunda_base) {
  return primero_que_exista("help/" + nombre.toStdString(), primera_base, segunda_base);
}

QString programa_motor(const QString& dir_programa, const QString& carpeta_binario) {
  return primero_que_exista("kalp", dir_programa, carpeta_binario);
}
