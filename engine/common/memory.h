#pragma once
// Memory a case needs. Where the system overcommits, a request beyond the
// machine's memory can be granted and the run killed while it fills it, so
// such requests are refused before asking.
#include <string>
#include <string_view>

namespace kalp {

// "NO HAY MEMORIA SUFICIENTE", followed by what was being made when known:
//   NO HAY MEMORIA SUFICIENTE PARA LAS POLIGONALES DE 2147483647 VERTICES
std::string no_memory_message(std::string_view what = {});

// A FatalStop with that message when `bytes` exceed the physical memory.
void require_physical_memory(double bytes, std::string_view what);

}  // namespace kalp
