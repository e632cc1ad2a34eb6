#include "generator/tools/eliminacion_archivos.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace brelto {

namespace {

// An open folder that the *at calls work relative to.
class Carpeta {
 public:
  Carpeta() = default;
  static Carpeta abre(const QString& ruta) {
    return Carpeta(::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  Carpeta(Carpeta&& otra) noexcept : descriptor_(std::exchange(otra.descriptor_, -1)) {}
  Carpeta& operator=(Carpeta&& otra) noexcept {
    std::swap(descriptor_, otra.descriptor_);
    return *this;
  }
  ~Carpeta() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  bool abierta() const { return descriptor_ >= 0; }
  // The folder of that name in this one; not opened when the name is a link.
  Carpeta subcarpeta(const QByteArray& nombre) const {
    return Carpeta(::openat(descriptor_, nombre.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  bool elimina_archivo_regular(const QByteArray& nombre) const {
    struct stat datos {};
    return ::fstatat(descriptor_, nombre.constData(), &datos, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(datos.st_mode) &&
           ::unlinkat(descriptor_, nombre.constData(), 0) == 0;
  }

 private:
  explicit Carpeta(int descriptor) : descriptor_(descriptor) {}
  int descriptor_ = -1;
};

// The names from the root down to the file; nothing when the path does not
// lie below the root by plain names.
QStringList nombres_bajo(const QString& raiz, const QString& ruta) {
  const QString prefijo = raiz.endsWith('/') ? raiz : raiz + '/';
  if (!ruta.startsWith(prefijo)) return {};
  const QStringList nombres = ruta.mid(prefijo.size()).split('/');
  for (const QString& nombre : nombres)
    if (nombre.isEmpty() || nombre == "." || nombre == "..") return {};
  return nombres;
}

bool elimina_bajo(const Carpeta& raiz, const QStringList& nombres) {
  if (nombres.isEmpty()) return false;
  const Carpeta* carpeta = &raiz;
  Carpeta debajo;
  for (qsizetype i = 0; i + 1 < nombres.size() && carpeta->abierta(); ++i) {
    debajo = carpeta->subcarpeta(QFile::encodeName(nombres[i]));
    carpeta = &debajo;
  }
  return carpeta->abierta() && carpeta->elimina_archivo_regular(QFile::encodeName(nombres.back()));
}

}  // namespace

int elimina_archivos_listados(const QString& raiz, const QStringList& rutas) {
  const Carpeta carpeta_raiz = Carpeta::abre(raiz);
  int quedan = 0;
  for (const QString& ruta : rutas)
    if (!elimina_bajo(carpeta_raiz, nombres_bajo(raiz, ruta))) ++quedan;
  return quedan;
}

}  // namespace brelto
