/*
 * Every integration method code ends the case here with a fatal stop that names the code, so no
 * integrals are computed.
 */
#include "engine/core/integral_phase.h"

#include "engine/core/errors.h"

namespace kalp {
namespace {

[[noreturn]] void method_not_available(const std::string& code) {
  throw FatalStop(" METODO DE INTEGRACION \"" + code + "\" NO DISPONIBLE EN ESTA VERSION DEL PROGRAMA");
}

}  // namespace

void run_integral_phase(CaseStorage& storage, Console&) {
  method_not_available(storage.method_code);
}

}  // namespace kalp
