#pragma once
// Deletes what the purge window listed, and nothing else.
#include <QString>
#include <QStringList>

namespace brelto {

// Deletes the listed files, each reached again from the search's root
// without following a link at any level below it: a file whose path no
// longer leads there through real folders, or that is no longer a regular
// file (gone, or replaced by a link or a folder), is left alone, and so is
// a path outside the root. Returns how many entries were not deleted.
int elimina_archivos_listados(const QString& raiz, const QStringList& rutas);

}  // namespace brelto
