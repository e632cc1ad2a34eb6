#pragma once
// A case written to its data file on the disk, the name resolved as Windows
// resolves it, so that a failure leaves the old file whole.
#include <QString>
#include <string>

namespace brelto {

// Writes the case as the file's whole content, or (ampliar) after the bytes
// the file already holds, through a temporary file flushed to the disk and
// renamed over the old one. Returns "" on success, else the reason in words;
// the old file is then as it was and no temporary is left.
QString escribe_caso(const QString& ruta, const std::string& caso, bool ampliar);

}  // namespace brelto
