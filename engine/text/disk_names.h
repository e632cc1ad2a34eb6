#pragma once
// Names travel through the engine as code page 1252, as its files hold them
// and its console reads them; on disk they are UTF-8, so that "año.int" in
// a data file is the file the generator and the shell see as "año.int".
#include <filesystem>
#include <string_view>

namespace kalp {

// platform::resolve_path for a code page 1252 name (PathError as it throws).
std::filesystem::path resolve_on_disk(const std::filesystem::path& base, std::string_view name);

}  // namespace kalp
