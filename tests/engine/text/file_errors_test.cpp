// The reasons of the file layer's reports: in Spanish, as the generator's
// saves give them, and none in the system's English; a rare one by its
// number. Code page 1252, as every line of the engine.
#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "engine/text/file_errors.h"
#include "tests/support/in_temporary_folder.h"

namespace kalp {
namespace {

// Each test runs inside the support fixture's temporary folder. The cases below show that
// reason_text can give different reasons for the same error number.
class FileErrorReason : public test_support::InTemporaryFolder {};

TEST_F(FileErrorReason, SpeaksSpanish) {
  // Each row holds an error number, whether the file was being read or written, the path as the
  // caller gave it, and the reason expected in code page 1252. ENOENT names the file when reading
  // DATOS/caso.DAT, but names the folder when writing RESULT/1.RES or reading NODATOS/caso.DAT.
  const struct {
    int error;
    FileAccess access;
    const char* path;
    std::string reason;
  } cases[] = {
      {ENOSPC, FileAccess::writing, "RESULT/1.RES", "no queda espacio en el disco"},
      {EDQUOT, FileAccess::writing, "RESULT/1.RES", "no queda espacio en el disco"},
      {EFBIG, FileAccess::writing, "RESULT/1.RES", "el fichero es demasiado grande"},
      {EACCES, FileAccess::writing, "RESULT/1.RES", "no hay permiso para escribir en \xE9l"},
      {EPERM, FileAccess::writing, "RESULT/1.RES", "no hay permiso para escribir en \xE9l"},
      {EACCES, FileAccess::reading, "DATOS/caso.DAT", "no hay permiso para leerlo"},
      {EROFS, FileAccess::writing, "RESULT/1.RES", "el disco s\xF3lo se puede leer"},
      {ENOENT, FileAccess::writing, "RESULT/1.RES", "la carpeta no existe"},
      {ENOENT, FileAccess::reading, "DATOS/caso.DAT", "el fichero no existe"},
      {ENOENT, FileAccess::reading, "caso.DAT", "el fichero no existe"},
      {ENOENT, FileAccess::reading, "NODATOS/caso.DAT", "la carpeta no existe"},
      {ENOTDIR, FileAccess::reading, "DATOS/caso.DAT/x", "la carpeta no existe"},
      {EIO, FileAccess::reading, "DATOS/caso.DAT", "error de entrada o salida del disco"},
      {EISDIR, FileAccess::writing, "RESULT", "es una carpeta, no un fichero"},
      {EISDIR, FileAccess::reading, "DATOS/C.DAT", "es una carpeta, no un fichero"},
      {ENAMETOOLONG, FileAccess::writing, "RESULT/1.RES", "el nombre es demasiado largo"},
      {EMFILE, FileAccess::reading, "DATOS/caso.DAT", "hay demasiados ficheros abiertos"},
      {ETXTBSY, FileAccess::writing, "RESULT/1.RES", "el fichero est\xE1 en uso"},
      {EPROTO, FileAccess::reading, "DATOS/caso.DAT", "error del sistema " + std::to_string(EPROTO)},
  };
  // A number with no Spanish reason, such as EPROTO in the last row, comes out as "error del
  // sistema" followed by the number.
  for (const auto& c : cases) {
    // The system's English message is streamed only to show which row failed; it is never part of
    // the expected text.
    EXPECT_EQ(reason_text(c.path, std::error_code(c.error, std::generic_category()), c.access), c.reason)
        << std::error_code(c.error, std::generic_category()).message();
  }
}

// A report is an upper-case lead, then the path in double quotes, then the reason after a colon.
TEST_F(FileErrorReason, ReportsNameTheFileAndTheReason) {
  const std::error_code full(ENOSPC, std::generic_category());
  // The backslash in the given path is written as a forward slash.
  EXPECT_STREQ(write_error("RESULT\\1.RES", full).what(),
               "ERROR DE ESCRITURA EN EL FICHERO \"RESULT/1.RES\": no queda espacio en el disco");
  // The path's two UTF-8 bytes come out as their single code page 1252 byte, so the whole message
  // stays in one code page.
  EXPECT_STREQ(open_error("RESULT/a\xC3\xB1o.int", full, FileAccess::writing).what(),
               "NO SE PUEDE ABRIR EL FICHERO \"RESULT/a\xF1o.int\": no queda espacio en el disco");
}

}  // namespace
}  // namespace kalp
