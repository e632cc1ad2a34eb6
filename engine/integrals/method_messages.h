#pragma once
// Console lines and stops that every integral method shares.
#include <string>

#include "engine/text/text_file.h"

namespace kalp {

// The stop for a method, or a part of one, this version does not have.
[[noreturn]] void method_not_available(const std::string& code);

// The heading of a stage of the integral phase: case number, then
// "   ...CALCULANDO" and the stage's own line, then two blank lines.
void announce_integral_phase(int case_number, LineSink& console, const char* phase);

}  // namespace kalp
