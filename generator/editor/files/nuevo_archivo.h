#pragma once
// A new data set: every control of the editing tabs to its default, in the
// order the handler chains rely on.

namespace brelto {

class PaginaFunciones;
class PaginaGeneral;
class PaginaNucleos;

// The editing tabs as a new data set fills them.
struct PaginasCaso {
  PaginaGeneral& general;
  PaginaNucleos& nucleos;
  PaginaFunciones& funciones;
};

// The controls and the data set to their defaults, unmodified and unnamed.
void pon_valores_por_defecto(const PaginasCaso& paginas);
// Once the tabs are shown: one nucleus, the occupations sized to it, and
// its picture.
void completa_caso_nuevo(const PaginasCaso& paginas);

}  // namespace brelto
