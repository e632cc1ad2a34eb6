#pragma once
// A text of a file (code page 1252) as the editor holds it: the pages show
// a case read from a file with it, and the reader fills them.
#include <QString>
#include <string>

#include "platform/codepage.h"

namespace brelto {

inline QString texto_de(const std::string& bytes) { return QString::fromStdString(platform::cp1252_to_utf8(bytes)); }

}  // namespace brelto
