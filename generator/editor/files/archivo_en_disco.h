#pragma once
// Data files on the disk: names resolved as Windows resolves them, and a
// case written so that a failure leaves the old file whole.
#include <QString>
#include <string>

namespace brelto {

// The file at that path as the disk spells its name: an existing file whose
// name differs only in upper and lower case is found; a new one keeps the
// spelling given. The folder is taken as spelled.
QString ruta_en_disco(const QString& ruta);

// Writes the case as the file's whole content, or (ampliar) after the bytes
// the file already holds, through a temporary file flushed to the disk and
// renamed over the old one. Returns "" on success, else the reason in words;
// the old file is then as it was and no temporary is left.
QString escribe_caso(const QString& ruta, const std::string& caso, bool ampliar);

}  // namespace brelto
