/*
 * Builds the file layer's Spanish error messages. shown_path renders a path in code page 1252 with
 * forward slashes. reason_text turns an error code into words that depend on read or write access.
 * The three constructors join these pieces into FileError messages. last_system_error captures
 * errno as a generic error code for callers to pass as a reason.
 */
#include "engine/text/file_errors.h"

#include <algorithm>
#include <cerrno>

#include "platform/codepage.h"

namespace kalp {
namespace {

// The folder a relative name lies in: the current one when it has none.
bool folder_exists(const std::filesystem::path& path) {
  // Any error from the check is ignored, so a folder that cannot be examined counts as missing.
  std::error_code ignored;
  // A name with no folder part is taken to lie in an existing folder.
  return path.parent_path().empty() || std::filesystem::is_directory(path.parent_path(), ignored);
}

}  // namespace

std::string shown_path(const std::filesystem::path& path) {
  std::string shown = platform::utf8_to_cp1252(path.string());
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

std::string reason_text(const std::filesystem::path& path, std::error_code reason, FileAccess access) {
  const bool writing = access == FileAccess::writing;
  // Codes of any other category use their own message, since their values are not errno numbers.
  if (reason.category() != std::generic_category() && reason.category() != std::system_category())
    return reason.message();
  switch (reason.value()) {
    // Example: reading "datos/x.int" while "datos" exists gives "el fichero no existe"; writing it
    // gives "la carpeta no existe".
    case ENOENT:
      // A file is created wherever its folder exists; one to be read may
      // be missing itself.
      return writing || !folder_exists(path) ? "la carpeta no existe" : "el fichero no existe";
    case ENOTDIR: return "la carpeta no existe";
    case EISDIR: return "es una carpeta, no un fichero";
    case EACCES:
    case EPERM:
      // Accented texts are converted from UTF-8 literals, so every returned reason is in code page
      // 1252.
      return writing ? platform::utf8_to_cp1252("no hay permiso para escribir en él") : "no hay permiso para leerlo";
    case ENOSPC:
    case EDQUOT: return "no queda espacio en el disco";
    case EFBIG: return "el fichero es demasiado grande";
    case EROFS: return platform::utf8_to_cp1252("el disco sólo se puede leer");
    case EIO: return "error de entrada o salida del disco";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ELOOP: return platform::utf8_to_cp1252("la ruta da demasiadas vueltas por enlaces simbólicos");
    case EMFILE:
    case ENFILE: return "hay demasiados ficheros abiertos";
    case EBUSY:
    case ETXTBSY: return platform::utf8_to_cp1252("el fichero está en uso");
    case ENOMEM: return "no hay memoria suficiente";
    case EEXIST: return "el fichero ya existe";
    // The rest are rare enough to be looked up by number.
    default: return "error del sistema " + std::to_string(reason.value());
  }
}

FileError open_error(const std::filesystem::path& path, std::error_code reason, FileAccess access) {
  return FileError("NO SE PUEDE ABRIR EL FICHERO \"" + shown_path(path) + "\": " + reason_text(path, reason, access));
}

FileError write_error(const std::filesystem::path& path, std::error_code reason) {
  return FileError("ERROR DE ESCRITURA EN EL FICHERO \"" + shown_path(path) +
                   "\": " + reason_text(path, reason, FileAccess::writing));
}

FileError read_error(const std::filesystem::path& path, std::int64_t line_number, std::string_view problem) {
  return FileError("ERROR DE LECTURA EN EL FICHERO \"" + shown_path(path) + "\", LINEA " + std::to_string(line_number) +
                   ": " + std::string(problem));
}

// A failing call that left errno at 0 still reports something sensible.
std::string found_instead(std::string_view expected, std::string_view found) {
  // The found text is quoted exactly as given, with no trimming.
  return "SE ESPERABA " + std::string(expected) + " Y SE ENCONTRO \"" + std::string(found) + "\"";
}

// errno must be read right after the failing call. A zero errno becomes EIO, which reason_text
// shows as "error de entrada o salida del disco".
std::error_code last_system_error() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace kalp
