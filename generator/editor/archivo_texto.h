#pragma once
// Text files of the generator's folders as the viewer reads them.
#include <QString>
#include <optional>

// The file's path on disk: its name found in its folder whatever its case
// (the engine writes he5.MIN for he5.min).
QString ruta_en_disco(const QString& ruta);

// The file's code-page-1252 text with bare line feeds; nothing when it
// cannot be read.
std::optional<QString> lee_texto(const QString& ruta);
