#pragma once
// How many threads the engine runs independent work on: the environment
// variable KALP_THREADS when it holds a positive whole number, otherwise
// the machine's cores.
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <thread>

namespace kalp {

inline int engine_thread_count() {
  if (const char* text = std::getenv("KALP_THREADS")) {
    const std::string_view value(text);
    int count = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (error == std::errc() && end == value.data() + value.size() && count > 0) return count;
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

}  // namespace kalp
