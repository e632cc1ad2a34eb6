#include "platform/windows_path.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/ascii_case.h"

namespace platform {
namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_control(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

[[noreturn]] void refuse(std::string_view name) {
  throw PathError("NOMBRE DE FICHERO NO VALIDO: \"" + shown_name(name) + "\"");
}

bool has_drive_prefix(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && ascii_lower(name[0]) >= 'a' && ascii_lower(name[0]) <= 'z';
}

// The components of a relative name; refuses what Windows would read as
// absolute or as leaving the base folder.
std::vector<std::string_view> split_components(std::string_view name) {
  if (name.empty() || is_separator(name.front()) || has_drive_prefix(name) || is_separator(name.back()) ||
      std::any_of(name.begin(), name.end(), is_control))
    refuse(name);
  std::vector<std::string_view> components;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    const std::string_view component = name.substr(start, end - start);
    if (component == "." || component == "..") refuse(name);
    if (!component.empty()) components.push_back(component);  // empty only between doubled separators
    start = end + 1;
  }
  return components;
}

// The entry of the folder that the component names, or nothing when the
// folder holds none (or is not a readable folder).
std::optional<std::string> entry_on_disk(const std::filesystem::path& folder, std::string_view component) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return std::nullopt;
  std::optional<std::string> best;
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    if (!equal_ignoring_ascii_case(name, component)) continue;
    if (name == component) return name;
    if (!best || name < *best) best = std::move(name);
  }
  return best;
}

}  // namespace

// A colon would name a drive ("C:x") or a stream on Windows: no file name
// holds one.
FileNameFault file_name_fault(std::string_view name) {
  if (std::any_of(name.begin(), name.end(), is_control)) return FileNameFault::control_character;
  if (name.find(':') != std::string_view::npos) return FileNameFault::colon;
  if (name.empty() || name == "." || name == ".." || std::any_of(name.begin(), name.end(), is_separator))
    return FileNameFault::leaves_folder;
  return FileNameFault::none;
}

bool is_plain_file_name(std::string_view name) { return file_name_fault(name) == FileNameFault::none; }

std::string shown_name(std::string_view name) {
  std::string shown(name);
  std::replace_if(shown.begin(), shown.end(), is_control, '?');
  return shown;
}

std::filesystem::path resolve_path(const std::filesystem::path& base, std::string_view relative_name) {
  std::filesystem::path path = base;
  bool on_disk_so_far = true;  // below a missing component nothing can exist
  for (const std::string_view component : split_components(relative_name)) {
    std::optional<std::string> found;
    if (on_disk_so_far) found = entry_on_disk(path.empty() ? "." : path, component);
    on_disk_so_far = found.has_value();
    path /= found ? *found : std::string(component);
  }
  return path;
}

}  // namespace platform
