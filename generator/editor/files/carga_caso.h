#pragma once
// Puts the first case of a data file, read whole, into the editor of a new
// data set: each value goes into its control, so that the controls' own
// handling runs as for typed values, and the basis-function rows are
// rebuilt through the basis-function editor as the user would.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "generator/lectura/archivo_datos.h"

class frmportada;

void carga_caso(frmportada& portada, const CasoArchivo& leido, const QString& nombre_archivo);

// A text of a file (code page 1252) as the editor holds it.
QString texto_de(const std::string& bytes);

// One spin's occupations, and the coefficient rows the file gave (an empty
// row keeps the data set's), into the data set's arrays of that spin.
void pon_espin(const std::vector<std::int16_t>& noc, const std::vector<std::vector<std::string>>& coef,
               std::vector<std::int16_t>& noc_caso, std::vector<std::vector<QString>>& coef_caso);
