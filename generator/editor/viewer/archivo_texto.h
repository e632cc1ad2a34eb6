#pragma once
// Text files of the generator's folders as the viewer reads them.
#include <QString>
#include <optional>

namespace brelto {

// The file's code-page-1252 text with bare line feeds; nothing when it
// cannot be read.
std::optional<QString> lee_texto(const QString& ruta);

}  // namespace brelto
