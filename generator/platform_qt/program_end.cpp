/*
 * Flushes the stdio streams, then _Exit ends the process and skips atexit handlers and static
 * destructors.
 */
#include "generator/platform_qt/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace platform_qt {

void ProcessEnd::end_now() {
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace platform_qt
