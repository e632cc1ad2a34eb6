#pragma once
// The folder walk of the purge window: the regular files that match a
// pattern in a folder and every folder below it. The walk never leaves its
// start folder: it follows no symbolic link and enters no folder of another
// file system. A folder it cannot read is skipped.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace brelto {

class BusquedaArchivos {
 public:
  // The file system a folder lies on, nothing when it cannot be told.
  using SistemaArchivos = std::function<std::optional<std::uint64_t>(const QString& carpeta)>;
  static std::optional<std::uint64_t> sistema_en_disco(const QString& carpeta);

  static constexpr int maximo_encontrados = 32767;

  // seguir runs at the start of every folder (the window lets its events
  // through there) and answers whether the walk goes on.
  BusquedaArchivos(QString patron, std::function<bool()> seguir, SistemaArchivos sistema = sistema_en_disco);

  // Each file's path, as soon as it is found.
  using Encontrado = std::function<void(const QString& ruta)>;

  // Depth first: the subfolders from the last in name order to the first,
  // then the folder's own files in name order. Returns false when it was
  // abandoned, by seguir or because maximo_encontrados files were found.
  bool recorre(const QString& inicio, const Encontrado& encontrado);
  bool lleno() const { return lleno_; }

 private:
  bool recorre_carpeta(const QString& carpeta, const Encontrado& encontrado);

  QString patron_;
  std::function<bool()> seguir_;
  SistemaArchivos sistema_;
  std::optional<std::uint64_t> sistema_inicio_;
  int encontrados_ = 0;
  bool lleno_ = false;
};

}  // namespace brelto
