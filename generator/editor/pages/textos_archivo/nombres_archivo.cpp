/*
 * Checks the names a case gives the engine before they are saved. Each name must pass
 * is_plain_file_name and contain only characters that code page 1252 can store. Beyond that, a
 * data-file stem must not be all digits, and an integral-file name has a length limit. Each check
 * returns the first reason that applies, with the shared reasons from motivo_comun tested first.
 */
#include "generator/editor/pages/textos_archivo/nombres_archivo.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/windows_path.h"

namespace brelto {

namespace {

// A character fits when converting it to 1252 and back gives the same UTF-8 bytes.
bool cabe_en_cp1252(const QString& caracter) {
  const std::string utf8 = caracter.toStdString();
  return platform::cp1252_to_utf8(platform::utf8_to_cp1252(utf8)) == utf8;
}

// The reason shared by both names, "" when there is none.
QString motivo_comun(const QString& que, const QString& nombre) {
  if (!platform::is_plain_file_name(nombre.toStdString()))
    return "El nombre del " + que +
           " no es válido: no puede estar vacío, ser . o .., ni contener /, \\, : o "
           "caracteres de control";
  if (const QString fuera = caracteres_sin_cp1252(nombre); !fuera.isEmpty())
    return "El nombre del " + que + " contiene caracteres que no se pueden guardar: " + fuera;
  return {};
}

}  // namespace

QString caracteres_sin_cp1252(const QString& texto) {
  QString fuera;
  // A surrogate pair is stepped over as one character, so a character outside the BMP is tested
  // whole. Each offending character is listed once, in the order it first appears.
  for (int i = 0; i < texto.size(); i += texto.at(i).isHighSurrogate() ? 2 : 1) {
    const QString caracter = texto.mid(i, texto.at(i).isHighSurrogate() ? 2 : 1);
    if (!cabe_en_cp1252(caracter) && !fuera.contains(caracter)) fuera += caracter;
  }
  return fuera;
}

QString motivo_contra_nombre_datos(const QString& stem) {
  // The shared checks run first, so their reason takes precedence over the all-digits rule.
  if (QString motivo = motivo_comun("archivo de datos", stem); !motivo.isEmpty()) return motivo;
  // The engine keeps such names for the result file of each case.
  if (std::all_of(stem.begin(), stem.end(), [](QChar c) { return c >= '0' && c <= '9'; }))
    return "El nombre del archivo de datos no puede ser sólo de cifras: el programa de cálculo da esos nombres a "
           "los resultados de cada caso";
  return {};
}

QString motivo_contra_nombre_integrales(const QString& nombre) {
  if (QString motivo = motivo_comun("archivo de integrales", nombre); !motivo.isEmpty()) return motivo;
  // QString::size counts UTF-16 units, so a character outside the BMP counts as two toward the
  // limit.
  if (nombre.size() > maximo_nombre_integrales)
    return "El nombre del archivo de integrales no puede tener más de " + QString::number(maximo_nombre_integrales) +
           " caracteres";
  return {};
}

}  // namespace brelto
