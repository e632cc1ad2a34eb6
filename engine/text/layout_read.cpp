// Reading one line by columns through a layout. Blanks in numeric fields
// are ignored (Fortran's BN), and a number without a decimal point reads as
// written: no implied decimals, so "125" in F10.5 is 125.0, not 0.00125.
// A scale factor changes only how numbers are written.
#include <stdexcept>
#include <string>

#include "engine/text/blanks.h"
#include "engine/text/file_errors.h"
#include "engine/text/layout_node.h"
#include "numbers/number_parsing.h"

namespace kalp {
namespace {

using Kind = Layout::Node::Kind;

// Only ' ' is dropped; a tab stays in the text and reaches the number parser.
std::string without_blanks(std::string_view field) {
  std::string packed;
  for (const char c : field) {
    if (c != ' ') packed += c;
  }
  return packed;
}

// Walks the same node tree as the writer, but moves a column cursor instead of writing, and
// collects one field per data descriptor in tree order.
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
      // A literal is skipped by its byte count in code page 1252; its content is not compared with
      // the line.
      case Kind::literal: position_ += node.text.size(); return;
      case Kind::skip: position_ += static_cast<std::size_t>(node.width); return;
      // Tc is 1-based, so T1 moves to index 0; it can also move the cursor back over columns
      // already read.
      case Kind::tab: position_ = static_cast<std::size_t>(node.width - 1); return;
      case Kind::scale: return;
      // Reaching "/" throws, and any fields already read are discarded with the reader.
      case Kind::new_line: throw std::invalid_argument("layout: \"/\" in a layout that reads one line");
      default:
        for (int pass = 0; pass < node.repeat; ++pass) {
          // The field is read before the cursor advances, so check() sees position_ at the field's
          // first column.
          fields_.push_back(read_field(node.kind, field_text(node.width)));
          position_ += static_cast<std::size_t>(node.width);
        }
    }
  }

  FixedFields finish() { return FixedFields(std::move(fields_)); }

 private:
  // The columns of a field, padded with blanks past the end of the line.
  std::string field_text(int width) const {
    // substr stops at the line end, and a field starting past the end begins empty; both are then
    // padded. For example, I5 over the line "12" gives "12   ", which reads as 12.
    std::string field(position_ < line_.size() ? line_.substr(position_, static_cast<std::size_t>(width)) : "");
    field.resize(static_cast<std::size_t>(width), ' ');
    return field;
  }

  FixedFields::Field read_field(Kind kind, const std::string& field) const {
    // A text keeps its blanks, the padding included.
    if (kind == Kind::characters) return field;
    const std::string packed = without_blanks(field);
    if (kind == Kind::integer) {
      std::int64_t value = 0;
      // An all-blank integer field skips parsing and reads 0.
      if (!packed.empty()) check(numbers::parse_integer(packed, value), field, an_integer);
      return value;
    }
    double value = 0.0;  // an all-blank field reads 0
    if (!packed.empty()) check(numbers::parse_real(packed, value), field, a_real);
    return value;
  }

  void check(numbers::NumberParse parsed, const std::string& field, std::string_view expected) const {
    if (parsed == numbers::NumberParse::done) return;
    // Columns are reported 1-based: position_ 4 with width 3 gives "COLUMNAS 5-7", and width 1
    // gives "COLUMNA 5".
    const std::size_t first = position_ + 1;
    const std::size_t last = position_ + field.size();
    const std::string columns = first == last ? "COLUMNA " + std::to_string(first)
                                              : "COLUMNAS " + std::to_string(first) + "-" + std::to_string(last);
    const std::string what = parsed == numbers::NumberParse::out_of_range ? std::string(expected) + " DENTRO DE RANGO"
                                                                          : std::string(expected);
    throw FieldError(columns + ": " + found_instead(what, trimmed(field)));
  }

  std::string_view line_;
  std::size_t position_ = 0;
  std::vector<FixedFields::Field> fields_;
};

// fields.at throws std::out_of_range for k past the last field; a field of the wrong kind throws
// std::logic_error.
template <typename T>
const T& field_of_kind(const std::vector<FixedFields::Field>& fields, std::size_t k, const char* kind) {
  if (const T* field = std::get_if<T>(&fields.at(k))) return *field;
  throw std::logic_error("fixed field " + std::to_string(k) + " is not " + kind);
}

}  // namespace

std::int64_t FixedFields::integer(std::size_t k) const { return field_of_kind<std::int64_t>(fields_, k, "an integer"); }

double FixedFields::real(std::size_t k) const { return field_of_kind<double>(fields_, k, "a real"); }

const std::string& FixedFields::text(std::size_t k) const { return field_of_kind<std::string>(fields_, k, "a text"); }

// The root is walked exactly once: unlike format, reading has no reversion, so fields beyond the
// layout are never read.
FixedFields Layout::read(std::string_view line) const {
  FieldReader reader(line);
  reader.walk(*root_);
  return reader.finish();
}

}  // namespace kalp
