#pragma once
// The generator's face of platform::resolve_path: Windows-style names below a
// folder, found on disk whatever their case, with paths as QStrings (UTF-8
// on disk, as every name the generator passes on).
#include <QString>
#include <filesystem>

namespace platform_qt {

// The path on disk of relative_name ("datos", "help/logo.bmp", "he5.MIN")
// below folder, as platform::resolve_path finds it: each existing
// component in the disk's spelling, a new one as given. Throws
// platform::PathError for a name that would leave the folder.
QString resolve_path(const QString& folder, const QString& relative_name);

// The file at that path as the disk spells its name: an existing file whose
// name differs only in upper and lower case is found ("he5.MIN" for
// "he5.min"); a new one keeps the spelling given. The folder is taken as
// spelled. resolve_file_path throws platform::PathError for a name that
// would leave its folder; ruta_en_disco then gives the path as it came.
QString resolve_file_path(const QString& path);
QString ruta_en_disco(const QString& ruta);

std::filesystem::path path_of(const QString& text);
QString text_of(const std::filesystem::path& path);

}  // namespace platform_qt
