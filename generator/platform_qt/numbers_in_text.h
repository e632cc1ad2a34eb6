#pragma once
// A box's text read as a number, by the data-file format's grammar (numbers/)
// and never by the locale: "." is the decimal point, an exponent is written
// "E" or "D", and a "-" inside a number ends it, as the key filters let a
// person type it ("1-2").
#include <QString>
#include <optional>
#include <string>

#include "numbers/number_parsing.h"

namespace platform_qt {

// The longest leading part of the text that forms a number, blanks before it
// skipped ("2.5e1x" 25, "1-2" 1); 0 for a text that starts with none ("",
// "-", ".").
double leading_number(const QString& text);

// The whole text as one number, blanks around it allowed; nothing when
// anything else is there ("2.5e1x", "1-2", "", "inf").
std::optional<double> whole_number(const QString& text);

// The whole text as an integer that fits in T, blanks around it allowed.
template <typename T>
std::optional<T> whole_integer(const QString& text) {
  return numbers::parse_free_integer_in<T>(text.trimmed().toStdString());
}

}  // namespace platform_qt
