// The generator's data-file reader on arbitrary bytes. ErrorLectura is its
// answer to bad data; anything else escaping, a crash or a sanitizer report
// is a fault.
#include <cstdint>
#include <string_view>

#include "generator/lectura/archivo_datos.h"

using namespace brelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    lee_caso(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const ErrorLectura&) {
  }
  return 0;
}
