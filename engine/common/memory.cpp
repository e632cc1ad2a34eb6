#include "engine/common/memory.h"

#include <unistd.h>

#include "engine/common/errors.h"

namespace kalp {
namespace {

// The machine's physical memory in bytes; 0 when the system does not say.
double physical_memory_bytes() {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  return 1024.0 * 1024;  // fuzzed sizes stay cheap
#else
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long page_size = ::sysconf(_SC_PAGESIZE);
  return pages > 0 && page_size > 0 ? static_cast<double>(pages) * static_cast<double>(page_size) : 0.0;
#endif
}

}  // namespace

std::string no_memory_message(std::string_view what) {
  std::string message = "NO HAY MEMORIA SUFICIENTE";
  if (!what.empty()) message.append(" PARA ").append(what);
  return message;
}

void require_physical_memory(double bytes, std::string_view what) {
  const double memory = physical_memory_bytes();
  if (memory > 0.0 && bytes > memory) throw FatalStop(no_memory_message(what));
}

}  // namespace kalp
