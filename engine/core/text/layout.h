#pragma once
// The engine's fixed-column layout notation, used for every report line it
// writes and every fixed-column field it reads.
//
// Descriptors: nX, "text", Iw, Fw.d, Ew.d, 1P (before Ew.d), Gw.d, Aw, Tc,
// /, and k(...) groups, separated by commas:
//   Layout timing{R"(/,4X,"TIEMPO EMPLEADO EN LA INTEGRACION:",I3," HORAS",I3," MIN.",F5.1," SEG.")"};
//   std::vector<std::string> lines = timing.format({hours, minutes, seconds});
//
// The notation is written in UTF-8 source text; its literal texts are held,
// like every text value and every produced line, in code page 1252.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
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
// descriptors: A gives a text, I an integer, F, E and G a real.
class FixedFields {
 public:
  std::int64_t integer(std::size_t k) const;
  double real(std::size_t k) const;
  const std::string& text(std::size_t k) const;
  std::size_t size() const { return values_.size(); }

  std::vector<std::variant<std::int64_t, double, std::string>> values_;
};

class Layout {
 public:
  // Throws std::invalid_argument for notation it cannot parse.
  explicit Layout(std::string_view notation);
  ~Layout();
  Layout(const Layout&);
  Layout& operator=(const Layout&);

  // The lines (without line ends) that a write of these values produces.
  // Output stops at the first data descriptor with no value left; a list
  // longer than the layout starts again at its last top-level group. Text
  // against a numeric descriptor, or a number against A, is a logic error
  // and throws std::invalid_argument.
  std::vector<std::string> format(std::span<const FieldValue> values) const;
  std::vector<std::string> format(std::initializer_list<FieldValue> values) const {
    return format(std::span<const FieldValue>(values.begin(), values.size()));
  }

  // Reads one line by columns: blanks in numeric fields are ignored, an
  // all-blank field reads 0, a line shorter than the layout reads as if
  // padded with blanks. Throws FieldError naming the columns and what was
  // expected when a field cannot be read.
  FixedFields read(std::string_view line) const;

  struct Node;

 private:
  std::shared_ptr<const Node> root_;
};

// A free-form write: one blank, then each value behind a blank; texts are
// written unchanged, numbers in the engine's free-form number form.
std::string free_form_line(std::span<const FieldValue> values);
inline std::string free_form_line(std::initializer_list<FieldValue> values) {
  return free_form_line(std::span<const FieldValue>(values.begin(), values.size()));
}

// How a free-form write shows one real: enough digits (up to 17
// significant) that reading it back gives the same double.
std::string free_form_real(double value);

}  // namespace kalp
