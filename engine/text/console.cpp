#include <cstdio>

#include "engine/text/text_file.h"
#include "platform/codepage.h"

namespace kalp {

void ConsoleWriter::write_line(std::string_view line) {
  std::string text = platform::cp1252_to_utf8(line);
  text += '\n';
  // A console that cannot be written to has nowhere to report it.
  std::fwrite(text.data(), 1, text.size(), stream_);
  std::fflush(stream_);
}

ConsoleWriter& ConsoleWriter::instance() {
  static ConsoleWriter console(stdout);
  return console;
}

std::optional<std::string> read_console_line() { return read_console_line_from(stdin); }

std::optional<std::string> read_console_line_from(std::FILE* input) {
  std::fflush(stdout);  // the question must be on screen before the wait
  std::string line;
  int c = 0;
  while ((c = std::getc(input)) != EOF && c != '\n') line += static_cast<char>(c);
  if (c == EOF && line.empty()) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return platform::utf8_to_cp1252(line);
}

}  // namespace kalp
