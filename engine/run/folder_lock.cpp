/*
 * Takes a non-blocking exclusive flock on the current directory for the object's lifetime; the
 * destructor's close releases it.
 */
#include "engine/run/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/common/errors.h"
#include "engine/text/file_errors.h"

namespace kalp {

FolderLock::FolderLock() : descriptor_(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // errno is read before close, which may change it; only EWOULDBLOCK means another run holds the
  // lock, and any other failure leaves the run unlocked.
  const bool held_by_another = errno == EWOULDBLOCK;
  ::close(descriptor_);
  descriptor_ = -1;
  if (!held_by_another) return;
  std::error_code ignored;
  throw FileError("YA SE ESTA EJECUTANDO OTRO CALCULO EN LA CARPETA \"" +
                  shown_path(std::filesystem::current_path(ignored)) +
                  "\": DOS CALCULOS EN UNA CARPETA ESCRIBIRIAN LOS MISMOS FICHEROS DE RESULTADOS");
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace kalp
