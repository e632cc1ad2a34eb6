// The generator's read-back of engine results on arbitrary bytes: read for
// one function, and again for the file's own count when the editor could
// hold it, so that mutations reach the orbitals. ErrorLectura is its answer
// to bad data; anything else escaping, a crash or a sanitizer report is a
// fault.
#include <cstdint>
#include <string_view>

#include "generator/lectura/resultado.h"

using namespace brelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view texto(reinterpret_cast<const char*>(data), size);
  try {
    lee_orbitales(texto, 1);
  } catch (const FuncionesDistintas& distintas) {
    if (distintas.en_archivo() < 1 || distintas.en_archivo() > 100) return 0;
    try {
      lee_orbitales(texto, distintas.en_archivo());
    } catch (const ErrorLectura&) {
    }
  } catch (const ErrorLectura&) {
  }
  return 0;
}
