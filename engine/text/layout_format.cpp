// Writing values through a layout: a walk over its nodes with a cursor in
// the value list, as a Fortran formatted write does.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include "engine/text/layout_node.h"
#include "engine/text/number_editing.h"

namespace kalp {
namespace {

using Kind = Layout::Node::Kind;

// One line being built. Position editing only moves the cursor: blanks
// appear when something is written beyond the end, so a line never ends in
// blanks that no value or text follows. Writing before the end overwrites.
class LineBuilder {
 public:
  void move_to(std::size_t column) { position_ = column; }
  void move_by(std::size_t count) { position_ += count; }

  void write(std::string_view field) {
    if (text_.size() < position_) text_.resize(position_, ' ');
    text_.replace(position_, std::min(field.size(), text_.size() - position_), field);
    position_ += field.size();
  }

  std::string take() {
    position_ = 0;
    return std::exchange(text_, {});
  }

 private:
  std::string text_;
  std::size_t position_ = 0;
};

double real_value(const FieldValue& value) {
  if (const auto* real = std::get_if<double>(&value.value())) return *real;
  if (const auto* integer = std::get_if<std::int64_t>(&value.value())) return static_cast<double>(*integer);
  throw std::invalid_argument("layout: text \"" + std::get<std::string>(value.value()) +
                              "\" given for an F, E or G field");
}

std::int64_t integer_value(const FieldValue& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value.value())) return *integer;
  throw std::invalid_argument("layout: I field needs an integer value");
}

const std::string& text_value(const FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value.value())) return *text;
  throw std::invalid_argument("layout: A field needs a text value");
}

class Writer {
 public:
  explicit Writer(std::span<const FieldValue> values) : values_(values) {}

  bool values_left() const { return next_ < values_.size(); }

  // False once a data descriptor finds no value left: output stops there.
  bool walk(const Layout::Node& node) {
    switch (node.kind) {
      case Kind::group:
        for (int pass = 0; pass < node.repeat; ++pass) {
          for (const Layout::Node& child : node.children) {
            if (!walk(child)) return false;
          }
        }
        return true;
      case Kind::literal: line_.write(node.text); return true;
      case Kind::skip: line_.move_by(static_cast<std::size_t>(node.width)); return true;
      case Kind::tab: line_.move_to(static_cast<std::size_t>(node.width - 1)); return true;
      case Kind::scale: scale_ = node.width; return true;
      case Kind::new_line: end_line(); return true;
      default:
        for (int pass = 0; pass < node.repeat; ++pass) {
          if (!values_left()) return false;
          line_.write(edit(node, values_[next_++]));
        }
        return true;
    }
  }

  void end_line() { lines_.push_back(line_.take()); }

  std::vector<std::string> finish() {
    end_line();
    return std::move(lines_);
  }

 private:
  // 1P changes E, and G where it takes the exponent form; F is left alone
  // (Fortran would multiply its value by 10), so that every field shows the
  // value it is given.
  std::string edit(const Layout::Node& node, const FieldValue& value) const {
    switch (node.kind) {
      case Kind::integer: return edit_integer(integer_value(value), node.width);
      case Kind::fixed: return edit_fixed(real_value(value), node.width, node.decimals);
      case Kind::exponent: return edit_exponent(real_value(value), node.width, node.decimals, scale_);
      case Kind::general: return edit_general(real_value(value), node.width, node.decimals, scale_);
      default: return edit_text(text_value(value), node.width);
    }
  }

  std::span<const FieldValue> values_;
  std::size_t next_ = 0;
  int scale_ = 0;  // set by kP, kept for the rest of the write
  LineBuilder line_;
  std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> Layout::format(std::span<const FieldValue> values) const {
  const std::vector<Node>& items = root_->children;
  Writer writer(values);
  for (std::size_t start = 0;; start = reversion_start_) {
    for (std::size_t k = start; k < items.size(); ++k) {
      if (!writer.walk(items[k])) return writer.finish();
    }
    if (!writer.values_left()) return writer.finish();
    const auto restart = items.begin() + static_cast<std::ptrdiff_t>(reversion_start_);
    if (std::none_of(restart, items.end(), [](const Node& item) { return item.holds_data_descriptor(); })) {
      throw std::invalid_argument("layout: more values than the layout can take");
    }
    writer.end_line();
  }
}

}  // namespace kalp
