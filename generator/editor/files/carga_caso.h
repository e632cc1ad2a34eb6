#pragma once
// Puts the first case of a data file, read whole, into the editor of a new
// data set: each value goes into its control, so that the controls' own
// handling runs as for typed values, and the basis-function rows are
// rebuilt through the basis-function editor as the user would.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/editor/files/nuevo_archivo.h"
#include "generator/lectura/archivo_datos.h"

namespace brelto {

// The data set's file name and the window's title are the main window's:
// it sets the one before and the other after.
void carga_caso(const PaginasCaso& paginas, const CasoArchivo& leido);

// One spin's occupations, and the coefficient rows the file gave (an empty
// row keeps the data set's), into the data set's arrays of that spin.
void pon_espin(const std::vector<std::int16_t>& noc, const std::vector<std::vector<std::string>>& coef,
               std::vector<std::int16_t>& noc_caso, std::vector<std::vector<QString>>& coef_caso);

}  // namespace brelto
