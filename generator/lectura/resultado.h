#pragma once
// The occupation numbers and the coefficients of the occupied orbitals of
// the first case of an engine result file (a whole-run "<name>.RES" or a
// per-case "<n>.RES") that ran the SCF, as the generator takes them back as
// initial coefficients. The coefficients stay the texts the engine printed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/lectura/lector_secuencial.h"

namespace brelto {

struct OrbitalesLeidos {
  std::vector<std::int16_t> noc_alfa;  // 0 or 1 per orbital
  std::vector<std::int16_t> noc_beta;
  // Orbital k - 1: the coefficients over functions 1..n when the file gave
  // them, else empty (the earlier ones stay).
  std::vector<std::vector<std::string>> coef_alfa;
  std::vector<std::vector<std::string>> coef_beta;
  // Same occupations for both spins: the beta coefficients are the alpha ones.
  bool capa_cerrada = false;
};

// The file was computed with another number of basis functions.
class FuncionesDistintas : public ErrorLectura {
 public:
  explicit FuncionesDistintas(int en_archivo)
      : ErrorLectura("el archivo tiene " + std::to_string(en_archivo) + " funciones de base"), en_archivo_(en_archivo) {
  }
  int en_archivo() const { return en_archivo_; }

 private:
  int en_archivo_;
};

// Throws FuncionesDistintas when the file's count is not num_fb, and
// ErrorLectura when a line searched for is missing, the file is cut, an
// occupation is not 0 or 1 or a coefficient is not a number (the engine
// prints asterisks for one that does not fit).
OrbitalesLeidos lee_orbitales(std::string_view texto, int num_fb);

}  // namespace brelto
