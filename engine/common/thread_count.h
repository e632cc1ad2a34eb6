#pragma once
// How many threads the engine's parallel work uses: KALP_THREADS when it
// holds a whole number of at least 1, otherwise the machine's cores.
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace kalp {

inline int worker_thread_count() {
  if (const char* text = std::getenv("KALP_THREADS")) {
    int count = 0;
    const auto [end, error] = std::from_chars(text, text + std::strlen(text), count);
    if (error == std::errc{} && *end == '\0' && count >= 1) return count;
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace kalp
