#pragma once
// Seconds on a steady clock; only differences are used.
#include <chrono>

namespace kalp {

inline double wall_clock_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace kalp
