/*
 * Converts a code page 1252 name to UTF-8 before the platform resolver joins it to the base.
 */
#include "engine/text/disk_names.h"

#include "platform/codepage.h"
#include "platform/windows_path.h"

namespace kalp {

std::filesystem::path resolve_on_disk(const std::filesystem::path& base, std::string_view name) {
  return platform::resolve_path(base, platform::cp1252_to_utf8(name));
}

}  // namespace kalp
