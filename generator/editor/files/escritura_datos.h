#pragma once
// The engine's data file as the generator prints it: one case, records 0 to
// 22 in their order, each only when its condition holds, in code page 1252
// with CR LF line ends. Every value goes in as the text the user typed.
#include <string>

#include "generator/editor/files/ajustes_escritura.h"
#include "generator/shared_state/datos_caso.h"

namespace brelto {

// One value line, built by the four line rules. A tab column the line has
// already run past ends the line, and the value starts at that column of a
// new one. Where a tab column or the next print zone would leave fewer than
// two blanks before a value (the generator's own reader needs two), the
// value goes two blanks after the previous one; the sign blank of an
// integer counts.
class LineaDatos {
 public:
  void blancos(int n);
  // The value starts at column n (counted from 1).
  void en_columna(int n, const std::string& valor);
  // The value starts at the next print zone: columns 1, 15, 29, ...
  void en_zona(const std::string& valor);
  void texto(const std::string& valor) { linea_ += valor; }

  // The lines, joined by CR LF, without the last one's line end.
  std::string contenido() const { return lineas_anteriores_ + linea_; }

 private:
  void tras_hueco(int blancos_pedidos, const std::string& valor);

  std::string lineas_anteriores_;  // each ended by CR LF
  std::string linea_;
};

// An integer as the writer prints it: a sign blank or "-", its digits and
// one blank (1 is " 1 ").
std::string entero(int valor);

// The bytes of one case, from its empty separator line to the CR LF of its
// last line.
std::string texto_caso(const DatosCaso& caso, const AjustesEscritura& ajustes);

}  // namespace brelto
