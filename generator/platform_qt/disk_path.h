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

std::filesystem::path path_of(const QString& text);
QString text_of(const std::filesystem::path& path);

}  // namespace platform_qt
