#include "engine/text/file_errors.h"

#include <algorithm>
#include <cerrno>

#include "platform/codepage.h"

namespace kalp {

std::string shown_path(const std::filesystem::path& path) {
  std::string shown = platform::utf8_to_cp1252(path.string());
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

FileError open_error(const std::filesystem::path& path, std::error_code reason) {
  return FileError("NO SE PUEDE ABRIR EL FICHERO \"" + shown_path(path) + "\": " + reason.message());
}

FileError write_error(const std::filesystem::path& path, std::error_code reason) {
  return FileError("ERROR DE ESCRITURA EN EL FICHERO \"" + shown_path(path) + "\": " + reason.message());
}

FileError read_error(const std::filesystem::path& path, std::int64_t line_number, std::string_view problem) {
  return FileError("ERROR DE LECTURA EN EL FICHERO \"" + shown_path(path) + "\", LINEA " +
                   std::to_string(line_number) + ": " + std::string(problem));
}

// A failing call that left errno at 0 still reports something sensible.
std::string found_instead(std::string_view expected, std::string_view found) {
  return "SE ESPERABA " + std::string(expected) + " Y SE ENCONTRO \"" + std::string(found) + "\"";
}

std::error_code last_system_error() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

}  // namespace kalp
