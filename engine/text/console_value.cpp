#include "engine/text/console.h"

#include "engine/text/blanks.h"

namespace kalp {

std::optional<std::string> read_console_value(Console& console) {
  for (;;) {
    const std::optional<std::string> line = console.read_line();
    if (!line) return std::nullopt;
    const std::string_view text = trimmed(*line);
    if (text.empty()) continue;  // a free-form read goes on past empty lines
    return std::string(text.substr(0, text.find_first_of(" \t,")));
  }
}

}  // namespace kalp
