/*
 * Turns three coordinate texts into numbers, splits the straight path between two such points into
 * equal steps and returns each step's place as texts again.
 */
#include "generator/tools/recta_scan.h"

#include <cmath>
#include <cstdio>

#include "generator/shared_state/filtros_teclado.h"
#include "generator/platform_qt/numbers_in_text.h"

namespace brelto {

namespace {

// "0.####": at most four decimals, no trailing zeros, the point kept.
QString formato_coordenada(float valor) {
  char texto[48];
  std::snprintf(texto, sizeof texto, "%.4f", static_cast<double>(valor));
  QString resultado = QString::fromLatin1(texto);
  while (resultado.endsWith('0')) resultado.chop(1);
  if (resultado == "-0.") resultado = "0.";
  cambiapuntocoma(-1, resultado);
  return resultado;
}

}  // namespace

RectaScan::Punto RectaScan::punto(const Coordenadas& textos) {
  const auto valor = [](const QString& texto) { return static_cast<float>(platform_qt::leading_number(texto)); };
  return {valor(textos.x), valor(textos.y), valor(textos.z)};
}

RectaScan::RectaScan(const Punto& inicio, const Punto& fin, int pasos) : inicio_(inicio) {
  Punto d;
  for (int c = 0; c < 3; ++c) d[c] = fin[c] - inicio[c];
  const auto longitud = static_cast<float>(std::sqrt(double(d[0]) * d[0] + double(d[1]) * d[1] + double(d[2]) * d[2]));
  // From 0 to 2 in 4 steps gives steps of 0.5, and step 4 lands on 2.
  paso_ = longitud / static_cast<float>(pasos);
  // A zero-length line keeps a zero direction, so every step gives the starting place.
  for (int c = 0; c < 3; ++c) direccion_[c] = longitud != 0 ? d[c] / longitud : d[c];
}

Coordenadas RectaScan::en_paso(int k) const {
  std::array<QString, 3> textos;
  for (int c = 0; c < 3; ++c)
    textos[c] = formato_coordenada(static_cast<float>(k) * paso_ * direccion_[c] + inicio_[c]);
  return {textos[0], textos[1], textos[2]};
}

}  // namespace brelto
