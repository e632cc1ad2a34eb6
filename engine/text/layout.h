#pragma once
// The engine's fixed-column layout notation, used for every report line it
// writes and every fixed-column field it reads.
//
// Descriptors, separated by commas (a comma next to "/" or after 1P may be
// left out): nX, "text" ("" inside stands for one "), Iw, Fw.d, Ew.d,
// 1P (0P undoes it), Gw.d, Aw, Tc, /, and k(...) groups, nested as needed;
// a repeat count may stand before I, F, E, G, A and groups (4I2, 66("*")).
//   Layout timing{R"(/,4X,"TIEMPO EMPLEADO EN LA INTEGRACION:",I3," HORAS",I3," MIN.",F5.1," SEG.")"};
//   std::vector<std::string> lines = timing.format({hours, minutes, seconds});
//
// The notation is written in UTF-8 source text; its literal texts are held,
// like every text value and every produced line, in code page 1252.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kalp {

// One value of a write list: an integer, a real or a code page 1252 text.
class FieldValue {
 public:
  FieldValue(int value) : value_(std::int64_t{value}) {}
  FieldValue(long value) : value_(std::int64_t{value}) {}
  FieldValue(long long value) : value_(std::int64_t{value}) {}
  FieldValue(double value) : value_(value) {}
  FieldValue(const char* text) : value_(std::string(text)) {}
  FieldValue(std::string_view text) : value_(std::string(text)) {}
  FieldValue(const std::string& text) : value_(text) {}
  FieldValue(char character) : value_(std::string(1, character)) {}

  const std::variant<std::int64_t, double, std::string>& value() const { return value_; }

 private:
  std::variant<std::int64_t, double, std::string> value_;
};

// A field that does not hold what its descriptor reads; the reader of the
// file adds the file's name and the line number.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fields read from one line by a layout, in the order of its data
// descriptors: A gives a text, I an integer, F, E and G a real. Asking for a
// field of another kind, or past the last one, is a logic error
// (std::logic_error, std::out_of_range).
class FixedFields {
 public:
  using Field = std::variant<std::int64_t, double, std::string>;

  FixedFields() = default;
  explicit FixedFields(std::vector<Field> fields) : fields_(std::move(fields)) {}

  std::int64_t integer(std::size_t k) const;
  double real(std::size_t k) const;
  const std::string& text(std::size_t k) const;
  std::size_t size() const { return fields_.size(); }

 private:
  std::vector<Field> fields_;
};

class Layout {
 public:
  // Throws std::invalid_argument for notation it cannot parse.
  explicit Layout(std::string_view notation);

  // The lines (without line ends) that a write of these values produces.
  // Output stops at the first data descriptor with no value left; a list
  // longer than the layout ends the line and starts again at the last
  // top-level group (at the start when there is none). Text against a
  // numeric descriptor, a real against I, a number against A, or more values
  // than a layout without data descriptors can take, is a logic error and
  // throws std::invalid_argument. Integers are accepted by F, E and G.
  std::vector<std::string> format(std::span<const FieldValue> values) const;
  std::vector<std::string> format(std::initializer_list<FieldValue> values) const {
    return format(std::span<const FieldValue>(values.begin(), values.size()));
  }

  // Reads one line by columns: blanks in numeric fields are ignored, an
  // all-blank field reads 0, a line shorter than the layout reads as if
  // padded with blanks. Throws FieldError naming the columns and what was
  // expected when a field cannot be read. A layout holding "/" cannot read
  // one line: std::invalid_argument.
  FixedFields read(std::string_view line) const;

  struct Node;

 private:
  std::shared_ptr<const Node> root_;  // a group holding the top-level items
  std::size_t reversion_start_ = 0;   // top-level item a longer list restarts at
};

// A free-form write: the line begins with one blank, and each value stands
// behind one blank, texts unchanged (so the one-character text " " gives a
// line of two blanks, and no values a line of one blank), integers in plain
// digits, reals as free_form_real writes them.
std::string free_form_line(std::span<const FieldValue> values);
inline std::string free_form_line(std::initializer_list<FieldValue> values) {
  return free_form_line(std::span<const FieldValue>(values.begin(), values.size()));
}

// How a free-form write shows one real: the fewest digits (at most 17
// significant) that read back as the same double, always with a ".":
// fixed notation for 1e-3 <= |x| < 1e15 ("1.0", "-2.8616799", "0.5"),
// otherwise mantissa and signed exponent ("1.5E-05", "-2.0E+20"); zero of
// either sign is "0.0"; NaN and the infinities "NaN", "Infinity", "-Infinity".
std::string free_form_real(double value);

}  // namespace kalp
