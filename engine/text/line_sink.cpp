/*
 * Passes each line that a layout write or a free-form write produces to write_line; a blank line
 * is written as two blanks, never as an empty line.
 */
#include "engine/text/text_file.h"

namespace kalp {

void LineSink::write(const Layout& layout, std::initializer_list<FieldValue> values) {
  write(layout, std::span<const FieldValue>(values.begin(), values.size()));
}

void LineSink::write(const Layout& layout, std::span<const FieldValue> values) {
  for (const std::string& line : layout.format(values)) write_line(line);
}

void LineSink::write_free(std::initializer_list<FieldValue> values) { write_line(free_form_line(values)); }

void LineSink::write_blank_lines(int count) {
  for (int k = 0; k < count; ++k) write_line("  ");
}

}  // namespace kalp
