#pragma once
// The check of the form before it is written: the pages fill caso in a
// fixed order, and the first check that fails shows its one box and stops.
#include "generator/editor/files/nuevo_archivo.h"
#include "generator/shared_state/datos_caso.h"

namespace brelto {

bool validar_archivo(const PaginasCaso& paginas, DatosCaso& caso);

}  // namespace brelto
