// Reading one line by columns through a layout. Blanks in numeric fields
// are ignored (Fortran's BN), and a number without a decimal point reads as
// written: no implied decimals, so "125" in F10.5 is 125.0, not 0.00125.
// A scale factor changes only how numbers are written.
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/text/layout_node.h"
#include "platform/codepage.h"

namespace kalp {
namespace {

using Kind = Layout::Node::Kind;

bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Returns 0 when from is at or past the end of the text.
std::size_t count_digits(std::string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && is_digit(text[end])) ++end;
  return end - from;
}

// Only spaces are dropped: "1 2 3" reads as 123, while a tab stays and makes the field malformed.
std::string without_blanks(std::string_view field) {
  std::string packed;
  for (const char c : field) {
    if (c != ' ') packed += c;
  }
  return packed;
}

// check() gives malformed and out_of_range fields different messages.
enum class Parse { done, malformed, out_of_range };

// Callers reach this only after checking the syntax, so an error here comes from the value's size.
Parse status_of(std::errc error) { return error == std::errc{} ? Parse::done : Parse::out_of_range; }

Parse parse_integer(std::string_view field, std::int64_t& value) {
  const std::string packed = without_blanks(field);
  value = 0;
  // An all-blank field reads 0.
  if (packed.empty()) return Parse::done;
  const std::size_t start = is_sign(packed[0]) ? 1 : 0;
  const std::size_t digits = count_digits(packed, start);
  // A sign must be followed by digits only: "-12" is read, while "+", "1-2" and "1.0" are
  // malformed.
  if (digits == 0 || start + digits != packed.size()) return Parse::malformed;
  // from_chars takes a "-" but no "+".
  const char* first = packed.data() + (packed[0] == '+' ? 1 : 0);
  // A value beyond 64 bits makes from_chars report out of range.
  const auto result = std::from_chars(first, packed.data() + packed.size(), value);
  return status_of(result.ec);
}

// [sign] digits [. digits] or [sign] . digits, then optionally an exponent
// written E, D or as a bare sign (0.10000-119, as Ew.d writes it).
Parse parse_real(std::string_view field, double& value) {
  const std::string packed = without_blanks(field);
  value = 0.0;
  if (packed.empty()) return Parse::done;
  std::size_t at = is_sign(packed[0]) ? 1 : 0;
  // normal rebuilds the number in from_chars' syntax: a sign only when it is a minus, and "e"
  // before any exponent.
  std::string normal = packed[0] == '-' ? "-" : "";
  const std::size_t whole = count_digits(packed, at);
  normal += packed.substr(at, whole);
  at += whole;
  std::size_t fraction = 0;
  if (at < packed.size() && packed[at] == '.') {
    fraction = count_digits(packed, at + 1);
    normal += packed.substr(at, fraction + 1);
    at += fraction + 1;
  }
  // A field holding only a sign or a point, such as "-" or ".", has no digits and is malformed.
  if (whole + fraction == 0) return Parse::malformed;
  if (at < packed.size()) {
    const char marker = static_cast<char>(std::toupper(static_cast<unsigned char>(packed[at])));
    // "0.10000-119" has a bare sign as its marker and becomes "0.10000e-119"; "1.5D+03" becomes
    // "1.5e03".
    if (marker == 'E' || marker == 'D') ++at;
    else if (!is_sign(marker)) return Parse::malformed;
    normal += 'e';
    if (at < packed.size() && is_sign(packed[at])) {
      if (packed[at] == '-') normal += '-';
      ++at;
    }
    const std::size_t exponent = count_digits(packed, at);
    // The exponent needs digits and nothing after them, so "1.5E" and "1.5E3x" are malformed.
    if (exponent == 0 || at + exponent != packed.size()) return Parse::malformed;
    normal += packed.substr(at);
  }
  // A value beyond the range of a double makes from_chars report out of range.
  const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  return status_of(result.ec);
}

std::string trimmed(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(field.substr(first, field.find_last_not_of(' ') - first + 1));
}

// Walks the layout tree once, moving a column position along the line and collecting one value for
// each data descriptor in order.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : line_(line) {}

  void walk(const Layout::Node& node) {
    switch (node.kind) {
      case Kind::group:
        for (int pass = 0; pass < node.repeat; ++pass) {
          for (const Layout::Node& child : node.children) walk(child);
        }
        return;
      // A literal skips as many columns as its text holds; the line's content there is not
      // compared with it.
      case Kind::literal: position_ += node.text.size(); return;
      case Kind::skip: position_ += static_cast<std::size_t>(node.width); return;
      // Tc goes to column c counted from 1, forward or backward: T10 sets the position to index 9.
      case Kind::tab: position_ = static_cast<std::size_t>(node.width - 1); return;
      case Kind::scale: return;
      // Reading covers exactly one line, so a record break cannot be followed.
      case Kind::new_line: throw std::invalid_argument("layout: \"/\" in a layout that reads one line");
      default:
        // A repeated descriptor such as 3I4 reads three four-column fields in turn. The position
        // advances only after each read, so check() still sees the field's first column.
        for (int pass = 0; pass < node.repeat; ++pass) {
          fields_.push_back(read_field(node.kind, field_text(node.width)));
          position_ += static_cast<std::size_t>(node.width);
        }
    }
  }

  FixedFields finish() { return FixedFields(std::move(fields_)); }

 private:
  // The columns of a field, padded with blanks past the end of the line.
  std::string field_text(int width) const {
    // A field starting past the end of the line is all blanks, and a partial one is padded: the
    // line "12" read with I5 gives "12   ", which is 12.
    std::string field(position_ < line_.size() ? line_.substr(position_, static_cast<std::size_t>(width)) : "");
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
  }

  FixedFields::Field read_field(Kind kind, const std::string& field) const {
    // An A field keeps its columns verbatim, blanks and padding included.
    if (kind == Kind::characters) return field;
    if (kind == Kind::integer) {
      std::int64_t value = 0;
      check(parse_integer(field, value), field, "un número entero");
      return value;
    }
    double value = 0.0;
    check(parse_real(field, value), field, "un número real");
    return value;
  }

  void check(Parse parsed, const std::string& field, const std::string& expected) const {
    if (parsed == Parse::done) return;
    const std::size_t first = position_ + 1;
    const std::size_t last = position_ + field.size();
    // Columns are counted from 1: a field at position 10 of width 5 is reported as "columnas
    // 11-15".
    const std::string columns = first == last ? "columna " + std::to_string(first)
                                              : "columnas " + std::to_string(first) + "-" + std::to_string(last);
    const std::string what = parsed == Parse::out_of_range ? expected + " dentro de rango" : expected;
    // The Spanish message is converted from UTF-8 to code page 1252, while the field text is
    // appended as it stands in the line.
    throw FieldError(platform::utf8_to_cp1252(columns + ": se esperaba " + what + ", se encontró \"") +
                     trimmed(field) + "\"");
  }

  std::string_view line_;
  std::size_t position_ = 0;
  std::vector<FixedFields::Field> fields_;
};

template <typename T>
const T& field_of_kind(const std::vector<FixedFields::Field>& fields, std::size_t k, const char* kind) {
  // at(k) throws std::out_of_range for k past the last field; a field of another kind throws
  // logic_error.
  if (const T* field = std::get_if<T>(&fields.at(k))) return *field;
  throw std::logic_error("fixed field " + std::to_string(k) + " is not " + kind);
}

}  // namespace

std::int64_t FixedFields::integer(std::size_t k) const {
  return field_of_kind<std::int64_t>(fields_, k, "an integer");
}

double FixedFields::real(std::size_t k) const { return field_of_kind<double>(fields_, k, "a real"); }

const std::string& FixedFields::text(std::size_t k) const {
  return field_of_kind<std::string>(fields_, k, "a text");
}

FixedFields Layout::read(std::string_view line) const {
  // Each read uses a fresh reader, so one Layout can read any number of lines.
  FieldReader reader(line);
  reader.walk(*root_);
  return reader.finish();
}

}  // namespace kalp
