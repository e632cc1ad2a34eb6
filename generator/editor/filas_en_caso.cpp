/*
 * Rows are numbered from 1 onto mdkalp.caso.fbase, and at() throws std::out_of_range for row 0 or
 * any row past the last.
 */
#include "generator/editor/filas_en_caso.h"

#include "generator/editor/mdkalp.h"

int FilasEnCaso::num_filas() const { return static_cast<int>(mdkalp.caso.fbase.size()); }

std::int16_t FilasEnCaso::centro(int fila) const { return mdkalp.caso.fbase.at(fila - 1).centro; }

void FilasEnCaso::escribe_origen(int fila, int eje, const QString& texto) {
  // eje 0 sets x, 1 sets y, and any other value sets z.
  Coordenadas& origen = mdkalp.caso.fbase.at(fila - 1).origen;
  (eje == 0 ? origen.x : eje == 1 ? origen.y : origen.z) = texto;
}
