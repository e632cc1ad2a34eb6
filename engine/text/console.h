#pragma once
// Where the engine talks to its user: its console lines and the answers
// typed there.
#include <functional>
#include <optional>
#include <string>

#include "engine/text/text_file.h"

namespace kalp {

struct Console {
  LineSink& out;
  std::function<std::optional<std::string>()> read_line;  // nullopt at the end of input
};

// A free-form read of one value from the console: the lines up to the first
// that is not blank, and in it the text up to a blank or a comma (empty when
// the line begins with a comma). nullopt at the end of input.
std::optional<std::string> read_console_value(Console& console);

}  // namespace kalp
