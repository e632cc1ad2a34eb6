#pragma once
// The parsed form of a layout: a tree of descriptors, built once by the
// parser and walked by the writer and the reader.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/layout.h"

namespace kalp {

struct Layout::Node {
  enum class Kind {
    integer,     // Iw
    fixed,       // Fw.d
    exponent,    // Ew.d
    general,     // Gw.d
    characters,  // Aw
    literal,     // "text"
    skip,        // nX: width = n
    tab,         // Tc: width = c
    scale,       // kP: width = k
    new_line,    // /
    group,       // k(...)
  };

  Kind kind = Kind::group;
  int repeat = 1;
  int width = 0;
  int decimals = 0;
  std::string text;            // literal, in code page 1252
  std::vector<Node> children;  // group

  // I, F, E, G and A take a value from the list.
  bool takes_value() const;
  // This node or one below it takes a value.
  bool holds_data_descriptor() const;
};

// The top-level items of a layout, as a group repeated once.
// Throws std::invalid_argument naming what is wrong and where.
Layout::Node parse_layout_notation(std::string_view notation);

}  // namespace kalp
