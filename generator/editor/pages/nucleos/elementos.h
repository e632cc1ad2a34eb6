#pragma once
// The built-in element table: entry i has the nuclear charge i; entry 0 is
// the fictitious centre, with no symbol, no mass and no charge.
#include <QString>
#include <cstdint>

namespace brelto {

struct Elemento {
  QString nombre;
  QString simbolo;
  float masa = 0;
  float carga = 0;
};

constexpr std::int16_t ultimo_elemento = 103;

// Copies entry i (0..103) of the table into e.
void datos_elemento(std::int16_t i, Elemento& e);

// The texts the editor shows, whatever the locale: the charge as a whole
// number ("26"), the mass as the shortest text of its single-precision
// value with "." ("1.0079", "99", "157.25").
QString texto_carga(const Elemento& e);
QString texto_masa(const Elemento& e);

}  // namespace brelto
