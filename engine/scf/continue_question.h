#pragma once
// The console question that lets the user stop a calculation whose data
// look unsound.
#include <functional>
#include <optional>
#include <string>

#include "engine/text/text_file.h"

namespace kalp {

// One line typed at the console, nullopt at the end of input.
using ConsoleReader = std::function<std::optional<std::string>()>;

// Asks " CONTINUAR EL CALCULO? (S/N)". An answer beginning with "N" or "n"
// throws UserStop; "S", "s" or an empty line goes on; any other answer asks
// again. At the end of input the calculation goes on, and the console says
// so. Blanks around the answer do not count.
void ask_to_continue(LineSink& console, const ConsoleReader& read_answer);

}  // namespace kalp
