#pragma once
// The generator's folders, fixed once when the main window loads. Every
// folder name ends in "/" and carries the spelling found on disk, so that
// "DATOS" made by hand is used rather than a second "datos" beside it.
#include <QString>

namespace brelto {

struct Carpetas {
  QString programa;  // the current directory
  QString datos;
  QString result;
  QString help;
};

// Below the current directory: finds datos/ and result/ whatever their case
// and creates each one that is missing (failures are ignored: a later save
// or run reports them). help/ is the program folder's, else the one beside
// the generator's binary. The current directory is left as it is.
Carpetas prepara_carpetas(const QString& directorio_actual, const QString& carpeta_binario);

// The file of that name in the help folder below the first base, else in the
// one below the second (that path, whether or not it exists).
QString busca_en_help(const QString& nombre, const QString& primera_base, const QString& segunda_base);

// The engine: "kalp" in the program folder, else the one beside the
// generator's binary (that path, whether or not it exists).
QString programa_motor(const QString& dir_programa, const QString& carpeta_binario);

}  // namespace brelto
