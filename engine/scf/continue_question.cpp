#include "engine/scf/continue_question.h"

#include <string_view>

#include "engine/common/errors.h"
#include "engine/text/blanks.h"

namespace kalp {
void ask_to_continue(LineSink& console, const ConsoleReader& read_answer) {
  for (;;) {
    console.write_free({" CONTINUAR EL CALCULO? (S/N)"});
    const std::optional<std::string> line = read_answer();
    if (!line) {
      // Nobody is there to answer: continuing is the safe choice.
      console.write_free({" FIN DE LA ENTRADA: SE CONTINUA EL CALCULO"});
      return;
    }
    const std::string_view answer = trimmed(*line);
    if (answer.empty()) return;
    switch (answer.front()) {
      case 'N':
      case 'n': throw UserStop("CALCULO INTERRUMPIDO POR EL USUARIO");
      case 'S':
      case 's': return;
      default: break;  // not an answer: ask again
    }
  }
}

}  // namespace kalp
