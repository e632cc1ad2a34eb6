#pragma once
// The names a case hands to the engine, checked before anything is saved:
// the engine takes the data-file name as its argument and the integral-file
// name from its column 3 on, and each must stay one plain file of its folder.
#include <QString>

namespace brelto {

// Why the data file "<stem>.dat" cannot be run by the engine; "" when it can.
QString motivo_contra_nombre_datos(const QString& stem);

// Why the engine could not use that integral-file name; "" when it can.
QString motivo_contra_nombre_integrales(const QString& nombre);

// Longest integral-file name and typed radial expression the engine reads.
constexpr int maximo_nombre_integrales = 80;
constexpr int maximo_expresion = 60;

// The characters of the text that code page 1252 cannot hold, in order.
QString caracteres_sin_cp1252(const QString& texto);

}  // namespace brelto
