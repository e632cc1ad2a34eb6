/*
 * Holds the stop shared by every unavailable integral method and writes the console heading of an
 * integral stage: the case line between padding lines, the calculating line, then the stage's own
 * text.
 */
#include "engine/integrals/method_messages.h"

#include "engine/common/errors.h"

namespace kalp {

void method_not_available(const std::string& code) {
  throw FatalStop(" METODO DE INTEGRACION \"" + code + "\" NO DISPONIBLE EN ESTA VERSION DEL PROGRAMA");
}

void announce_integral_phase(int case_number, LineSink& console, const char* phase) {
  // Static, so the layout is built once, at the first heading, and reused for every later case.
  static const Layout case_line{R"(6X,"CASO NUMERO",I3)"};
  console.write_free({"  "});
  console.write(case_line, {case_number});
  console.write_free({"  "});
  console.write_free({"   ...CALCULANDO"});
  console.write_free({phase});
  console.write_blank_lines(2);
}

}  // namespace kalp
