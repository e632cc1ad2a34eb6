/*
 * Builds the parts of the integral file that its writer and reader must agree on: heading lines
 * and how they are matched, the ordered matrix blocks with their error members, what each stage
 * holds, and the lines that leave their fixed layout when a value would not fit. Such a value is
 * written free form and padded past the reader's columns, so the reader chooses between columns
 * and blank-separated values by line length alone.
 */
#include "engine/integral_file/integral_file_format.h"

#include <cmath>

#include "engine/common/errors.h"
#include "engine/text/blanks.h"
#include "engine/text/number_editing.h"

namespace kalp::integral_file {
namespace {

constexpr std::string_view blanks = " \t";

}  // namespace

std::string heading_line(std::string_view heading) { return free_form_line({heading}); }

// Trimming both sides lets a heading with trailing blanks still match, and makes the spacer,
// trimmed to nothing, match any blank line.
bool is_heading(std::string_view line, std::string_view heading) { return trimmed(line) == trimmed(heading); }

const std::vector<MatrixBlock>& matrix_blocks() {
  // Built once, in the file's order; blocks_held relies on the first four being the one-electron
  // matrices, and the dipole blocks' null error members mean no error lines follow them.
  static const std::vector<MatrixBlock> blocks{
      {"  MATRIZ DE SOLAPAMIENTO ", &IntegralSet::overlap_matrix, &IntegralSet::overlap_error_mean,
       &IntegralSet::overlap_error_max},
      {"  MATRIZ DE INTEGRALES DE ENERGIA CINETICA:", &IntegralSet::kinetic_matrix, &IntegralSet::kinetic_error_mean,
       &IntegralSet::kinetic_error_max},
      {"  MATRIZ DE INTEGRALES DE ENERGIA POTENCIAL:", &IntegralSet::attraction_matrix,
       &IntegralSet::attraction_error_mean, &IntegralSet::attraction_error_max},
      {"  MATRIZ DE INTEGRALES MONOELECTRONICAS:", &IntegralSet::core_hamiltonian, &IntegralSet::core_error_mean,
       &IntegralSet::core_error_max},
      {"  MATRIZ DE INTEGRALES DE MOMENTO X:", &IntegralSet::dipole_x_matrix, nullptr, nullptr},
      {"  MATRIZ DE INTEGRALES DE MOMENTO Y:", &IntegralSet::dipole_y_matrix, nullptr, nullptr},
      {"  MATRIZ DE INTEGRALES DE MOMENTO Z:", &IntegralSet::dipole_z_matrix, nullptr, nullptr},
  };
  return blocks;
}

std::size_t blocks_held(int stage) {
  if (stage == 1) return 1;
  if (stage == 2) return one_electron_block_count;
  return matrix_blocks().size();
}

bool holds_normalisation(int stage) { return stage != 1 && stage != 2; }

FieldValue exact_real(double value) {
  // Both zeros equal 0.0, so signbit picks out the negative one.
  if (value == 0.0 && std::signbit(value)) return FieldValue("-0.0");
  return FieldValue(value);
}

bool fits_field(std::int64_t value, int width) { return edit_integer(value, width).front() != '*'; }

std::string widened_line(std::span<const FieldValue> values, std::size_t reader_width) {
  std::string line = free_form_line(values);
  // Padding to one column past the reader's width sends even a short line down the blank-separated
  // path: with width 13, a 9-column line becomes 14 columns.
  if (line.size() <= reader_width) line.resize(reader_width + 1, ' ');
  return line;
}

std::vector<std::string_view> blank_separated_values(std::string_view line) {
  std::vector<std::string_view> values;
  std::size_t start = line.find_first_not_of(blanks);
  while (start != std::string_view::npos) {
    const std::size_t end = line.find_first_of(blanks, start);
    values.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(blanks, end);
  }
  return values;
}

std::string length_pair_line(double first, double second) {
  std::string line = length_pair_layout.format({first, second}).front();
  if (line.find('*') == std::string::npos) return line;
  return widened_line(std::vector<FieldValue>{exact_real(first), exact_real(second)}, length_pair_width);
}

std::string vertices_line(char polygon_count, std::int64_t vertices) {
  if (fits_field(vertices, 5)) return vertices_layout.format({std::string("  ") + polygon_count, vertices}).front();
  return widened_line(std::vector<FieldValue>{std::string(1, polygon_count), vertices}, vertices_width);
}

std::string error_line(double error) {
  std::string line = error_layout.format({error}).front();
  return line.find('*') == std::string::npos ? line : free_form_line({error});
}

std::string expression_line(const std::string& expression) { return free_form_line({expression}); }

std::string expression_from_line(std::string_view line) {
  // Drops the line's first character, the blank before the text, then pads or cuts to 100
  // characters; an empty line yields 100 blanks.
  std::string expression(line.substr(line.empty() ? 0 : 1));
  expression.resize(100, ' ');
  return expression;
}

void require_file_name(const CaseInput& input, int case_number) {
  if (input.integral_file_path.empty()) throw case_stop(case_number, "FALTA EL NOMBRE DEL FICHERO DE INTEGRALES");
}

}  // namespace kalp::integral_file
