/*
 * Parses the first case of an engine data file into a CasoArchivo. LectorCaso walks the records in
 * the file's order on a LectorSecuencial, and each record opens with a heading line that cabecera
 * drops. Which records are present depends on values read earlier: the criterion, the method, the
 * function kind, the cut-off type, the nucleus count and the occupations. The counts read in
 * registro_tamanos size the nucleus and function vectors that later records fill entry by entry.
 * Every failure leaves as an ErrorLectura naming what was expected.
 */
#include "generator/lectura/archivo_datos.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "generator/lectura/metodo_integracion.h"
#include "numbers/number_parsing.h"

namespace brelto {

namespace {

// The limits of the counts and codes the editor holds; a file beyond them is refused.
constexpr int max_nucleos = 5;
constexpr int max_funciones = 100;
constexpr int max_angular = 15;

// Splits on spaces only: "GSS  1" gives {"GSS", "1"}, and a tab stays inside its word.
std::vector<std::string> palabras_de(std::string_view linea) {
  std::vector<std::string> palabras;
  std::size_t i = 0;
  while (i < linea.size()) {
    if (linea[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t inicio = i;
    while (i < linea.size() && linea[i] != ' ') ++i;
    palabras.emplace_back(linea.substr(inicio, i - inicio));
  }
  return palabras;
}

constexpr const char* un_real = "un número real";
constexpr const char* un_entero = "un número entero";

class LectorCaso {
 public:
  explicit LectorCaso(std::string_view texto) : lector_(texto) {}

  CasoArchivo lee() {
    texto("la línea en blanco que abre el caso");
    registro_metodo();
    // Only criteria 1 and 2 carry the convergence record; for any other value convergencia stays
    // empty.
    if (caso_.criterio_convergencia == 1 || caso_.criterio_convergencia == 2) {
      cabecera();
      caso_.convergencia = {real(), real(), entero_en_texto()};
    }
    cabecera();
    caso_.archivo_integrales = texto("el nombre del fichero de integrales");
    registro_tamanos();
    cabecera();
    caso_.tipo_funciones = palabra("el tipo de funciones");
    registro_radial();
    cabecera();
    for (FuncionLeida& funcion : caso_.funciones) funcion.angular = entero_entre(0, max_angular, "una parte angular");
    // An unknown code gives no method, so no Gaussian record is read for it.
    const std::optional<MetodoIntegracion> metodo = metodo_de_codigo(caso_.tipo_integracion);
    if (metodo == MetodoIntegracion::gaussianas) {
      cabecera();
      // The whole 16-bit range, so entero_entre adds no range to the name it reports.
      caso_.num_gaussianas = entero_entre(INT16_MIN, INT16_MAX, un_entero);
    }
    registro_una_sola();
    if (caso_.tipo_funciones == "G" || caso_.tipo_funciones == "g") {
      cabecera();
      PoligonalesLeidas poligonales;
      poligonales.numero = palabra("el número de poligonales");
      cabecera();
      poligonales.inicio = real();
      poligonales.fin = real();
      poligonales.vertices = entero_en_texto();
      caso_.poligonales = poligonales;
    }
    cabecera();
    caso_.tipo_recorte = entero_entre(INT16_MIN, INT16_MAX, un_entero);
    // Only cut-off types 1 and 2 have a radius and a width for each function.
    if (caso_.tipo_recorte == 1 || caso_.tipo_recorte == 2) {
      cabecera();
      for (FuncionLeida& funcion : caso_.funciones) {
        funcion.r0 = real();
        funcion.d = real();
      }
    }
    // With no nuclei the nucleus record and its heading are absent.
    if (caso_.num_nucleos != 0) {
      cabecera();
      for (NucleoLeido& nucleo : caso_.nucleos) {
        nucleo.posicion = {real(), real(), real()};
        nucleo.carga = real();
      }
    }
    cabecera();
    caso_.potencial = {real(), real(), real()};
    cabecera();
    for (FuncionLeida& funcion : caso_.funciones) {
      funcion.origen = {real(), real(), real()};
      funcion.centro = entero_entre(0, max_nucleos, "un núcleo");
    }
    ocupaciones(caso_.noc_alfa);
    ocupaciones(caso_.noc_beta);
    // Both occupation records come before either coefficient record, in the order alpha, beta.
    coeficientes(caso_.noc_alfa, caso_.coef_alfa);
    coeficientes(caso_.noc_beta, caso_.coef_beta);
    // A code of no method is read as the sampling methods are.
    if (!metodo || muestrea_puntos(*metodo)) {
      cabecera();
      caso_.puntos = {entero_en_texto(), entero_en_texto()};
    }
    return caso_;
  }

 private:
  // Every read names what it looks for, so that a file cut there says so.
  template <class Lectura>
  auto leyendo(std::string_view esperado, Lectura lectura) {
    // Turns a FinDelTexto into an ErrorLectura that names esperado. Other ErrorLectura pass
    // through unchanged, and rechaza_fin never returns.
    try {
      return lectura();
    } catch (const FinDelTexto&) {
      lector_.rechaza_fin(esperado);
    }
  }
  void cabecera() {
    // salta_linea finishes the current line, then drops the whole heading line.
    leyendo("la cabecera de un registro", [this] { lector_.salta_linea(); });
  }
  std::string texto(std::string_view que) {
    return leyendo(que, [this] { return lector_.linea(); });
  }
  std::string palabra(std::string_view que) {
    return leyendo(que, [this] { return lector_.palabra(); });
  }
  // Values the engine reads as numbers are refused here as it would refuse
  // them ("0,64"); they are kept as the file writes them.
  std::string real() {
    std::string valor = palabra(un_real);
    if (!numbers::parse_free_real(valor)) lector_.rechaza(un_real, valor);
    return valor;
  }
  std::string entero_en_texto() {
    std::string valor = palabra(un_entero);
    if (!numbers::parse_free_integer(valor)) lector_.rechaza(un_entero, valor);
    return valor;
  }
  // "que" names the value; a range narrower than 16 bits is named with it.
  std::int16_t entero_entre(int minimo, int maximo, std::string que) {
    // Example: entero_entre(0, 5, "un núcleo") reports "un núcleo de 0 a 5"; with INT16_MIN as the
    // minimum the name stays bare.
    if (minimo != INT16_MIN) que += " de " + std::to_string(minimo) + " a " + std::to_string(maximo);
    const std::string valor = palabra(que);
    const std::optional<std::int16_t> leido = numbers::parse_free_integer_in<std::int16_t>(valor);
    // A text that does not parse, or a value outside the range, is refused; rechaza never returns,
    // so *leido is reached only with a value in range.
    if (!leido || *leido < minimo || *leido > maximo) lector_.rechaza(que, valor);
    return *leido;
  }

  // Fixed columns for the engine: the code, the criterion and the treatment,
  // which may be left out.
  void registro_metodo() {
    cabecera();
    const std::string linea = texto("el método y el criterio de convergencia");
    const std::vector<std::string> valores = palabras_de(linea);
    // Fewer than two words are refused before valores[1] is touched; the third word is optional.
    if (valores.size() < 2) lector_.rechaza("el método y el criterio de convergencia", linea);
    caso_.tipo_integracion = valores[0];
    const std::optional<std::int16_t> criterio = numbers::parse_free_integer_in<std::int16_t>(valores[1]);
    if (!criterio) lector_.rechaza(un_entero, valores[1]);
    caso_.criterio_convergencia = *criterio;
    // Words past the third are ignored.
    if (valores.size() > 2) caso_.tipo_scf = valores[2];
  }

  void registro_tamanos() {
    cabecera();
    caso_.num_nucleos = entero_entre(0, max_nucleos, "un número de núcleos");
    caso_.num_fb = entero_entre(1, max_funciones, "un número de funciones de base");
    // The sizes are fixed here, so later per-function and per-nucleus records read exactly num_fb
    // and num_nucleos entries.
    caso_.nucleos.resize(static_cast<std::size_t>(caso_.num_nucleos));
    caso_.funciones.resize(static_cast<std::size_t>(caso_.num_fb));
  }

  void registro_radial() {
    cabecera();
    for (FuncionLeida& funcion : caso_.funciones) {
      // Only an exact "E" reads three numbers per function; "e" or any other kind reads one whole
      // line per function.
      if (caso_.exponenciales())
        funcion.nab = {real(), real(), real()};
      else
        funcion.expresion = texto("la expresión de una función de base");
    }
  }

  void registro_una_sola() {
    cabecera();
    caso_.una_sola = texto("S o N");
    // Only "S" or "s" opens the integral record; anything else, an empty line included, ends the
    // record here.
    if (caso_.una_sola != "S" && caso_.una_sola != "s") return;
    cabecera();
    IntegralPedida integral;
    integral.letra = texto("la letra de la integral");
    // "J" or "j" reads four indices, and any other letter reads two.
    for (int i = 0; i < (integral.bielectronica() ? 4 : 2); ++i) integral.indices.push_back(entero_en_texto());
    caso_.integral = integral;
  }

  void ocupaciones(std::vector<std::int16_t>& noc) {
    cabecera();
    // One occupation per basis function, each 0 or 1.
    for (int k = 0; k < caso_.num_fb; ++k) noc.push_back(entero_entre(0, 1, "un número de ocupación"));
  }

  void coeficientes(const std::vector<std::int16_t>& noc, std::vector<std::vector<std::string>>& coef) {
    // One row per orbital, left empty for an unoccupied one.
    coef.assign(noc.size(), {});
    // With no occupied orbital the record, heading included, is absent from the file.
    if (std::find(noc.begin(), noc.end(), 1) == noc.end()) return;
    cabecera();
    for (std::size_t k = 0; k < noc.size(); ++k) {
      if (noc[k] != 1) continue;
      // Example: noc {1,0,1} with num_fb 3 fills rows 0 and 2 with three values each, and row 1
      // stays empty.
      for (int j = 0; j < caso_.num_fb; ++j) coef[k].push_back(real());
      // Drops whatever follows the orbital's values on its line, so the next orbital starts on a
      // fresh line.
      lector_.termina_linea();
    }
  }

  LectorSecuencial lector_;
  CasoArchivo caso_;
};

}  // namespace

// A fresh reader for each call; nothing carries over between reads.
CasoArchivo lee_caso(std::string_view texto) { return LectorCaso(texto).lee(); }

}  // namespace brelto
