/*
 * Both readers trim the text and pass it as a std::string to the numbers parsers. Text with no
 * leading number reads as 0.
 */
#include "generator/platform_qt/numbers_in_text.h"

namespace platform_qt {

double leading_number(const QString& text) {
  return numbers::parse_leading_real(text.trimmed().toStdString()).value_or(0);
}

std::optional<double> whole_number(const QString& text) {
  return numbers::parse_free_real(text.trimmed().toStdString(), numbers::Exponents::marked);
}

}  // namespace platform_qt
