#pragma once
// Key filters of the editing boxes, called from their KeyPress handlers with
// the key's code page 1252 code; a dropped key becomes 0.
#include <QString>
#include <cstdint>

namespace brelto {

namespace teclas {
constexpr std::int16_t retroceso = 8;
constexpr std::int16_t punto = 46;
constexpr std::int16_t menos = 45;
}  // namespace teclas

// Integer boxes: digits and Backspace.
void validanumint(std::int16_t& tecla);

// Decimal boxes: digits, Backspace, "." and "-", at most one "." and at most
// nmax characters; cadena is the box's text before the key. Returns false
// when the box was already full and the key dropped without further ado;
// true when the caller must mark the data set modified (also when the key
// was dropped for a second ".").
bool filtra_decimal(std::int16_t nmax, std::int16_t& tecla, const QString& cadena);

// The decimal filter of an editing box: filtra_decimal, then the data set
// marked modified when it says so. True when it was: the caption must follow.
bool validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena);

// direccion 1: every "." becomes ","; -1: every "," becomes "."; any other
// value empties the text.
void cambiapuntocoma(std::int16_t direccion, QString& cadena);

}  // namespace brelto
