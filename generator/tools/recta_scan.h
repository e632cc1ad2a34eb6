#pragma once
// A point the scan moves in N equal steps along the straight line from its
// place in the initial data file to its place in the final one: a nucleus,
// or a basis function's origin given by coordinates. The arithmetic is in
// single precision, as the scan has always done it, so that a function
// that starts and ends on a nucleus keeps the nucleus's texts at every step.
#include <QString>
#include <array>

#include "generator/shared_state/datos_caso.h"

namespace brelto {

class RectaScan {
 public:
  using Punto = std::array<float, 3>;

  // The numeric values of the boxes' texts.
  static Punto punto(const Coordenadas& textos);

  // pasos is not 0 (the scan's check).
  RectaScan(const Punto& inicio, const Punto& fin, int pasos);

  // The place at step k as the boxes take it: each component
  // k × paso × direccion + inicio, as "0.####" with a decimal point.
  Coordenadas en_paso(int k) const;

 private:
  Punto inicio_;
  float paso_ = 0;   // the length of one step
  Punto direccion_;  // unit, or all zero for a point that stays
};

}  // namespace brelto
