#pragma once
// The engine's whole control flow: banner, data-file name, the cases one
// after another, closing lines.
#include <string>
#include <vector>

#include "engine/text/console.h"

namespace kalp {

// Runs the engine with the command-line arguments after the program's name,
// in the current directory; returns the exit status. Every failure is
// reported on the console with its message.
int engine_main(const std::vector<std::string>& arguments, Console& console);

}  // namespace kalp
