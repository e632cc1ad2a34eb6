#include "engine/integral_file/two_electron_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/text/file_errors.h"
#include "engine/text/layout.h"
#include "engine/text/number_editing.h"

namespace kalp {
namespace {

constexpr int significant_digits = 12;
constexpr std::uint64_t lowest_digits = 100'000'000'000;   // 10^11
constexpr std::uint64_t digits_limit = 1'000'000'000'000;  // 10^12

// Powers of ten that a long double holds exactly (5^k within its mantissa),
// so that scaling by one of them rounds once.
constexpr int exact_power_limit = std::numeric_limits<long double>::digits >= 64 ? 27 : 22;

constexpr auto exact_powers = [] {
  std::array<long double, exact_power_limit + 1> powers{};
  long double power = 1;
  for (long double& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// The scaled magnitude lies below 10^12 < 2^40, and one rounding moves it by
// half a unit in its last place at most; four of those keep clear of it.
constexpr long double rounding_margin = std::numeric_limits<long double>::epsilon() * 2199023255552.0L;  // 2^41

constexpr auto digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (int k = 0; k < 100; ++k) {
    pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
    pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
  }
  return pairs;
}();

// digits x 10^(exponent - 11), with 10^11 <= digits < 10^12.
struct RoundedDigits {
  std::uint64_t digits;
  int exponent;
};

// The magnitude rounded to 12 significant digits in long double arithmetic,
// or nothing where that cannot be sure of the rounding (a fraction near one
// half, a far exponent): edit_general, exact in every case, decides those.
std::optional<RoundedDigits> round_quickly(double magnitude) {
  if (!(magnitude >= 1e-15 && magnitude < 1e15)) return std::nullopt;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  // floor(log10(magnitude)), or one off (corrected below), from the binary
  // exponent: 78913 / 2^18 is log10(2) to seven digits.
  const int binary_exponent = static_cast<int>(bits >> 52) - 1023;
  int exponent = (binary_exponent * 78913) >> 18;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int scale = significant_digits - 1 - exponent;
    if (scale > exact_power_limit || -scale > exact_power_limit) return std::nullopt;
    const long double scaled = scale >= 0 ? magnitude * exact_powers[static_cast<std::size_t>(scale)]
                                          : magnitude / exact_powers[static_cast<std::size_t>(-scale)];
    if (scaled < static_cast<long double>(lowest_digits)) {
      --exponent;
      continue;
    }
    if (scaled >= static_cast<long double>(digits_limit)) {
      ++exponent;
      continue;
    }
    const auto whole = static_cast<std::uint64_t>(scaled);
    const long double fraction = scaled - static_cast<long double>(whole);
    if (std::fabs(fraction - 0.5L) <= rounding_margin) return std::nullopt;
    RoundedDigits rounded{whole + (fraction > 0.5L ? 1 : 0), exponent};
    if (rounded.digits == digits_limit) rounded = {lowest_digits, exponent + 1};
    return rounded;
  }
  return std::nullopt;
}

void write_twelve_digits(std::uint64_t value, char* out) {
  for (int k = 10; k >= 0; k -= 2) {
    std::memcpy(out + k, digit_pairs.data() + 2 * (value % 100), 2);
    value /= 100;
  }
}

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
  throw FieldError(column_range(0, index_columns - 1) + ": " +
                   found_instead("\"" + std::string(expected) + "\" (LOS INDICES DE LA INTEGRAL " +
                                     std::to_string(serial) + ")",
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

void edit_general_18_12(double value, char* field) {
  if (value == 0.0) {
    std::memcpy(field, " 0.00000000000    ", general_field_width);
    return;
  }
  const std::optional<RoundedDigits> rounded = round_quickly(std::fabs(value));
  if (!rounded) {
    std::memcpy(field, edit_general(value, 18, 12, 0).data(), general_field_width);
    return;
  }
  char digits[significant_digits];
  write_twelve_digits(rounded->digits, digits);
  const bool negative = value < 0;
  const int exponent = rounded->exponent;
  if (exponent >= -1 && exponent < significant_digits) {
    // Fixed form in 14 columns and 4 blanks; below 1 the sign takes the
    // place of the 0 before the point.
    char* next = field;
    if (exponent == -1) {
      *next++ = negative ? '-' : '0';
    } else {
      *next++ = negative ? '-' : ' ';
      const auto whole = static_cast<std::size_t>(exponent + 1);
      std::memcpy(next, digits, whole);
      next += whole;
    }
    *next++ = '.';
    const auto fraction = static_cast<std::size_t>(significant_digits - 1 - exponent);
    std::memcpy(next, digits + (significant_digits - fraction), fraction);
    std::memcpy(next + fraction, "    ", 4);
    return;
  }
  // 0.dddddddddddd E+xx, with "-." in place of "0." below zero.
  field[0] = negative ? '-' : '0';
  field[1] = '.';
  std::memcpy(field + 2, digits, significant_digits);
  const int shown = exponent + 1;  // two digits within the quick range
  const int magnitude = shown < 0 ? -shown : shown;
  field[14] = 'E';
  field[15] = shown < 0 ? '-' : '+';
  field[16] = static_cast<char>('0' + magnitude / 10);
  field[17] = static_cast<char>('0' + magnitude % 10);
}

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
  const std::string_view value = line.size() > value_first_column ? line.substr(value_first_column) : std::string_view{};
  if (value.find_first_not_of(' ') == std::string_view::npos)
    throw FieldError(column_range(value_first_column, value_end_column - 1) +
                     ": SE ESPERABA UN NUMERO REAL Y ESTAN EN BLANCO");
  ++serial_;
  to_next_serial(minor_, major_);
  if (const std::optional<double> plain = read_plainly(value)) return *plain;
  return value_columns.read(line).real(0);
}

}  // namespace kalp
