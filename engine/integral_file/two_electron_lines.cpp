#include "engine/integral_file/two_electron_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/text/blanks.h"
#include "engine/text/file_errors.h"
#include "engine/text/layout.h"

namespace kalp {
namespace {

bool is_plain_number_character(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E' || c == 'e';
}

// What from_chars reads exactly as Layout does: no blanks inside, no "+"
// in front, no "inf" or "nan", no exponent without its "E".
std::optional<double> read_plainly(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  field = field.substr(first, field.find_last_not_of(' ') - first + 1);
  if (field.front() == '+') return std::nullopt;
  for (const char c : field) {
    if (!is_plain_number_character(c)) return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

constexpr std::size_t index_field_width = 2;
constexpr std::size_t index_field_count = 4;
constexpr std::size_t index_columns = index_field_width * index_field_count;
constexpr std::size_t value_first_column = 10;  // 0-based, after 4I2,2X
constexpr std::size_t value_end_column = value_first_column + general_field_width;

// I2 of a function index: an index above 99 does not fit and shows as "**".
void write_index_field(PackedIndex index, char* field) {
  if (index > 99) {
    field[0] = field[1] = '*';
    return;
  }
  field[0] = index < 10 ? ' ' : static_cast<char>('0' + index / 10);
  field[1] = static_cast<char>('0' + index % 10);
}

bool is_digit_or_blank(char c) { return c == ' ' || (c >= '0' && c <= '9'); }

// The columns [first, first + width) of a line, padded with blanks.
std::string columns_of(std::string_view line, std::size_t first, std::size_t width) {
  std::string field(first < line.size() ? line.substr(first, width) : std::string_view{});
  field.resize(width, ' ');
  return field;
}

// 0-based columns as Layout's messages name them.
std::string column_range(std::size_t first, std::size_t last) {
  return first == last ? "COLUMNA " + std::to_string(first + 1)
                       : "COLUMNAS " + std::to_string(first + 1) + "-" + std::to_string(last + 1);
}

// Whether an I2 field reads as the index ("**" as one above 99).
bool field_holds(std::string_view field, PackedIndex index) {
  if (field == "**") return index > 99;
  if (index > 99 || !std::all_of(field.begin(), field.end(), is_digit_or_blank)) return false;
  int value = 0;
  for (const char c : field) {
    if (c != ' ') value = 10 * value + (c - '0');
  }
  return value == index;
}

// The index columns must read as I2 fields holding the indices of the
// line's serial: the writer puts serial p on line p, so other indices mean
// a line lost, doubled or moved. A field that is no integer is refused by
// Layout, which names its columns; "**" stands for any index above 99.
void check_index_fields(std::string_view line, PackedIndex serial, std::string_view expected) {
  static const Layout index_fields[index_field_count] = {Layout{"I2"}, Layout{"2X,I2"}, Layout{"4X,I2"},
                                                         Layout{"6X,I2"}};
  if (line.substr(0, index_columns) == expected) return;
  const IndexQuartet q = split_two_electron_index(serial);
  const PackedIndex indices[index_field_count] = {q.a, q.b, q.c, q.d};
  bool all_match = true;
  for (std::size_t k = 0; k < index_field_count; ++k) {
    const std::string field = columns_of(line, k * index_field_width, index_field_width);
    if (field != "**" && !std::all_of(field.begin(), field.end(), is_digit_or_blank)) index_fields[k].read(line);
    all_match = all_match && field_holds(field, indices[k]);
  }
  if (all_match) return;
  throw FieldError(
      column_range(0, index_columns - 1) + ": " +
      found_instead("\"" + std::string(expected) + "\" (LOS INDICES DE LA INTEGRAL " + std::to_string(serial) + ")",
                    line.substr(0, std::min(line.size(), index_columns))));
}

// Outside the fields the line holds blanks only: text there is a value
// moved out of its columns, which would read as another number.
void check_blank_columns(std::string_view line, std::size_t first, std::size_t end) {
  if (first >= line.size()) return;
  const std::string_view columns = line.substr(first, end - first);
  const std::size_t text_first = columns.find_first_not_of(' ');
  if (text_first == std::string_view::npos) return;
  const std::size_t text_last = columns.find_last_not_of(' ');
  throw FieldError(column_range(first + text_first, first + text_last) + ": SE ESPERABAN BLANCOS Y SE ENCONTRO \"" +
                   std::string(columns.substr(text_first, text_last - text_first + 1)) + "\"");
}

// The writer fills the whole field with 12 significant digits: any other
// text is a value cut or typed over ("1.3" for "1.36213954017"), which
// would read as another number.
void check_written_shape(const std::string& field, double value) {
  char written[general_field_width];
  edit_general_18_12(value, written);
  if (field == std::string_view(written, general_field_width)) return;
  throw FieldError(column_range(value_first_column, value_end_column - 1) + ": " +
                   found_instead("UN NUMERO REAL DE 12 CIFRAS QUE LLENE EL CAMPO", trimmed(field)));
}

// "I2,I2" of each packed pair in pair order, smaller index first.
std::vector<std::array<char, 4>> pair_index_fields(int basis_count) {
  const int n = basis_count < 0 ? 0 : basis_count;
  std::vector<std::array<char, 4>> fields;
  fields.reserve(static_cast<std::size_t>(packed_size(n)));
  for (int major = 1; major <= n; ++major) {
    for (int minor = 1; minor <= major; ++minor) {
      std::array<char, 4> text{};
      write_index_field(minor, text.data());
      write_index_field(major, text.data() + 2);
      fields.push_back(text);
    }
  }
  return fields;
}

// Serial tri_index(M, m) for pair M = 1, 2, ... and m = 1 .. M: the pairs
// of split_two_electron_index, smaller pair first, as 0-based positions.
void to_next_serial(std::size_t& minor, std::size_t& major) {
  if (++minor > major) {
    minor = 0;
    ++major;
  }
}

}  // namespace

TwoElectronLineWriter::TwoElectronLineWriter(int basis_count) : pair_indices_(pair_index_fields(basis_count)) {}

// Lines are formatted a block at a time into one text, then handed on.
void TwoElectronLineWriter::write(LineSink& file, std::span<const double> values) const {
  if (static_cast<PackedIndex>(values.size()) > packed_size(static_cast<PackedIndex>(pair_indices_.size())))
    throw std::invalid_argument("more two-electron values than serials");
  constexpr std::size_t block_lines = std::size_t{1} << 16;
  std::string text;
  for (std::size_t start = 0; start < values.size(); start += block_lines) {
    format_lines(values.subspan(start, std::min(block_lines, values.size() - start)),
                 static_cast<PackedIndex>(start) + 1, text);
    for (std::size_t at = 0; at < text.size(); at += two_electron_line_width)
      file.write_line(std::string_view(text).substr(at, two_electron_line_width));
  }
}

void TwoElectronLineWriter::format_lines(std::span<const double> values, PackedIndex first_serial,
                                         std::string& text) const {
  text.resize(values.size() * two_electron_line_width);
  char* line = text.data();
  const IndexPair pairs = tri_index_inverse(first_serial);
  auto major = static_cast<std::size_t>(pairs.major - 1);
  auto minor = static_cast<std::size_t>(pairs.minor - 1);
  for (const double value : values) {
    std::memcpy(line, pair_indices_[minor].data(), 4);
    std::memcpy(line + 4, pair_indices_[major].data(), 4);
    line[8] = line[9] = ' ';
    edit_general_18_12(value, line + 10);
    line += two_electron_line_width;
    to_next_serial(minor, major);
  }
}

TwoElectronLineReader::TwoElectronLineReader(int basis_count, PackedIndex first_serial)
    : pair_indices_(pair_index_fields(basis_count)), serial_(first_serial) {
  const IndexPair pairs = tri_index_inverse(first_serial);
  minor_ = static_cast<std::size_t>(pairs.minor - 1);
  major_ = static_cast<std::size_t>(pairs.major - 1);
}

double TwoElectronLineReader::read_next(std::string_view line) {
  static const Layout value_columns{R"(10X,G18.12)"};
  if (major_ >= pair_indices_.size()) throw std::out_of_range("more two-electron lines than serials");
  char expected[index_columns];
  std::memcpy(expected, pair_indices_[minor_].data(), 4);
  std::memcpy(expected + 4, pair_indices_[major_].data(), 4);
  check_index_fields(line, serial_, std::string_view(expected, index_columns));
  check_blank_columns(line, index_columns, value_first_column);
  check_blank_columns(line, value_end_column, line.size());
  const std::string_view value =
      line.size() > value_first_column ? line.substr(value_first_column) : std::string_view{};
  if (value.find_first_not_of(' ') == std::string_view::npos)
    throw FieldError(column_range(value_first_column, value_end_column - 1) +
                     ": SE ESPERABA UN NUMERO REAL Y ESTAN EN BLANCO");
  const std::optional<double> plain = read_plainly(value);
  const double read = plain ? *plain : value_columns.read(line).real(0);
  check_written_shape(columns_of(line, value_first_column, general_field_width), read);
  ++serial_;
  to_next_serial(minor_, major_);
  return read;
}

}  // namespace kalp
