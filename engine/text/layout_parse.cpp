// The layout notation parser: the notation is read once, into a tree of
// nodes that every write and read of the layout walks.
#include <cctype>
#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/text/layout_node.h"
#include "platform/codepage.h"

namespace kalp {
namespace {

using Kind = Layout::Node::Kind;

// Only kind, width and repeat are set here; decimals stay 0 and text stays empty until the caller
// fills them in.
Layout::Node make_node(Kind kind, int width = 0, int repeat = 1) {
  Layout::Node node;
  node.kind = kind;
  node.width = width;
  node.repeat = repeat;
  return node;
}

// A recursive-descent parser with one cursor, position_, into notation_. Every fail message
// reports position_ + 1 as the 1-based character where parsing stopped. notation_ is only a view,
// so the notation string must outlive the parse.
class NotationParser {
 public:
  explicit NotationParser(std::string_view notation) : notation_(notation) {}

  Layout::Node parse() {
    Layout::Node root;
    root.children = parse_items(false);
    // parse_items returns at the end or at a ")"; a ")" still left at top level has no matching
    // "(".
    if (position_ < notation_.size()) fail("\")\" without \"(\"");
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument("layout \"" + std::string(notation_) + "\": " + what + " at character " +
                                std::to_string(position_ + 1));
  }

  bool at_end() const { return position_ >= notation_.size(); }
  char peek() const { return at_end() ? '\0' : notation_[position_]; }
  // Upper-casing makes descriptor letters case-insensitive, so "i3" parses as I3; digits and
  // punctuation pass through unchanged.
  char peek_letter() const { return static_cast<char>(std::toupper(static_cast<unsigned char>(peek()))); }
  bool at_digit() const { return std::isdigit(static_cast<unsigned char>(peek())) != 0; }
  bool at_end_of_items() const { return at_end() || peek() == ')'; }

  void skip_blanks() {
    while (!at_end() && (peek() == ' ' || peek() == '\t')) ++position_;
  }

  // Items separated by commas; "/" and kP need none after them, "/" none
  // before it either.
  std::vector<Layout::Node> parse_items(bool in_group) {
    std::vector<Layout::Node> items;
    skip_blanks();
    // An empty notation gives a layout with no items, but "()" is rejected.
    if (at_end_of_items()) {
      if (in_group) fail("empty group");
      return items;
    }
    for (;;) {
      items.push_back(parse_item());
      skip_blanks();
      if (at_end_of_items()) return items;
      const Kind last = items.back().kind;
      if (peek() == ',') {
        ++position_;
        skip_blanks();
        // A trailing comma, as in "I3," or "(I3,)", is an error rather than being ignored.
        if (at_end_of_items()) fail("descriptor expected after \",\"");
      } else if (last != Kind::new_line && last != Kind::scale && peek() != '/') {
        fail("\",\" expected");
      }
    }
  }

  Layout::Node parse_item() {
    if (peek() == '/') {
      ++position_;
      return make_node(Kind::new_line);
    }
    if (peek() == '"') return parse_literal();
    // Without a leading number, T takes its column and anything else is a descriptor or group
    // repeated once.
    if (!at_digit()) {
      if (peek_letter() == 'T') {
        ++position_;
        return make_node(Kind::tab, parse_positive("column after T"));
      }
      return parse_repeatable(1);
    }
    // The meaning of a leading number depends on the letter after it: "4X" skips 4 columns, "1P"
    // sets the scale, and "3I2" repeats I2 three times.
    const int count = parse_number("count");
    switch (peek_letter()) {
      case 'X':
        ++position_;
        if (count < 1) fail("blank count below 1");
        return make_node(Kind::skip, count);
      case 'P':
        ++position_;
        // A count of 0 passes, so 0P is accepted and undoes an earlier 1P.
        if (count > 1) fail("only 0P and 1P are supported");
        return make_node(Kind::scale, count);
      default:
        if (count < 1) fail("repeat count below 1");
        return parse_repeatable(count);
    }
  }

  Layout::Node parse_repeatable(int repeat) {
    const char letter = peek_letter();
    if (letter == '(') {
      ++position_;
      Layout::Node group = make_node(Kind::group, 0, repeat);
      group.children = parse_items(true);
      if (peek() != ')') fail("\")\" expected");
      ++position_;
      return group;
    }
    Kind kind = Kind::integer;
    switch (letter) {
      case 'I': kind = Kind::integer; break;
      case 'F': kind = Kind::fixed; break;
      case 'E': kind = Kind::exponent; break;
      case 'G': kind = Kind::general; break;
      case 'A': kind = Kind::characters; break;
      // fail never returns, so neither case falls through to the lines below.
      case 'X': fail("blank count expected before X");
      default: fail(at_end() || peek() == ',' ? "descriptor expected" : "unknown descriptor");
    }
    ++position_;
    Layout::Node node = make_node(kind, parse_positive("field width"), repeat);
    if (letter == 'F' || letter == 'E' || letter == 'G') {
      if (peek() != '.') fail("\".\" and decimals expected");
      ++position_;
      // F accepts 0 decimals (F5.0); E and G are held to at least one below.
      node.decimals = parse_number("decimals");
      if (letter != 'F' && node.decimals < 1) fail("E and G need at least one digit");
    }
    return node;
  }

  Layout::Node parse_literal() {
    ++position_;  // the opening quote
    std::string text;
    for (;;) {
      if (at_end()) fail("text without its closing \"");
      const char c = notation_[position_++];
      if (c != '"') {
        text += c;
      } else if (peek() == '"') {  // "" stands for one quote
        text += c;
        ++position_;
      } else {
        break;
      }
    }
    Layout::Node literal = make_node(Kind::literal);
    // The literal is stored in code page 1252 so that its size is its column count: the reader
    // skips exactly text.size() columns for it.
    literal.text = platform::utf8_to_cp1252(text);
    return literal;
  }

  int parse_number(const char* what) {
    const char* first = notation_.data() + position_;
    const char* last = notation_.data() + notation_.size();
    int value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (end == first) fail(std::string(what) + " expected");
    // A number beyond int range is reported as too large instead of wrapping.
    if (error != std::errc{}) fail(std::string(what) + " too large");
    position_ += static_cast<std::size_t>(end - first);
    return value;
  }

  // A digit is required at the cursor first, and the value must then be at least 1.
  int parse_positive(const char* what) {
    if (!at_digit()) fail(std::string(what) + " expected");
    const int value = parse_number(what);
    if (value < 1) fail(std::string(what) + " below 1");
    return value;
  }

  std::string_view notation_;
  std::size_t position_ = 0;
};

}  // namespace

bool Layout::Node::takes_value() const {
  switch (kind) {
    case Kind::integer:
    case Kind::fixed:
    case Kind::exponent:
    case Kind::general:
    case Kind::characters: return true;
    default: return false;
  }
}

// The check is recursive, so a group counts when any nested child takes a value, at any depth.
bool Layout::Node::holds_data_descriptor() const {
  if (takes_value()) return true;
  for (const Node& child : children) {
    if (child.holds_data_descriptor()) return true;
  }
  return false;
}

Layout::Node parse_layout_notation(std::string_view notation) { return NotationParser(notation).parse(); }

// reversion_start_ becomes the index of the last top-level group, found by scanning from the end;
// it stays 0 when there is none. For "I3,2(F5.1),A4" it is 1.
Layout::Layout(std::string_view notation) : root_(std::make_shared<const Node>(parse_layout_notation(notation))) {
  const std::vector<Node>& items = root_->children;
  for (std::size_t k = items.size(); k-- > 0;) {
    if (items[k].kind == Node::Kind::group) {
      reversion_start_ = k;
      break;
    }
  }
}

}  // namespace kalp
