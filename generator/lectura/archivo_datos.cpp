#include "generator/lectura/archivo_datos.h"

#include <algorithm>

namespace {

constexpr int max_nucleos = 5;
constexpr int max_funciones = 100;
constexpr int max_angular = 15;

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

std::int16_t en_rango(std::int16_t valor, int minimo, int maximo, const char* que) {
  if (valor < minimo || valor > maximo)
    throw ErrorLectura(std::string(que) + " fuera de " + std::to_string(minimo) + ".." + std::to_string(maximo) +
                       ": " + std::to_string(valor));
  return valor;
}

class LectorCaso {
 public:
  explicit LectorCaso(std::string_view texto) : lector_(texto) {}

  CasoArchivo lee() {
    lector_.linea();  // the empty line before every case
    registro_metodo();
    if (caso_.criterio_convergencia == 1 || caso_.criterio_convergencia == 2) {
      cabecera();
      caso_.convergencia = {palabra(), palabra(), palabra()};
    }
    cabecera();
    caso_.archivo_integrales = lector_.linea();
    registro_tamanos();
    cabecera();
    caso_.tipo_funciones = palabra();
    registro_radial();
    cabecera();
    for (FuncionLeida& funcion : caso_.funciones) funcion.angular = en_rango(entero(), 0, max_angular, "parte angular");
    if (caso_.tipo_integracion == "GSS") {
      cabecera();
      caso_.num_gaussianas = entero();
    }
    registro_una_sola();
    if (caso_.tipo_funciones == "G" || caso_.tipo_funciones == "g") {
      cabecera();
      PoligonalesLeidas poligonales;
      poligonales.numero = palabra();
      cabecera();
      poligonales.inicio = palabra();
      poligonales.fin = palabra();
      poligonales.vertices = palabra();
      caso_.poligonales = poligonales;
    }
    cabecera();
    caso_.tipo_recorte = entero();
    if (caso_.tipo_recorte == 1 || caso_.tipo_recorte == 2) {
      cabecera();
      for (FuncionLeida& funcion : caso_.funciones) {
        funcion.r0 = palabra();
        funcion.d = palabra();
      }
    }
    if (caso_.num_nucleos != 0) {
      cabecera();
      for (NucleoLeido& nucleo : caso_.nucleos) {
        nucleo.posicion = {palabra(), palabra(), palabra()};
        nucleo.carga = palabra();
      }
    }
    cabecera();
    caso_.potencial = {palabra(), palabra(), palabra()};
    cabecera();
    for (FuncionLeida& funcion : caso_.funciones) {
      funcion.origen = {palabra(), palabra(), palabra()};
      funcion.centro = en_rango(entero(), 0, max_nucleos, "centro");
    }
    ocupaciones(caso_.noc_alfa);
    ocupaciones(caso_.noc_beta);
    coeficientes(caso_.noc_alfa, caso_.coef_alfa);
    coeficientes(caso_.noc_beta, caso_.coef_beta);
    const std::string& metodo = caso_.tipo_integracion;
    if (metodo != "LEE" && metodo != "ANL" && metodo != "GSS") {
      cabecera();
      caso_.puntos = {palabra(), palabra()};
    }
    return caso_;
  }

 private:
  void cabecera() { lector_.salta_linea(); }
  std::string palabra() { return lector_.palabra(); }
  std::int16_t entero() { return entero16(lector_.palabra()); }

  // Fixed columns for the engine: the code, the criterion and the treatment,
  // which may be left out.
  void registro_metodo() {
    cabecera();
    const std::vector<std::string> valores = palabras_de(lector_.linea());
    if (valores.size() < 2) throw ErrorLectura("registro del método incompleto");
    caso_.tipo_integracion = valores[0];
    caso_.criterio_convergencia = entero16(valores[1]);
    if (valores.size() > 2) caso_.tipo_scf = valores[2];
  }

  void registro_tamanos() {
    cabecera();
    caso_.num_nucleos = en_rango(entero(), 0, max_nucleos, "número de núcleos");
    caso_.num_fb = en_rango(entero(), 1, max_funciones, "número de funciones de base");
    caso_.nucleos.resize(static_cast<std::size_t>(caso_.num_nucleos));
    caso_.funciones.resize(static_cast<std::size_t>(caso_.num_fb));
  }

  void registro_radial() {
    cabecera();
    for (FuncionLeida& funcion : caso_.funciones) {
      if (caso_.exponenciales())
        funcion.nab = {palabra(), palabra(), palabra()};
      else
        funcion.expresion = lector_.linea();
    }
  }

  void registro_una_sola() {
    cabecera();
    caso_.una_sola = lector_.linea();
    if (caso_.una_sola != "S" && caso_.una_sola != "s") return;
    cabecera();
    IntegralPedida integral;
    integral.letra = lector_.linea();
    for (int i = 0; i < (integral.bielectronica() ? 4 : 2); ++i) integral.indices.push_back(palabra());
    caso_.integral = integral;
  }

  void ocupaciones(std::vector<std::int16_t>& noc) {
    cabecera();
    for (int k = 0; k < caso_.num_fb; ++k) noc.push_back(en_rango(entero(), 0, 1, "número de ocupación"));
  }

  void coeficientes(const std::vector<std::int16_t>& noc, std::vector<std::vector<std::string>>& coef) {
    coef.assign(noc.size(), {});
    if (std::find(noc.begin(), noc.end(), 1) == noc.end()) return;
    cabecera();
    for (std::size_t k = 0; k < noc.size(); ++k) {
      if (noc[k] != 1) continue;
      for (int j = 0; j < caso_.num_fb; ++j) coef[k].push_back(palabra());
      lector_.termina_linea();
    }
  }

  LectorSecuencial lector_;
  CasoArchivo caso_;
};

}  // namespace

CasoArchivo lee_caso(std::string_view texto) { return LectorCaso(texto).lee(); }
