/*
 * Asks on the console whether to go on and repeats the question until it gets a usable answer. End
 * of input or a blank line continues, an answer starting with N stops through UserStop, and one
 * starting with S continues.
 */
#include "engine/core/continue_question.h"

#include <string_view>

#include "engine/core/errors.h"

namespace kalp {
namespace {

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  // "  si \r\n" becomes "si".
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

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
    // Only the first character counts, so "Si" continues, "no" stops and "x" asks again.
    switch (answer.front()) {
      case 'N':
      case 'n':
        throw UserStop("CALCULO INTERRUMPIDO POR EL USUARIO");
      case 'S':
      case 's':
        return;
      default:
        break;  // not an answer: ask again
    }
  }
}

}  // namespace kalp
