#include <csignal>
#include <string>
#include <vector>

#include "engine/run/engine_main.h"
#include "engine/text/text_file.h"

int main(int argc, char** argv) {
  // A console closed mid-run must cost only its lines: the case files and the
  // exit status still matter to whoever started the engine.
  std::signal(SIGPIPE, SIG_IGN);
  // A file grown past the size limit must fail its write, which is reported
  // with the file's name, rather than end the engine without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  kalp::Console console{kalp::ConsoleWriter::instance(), kalp::read_console_line};
  return kalp::engine_main(arguments, console);
}
