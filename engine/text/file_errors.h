#pragma once
// The file layer's error reports, shared by its readers and writers. Each
// names the file as given, with "/" as the separator, in code page 1252 as
// every line of the engine.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/common/errors.h"

namespace kalp {

std::string shown_path(const std::filesystem::path& path);

// Whether a failing call read the file or wrote it: the reason's words
// depend on it.
enum class FileAccess { reading, writing };

// The system's reason in Spanish, in the words of the generator's saves
// ("no queda espacio en el disco") where a user meets it often; a rare one
// by its number ("error del sistema 71").
std::string reason_text(const std::filesystem::path& path, std::error_code reason, FileAccess access);

// NO SE PUEDE ABRIR EL FICHERO "<path>": <reason>
FileError open_error(const std::filesystem::path& path, std::error_code reason, FileAccess access);
// ERROR DE ESCRITURA EN EL FICHERO "<path>": <reason>
FileError write_error(const std::filesystem::path& path, std::error_code reason);
// ERROR DE LECTURA EN EL FICHERO "<path>", LINEA <n>: <problem>
FileError read_error(const std::filesystem::path& path, std::int64_t line_number, std::string_view problem);

// The problem of a read error that met other text than it expected:
//   SE ESPERABA UN NUMERO REAL Y SE ENCONTRO "x"
std::string found_instead(std::string_view expected, std::string_view found);
inline constexpr std::string_view a_real = "UN NUMERO REAL";
inline constexpr std::string_view an_integer = "UN NUMERO ENTERO";

// The reason for the last failed call of the C library.
std::error_code last_system_error();

}  // namespace kalp
