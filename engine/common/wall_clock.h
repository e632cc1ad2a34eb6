#pragma once
// Seconds on a steady clock; only differences are used.
#include <chrono>
#include <cmath>

namespace kalp {

inline double wall_clock_seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct HoursMinutesSeconds {
  int hours;
  int minutes;
  double seconds;
};

// 3725.5 seconds give 1 h, 2 min, 5.5 s; every truncation goes toward zero.
inline HoursMinutesSeconds split_seconds_hms(double seconds) {
  const auto whole_minutes = static_cast<long long>(std::trunc(seconds / 60.0));
  return {static_cast<int>(whole_minutes / 60), static_cast<int>(whole_minutes % 60), std::fmod(seconds, 60.0)};
}

}  // namespace kalp
