#pragma once
// The rule that separates the sections of the case and summary files: an
// empty line, then two blanks and 66 hyphens.
#include "engine/text/text_file.h"

namespace kalp {

inline void write_rule(LineSink& sink) {
  static const Layout rule{R"(/,2X,66("-"))"};
  sink.write(rule, {});
}

}  // namespace kalp
