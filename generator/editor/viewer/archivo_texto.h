#pragma once
// Text files of the generator's folders as the viewer reads them.
#include <QString>
#include <optional>

#include "generator/editor/files/archivo_en_disco.h"  // ruta_en_disco: he5.MIN for he5.min

namespace brelto {

// The file's code-page-1252 text with bare line feeds; nothing when it
// cannot be read.
std::optional<QString> lee_texto(const QString& ruta);

}  // namespace brelto
