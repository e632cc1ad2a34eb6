#pragma once
// The engine's whole control flow: banner, data-file name, the cases one
// after another, closing lines.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/console.h"

namespace kalp {

// Runs the engine with the command-line arguments after the program's name,
// in the current directory; returns the exit status. Every failure is
// reported on the console with its message.
int engine_main(const std::vector<std::string>& arguments, Console& console);

struct HoursMinutesSeconds {
  int hours;
  int minutes;
  double seconds;
};

// 3725.5 seconds give 1 h, 2 min, 5.5 s; every truncation goes toward zero.
HoursMinutesSeconds split_seconds_hms(double seconds);

}  // namespace kalp
