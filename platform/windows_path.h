#pragma once
// Windows-style relative names ("RESULT\X.RES", "datos/caso.dat") resolved
// below a base folder the way Windows resolves them: "/" or "\" separate
// components, and each component matches what is on disk case-insensitively
// (ASCII). Shared by the engine and the generator. Names are compared byte
// for byte apart from the ASCII letters.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A name refused because it is absolute, would leave its folder or holds a
// control character. The message names it:
//   NOMBRE DE FICHERO NO VALIDO: "..\x.DAT"
class PathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What keeps a name from being one plain file name, the first that applies:
// a control character, a ":", or a name that is empty, "." or ".." or holds
// "/" or "\" (and so would leave its folder).
enum class FileNameFault { none, control_character, colon, leaves_folder };
FileNameFault file_name_fault(std::string_view name);

// True when the name is one plain file name (no FileNameFault).
bool is_plain_file_name(std::string_view name);

// The name as a message shows it: a control character as "?", so that it
// cannot cut the message short or drive the terminal it is printed on.
std::string shown_name(std::string_view name);

// The path on disk for a relative Windows-style name. Each existing
// component is found whatever its case (the exact spelling first, else the
// first match in byte order); a component that does not exist keeps the
// spelling given, so a new file takes the program's spelling and an existing
// one is replaced rather than duplicated. A doubled separator counts as one.
// Throws PathError for a name that is empty, absolute ("\x", "C:x"), ends in
// a separator, has a "." or ".." component, or holds a control character.
std::filesystem::path resolve_path(const std::filesystem::path& base, std::string_view relative_name);

// Writes the bytes to a temporary file in the same folder and renames it over
// the target (see AtomicFile). Throws std::system_error naming the target.
void write_file_atomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace platform
