/*
 * Reads orbital occupations and coefficients back from an engine result file and checks its basis
 * size against the case's. LectorResultado searches for fixed markers in order: PROCEDIMIENTO,
 * ASE:, NUMEROS DE OCUPACION:, LFA:, ETA:, ORBITAL. Each search starts where the previous one
 * stopped, and a missing marker ends in FinDelTexto. Beta coefficients are read only when the beta
 * occupations differ from the alpha ones.
 */
#include "generator/lectura/resultado.h"

#include <algorithm>

#include "numbers/number_parsing.h"

namespace brelto {

namespace {

bool empieza_por(std::string_view texto, std::string_view principio) {
  return texto.substr(0, principio.size()) == principio;
}

std::string coeficiente(std::string texto) {
  if (!numbers::parse_free_real(texto)) throw ErrorLectura("coeficiente que no es un número: \"" + texto + "\"");
  return texto;
}

bool alguno_ocupado(const std::vector<std::int16_t>& noc) { return std::find(noc.begin(), noc.end(), 1) != noc.end(); }

class LectorResultado {
 public:
  LectorResultado(std::string_view texto, int num_fb) : lector_(texto), n_(num_fb) {}

  OrbitalesLeidos lee() {
    // The body is empty because item itself advances; the loop stops at the first item that begins
    // with PROCEDIMIENTO.
    while (!empieza_por(lector_.item(), "PROCEDIMIENTO")) {
    }
    busca_token("ASE:");
    // The token after "ASE:" is the file's basis count; a different count throws
    // FuncionesDistintas carrying the file's value.
    if (const int en_archivo = entero16(lector_.leereg()); en_archivo != n_) throw FuncionesDistintas(en_archivo);
    while (lector_.item() != "NUMEROS DE OCUPACION:") {
    }
    ocupaciones("LFA:", leidos_.noc_alfa);
    ocupaciones("ETA:", leidos_.noc_beta);
    leidos_.coef_alfa.assign(static_cast<std::size_t>(n_), {});
    leidos_.coef_beta.assign(static_cast<std::size_t>(n_), {});
    // Equal occupation lists mean a closed shell: the beta rows stay empty and only the alpha
    // orbitals are read.
    leidos_.capa_cerrada = leidos_.noc_alfa == leidos_.noc_beta;
    orbitales(leidos_.noc_alfa, leidos_.coef_alfa);
    if (!leidos_.capa_cerrada) orbitales(leidos_.noc_beta, leidos_.coef_beta);
    return leidos_;
  }

 private:
  void busca_token(std::string_view buscado) {
    while (lector_.leereg() != buscado) {
    }
  }

  void ocupaciones(std::string_view rotulo, std::vector<std::int16_t>& noc) {
    busca_token(rotulo);
    for (int k = 0; k < n_; ++k) {
      const std::int16_t valor = entero16(lector_.palabra());
      // Any value other than 0 or 1, 2 included, is refused.
      if (valor != 0 && valor != 1) throw ErrorLectura("número de ocupación " + std::to_string(valor));
      noc.push_back(valor);
    }
    lector_.termina_linea();
  }

  // The occupied orbitals of one spin, in orbital order, each from its own
  // "ORBITAL" line on: the i-th printed goes to the i-th occupied row.
  void orbitales(const std::vector<std::int16_t>& noc, std::vector<std::vector<std::string>>& coef) {
    if (!alguno_ocupado(noc)) return;
    while (!empieza_por(lector_.item(), "ORBITAL")) {
    }
    lector_.item();  // the energy, after the comma
    bool primero = true;
    for (int k = 0; k < n_; ++k) {
      if (noc[static_cast<std::size_t>(k)] != 1) continue;
      if (!primero)
        for (int i = 0; i < 3; ++i) lector_.item();  // the empty line and the next orbital's line
      primero = false;
      // Example: with n_ 3 and noc {0,1,1}, the first printed orbital fills row 1 and the next
      // fills row 2, while row 0 stays empty.
      for (int j = 0; j < n_; ++j) coef[static_cast<std::size_t>(k)].push_back(coeficiente(lector_.palabra()));
      lector_.termina_linea();
    }
  }

  LectorSecuencial lector_;
  int n_;
  OrbitalesLeidos leidos_;
};

}  // namespace

OrbitalesLeidos lee_orbitales(std::string_view texto, int num_fb) { return LectorResultado(texto, num_fb).lee(); }

}  // namespace brelto
