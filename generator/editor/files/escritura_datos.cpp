/*
 * Prints one case of the engine's data file as bytes. Caso collects the text: a heading indented
 * by two blanks, then value lines, each ended by CR LF. LineaDatos places each value either at a
 * tab column or at the next 14-column print zone, and keeps at least two blanks between
 * neighbouring values. texto_caso calls the section writers in record order, and each one decides
 * from caso and AjustesEscritura whether its records appear. Every text value is converted from
 * UTF-8 to code page 1252 through bytes.
 */
#include "generator/editor/files/escritura_datos.h"

#include <algorithm>
#include <string_view>

#include "platform/codepage.h"

namespace brelto {

namespace {

// Zones start at 0-based offsets 0, 14, 28, …, which are columns 1, 15, 29.
constexpr int ancho_zona = 14;
// The smallest gap, counting the value's own leading blanks, that tras_hueco allows between two
// values.
constexpr int separacion_minima = 2;

std::string bytes(const QString& texto) { return platform::utf8_to_cp1252(texto.toStdString()); }

// For example, "ab  " gives 2. A line made only of blanks counts all of its characters.
int blancos_al_final(const std::string& linea) {
  const std::size_t ultimo = linea.find_last_not_of(' ');
  return static_cast<int>(ultimo == std::string::npos ? linea.size() : linea.size() - ultimo - 1);
}

// For example, " 1 " gives 1. A value made only of blanks counts its whole length.
int blancos_al_principio(const std::string& valor) {
  const std::size_t primero = valor.find_first_not_of(' ');
  return static_cast<int>(primero == std::string::npos ? valor.size() : primero);
}

// Records of one case, each a heading and its value lines.
class Caso {
 public:
  void cabecera(std::string_view titulo) {
    texto_ += "  ";
    texto_ += platform::utf8_to_cp1252(titulo);
    texto_ += "\r\n";
  }
  // A LineaDatos may already hold several lines joined by CR LF; only the final line end is added
  // here.
  void linea(const LineaDatos& hecha) { linea(hecha.contenido()); }
  void linea(const std::string& hecha) {
    texto_ += hecha;
    texto_ += "\r\n";
  }
  std::string texto() const { return texto_; }

 private:
  std::string texto_;
};

// x at column 3, y at 13, z at 23: positions, potentials and origins.
LineaDatos tres_coordenadas(const Coordenadas& punto) {
  // Example: x "1.0" at column 3 gives "  1.0" (length 5). y at column 13 then asks for 13-1-5 = 7
  // blanks, so "2.0" starts at offset 12, which is column 13.
  LineaDatos linea;
  linea.en_columna(3, bytes(punto.x));
  linea.en_columna(13, bytes(punto.y));
  linea.en_columna(23, bytes(punto.z));
  return linea;
}

// Five blanks, then each value followed by five blanks.
template <class Lista>
std::string lista_de_cifras(const Lista& valores, int cuantos) {
  // Example: {1,0} with cuantos 2 gives "     1     0     ". valores must hold at least cuantos
  // entries.
  std::string linea(5, ' ');
  for (int i = 0; i < cuantos; ++i) linea += std::to_string(valores[static_cast<std::size_t>(i)]) + "     ";
  return linea;
}

// Writes one row for each orbital whose occupation is exactly 1. The heading goes out once, before
// the first such row, and is not written at all when no orbital qualifies.
void coeficientes(Caso& caso, std::string_view titulo, const std::vector<std::int16_t>& ocupaciones,
                  const std::vector<std::vector<QString>>& matriz, int n) {
  bool con_cabecera = false;
  for (int i = 1; i <= n; ++i) {
    if (ocupaciones[static_cast<std::size_t>(i - 1)] != 1) continue;
    if (!con_cabecera) caso.cabecera(titulo);
    con_cabecera = true;
    std::string linea = "  ";
    // Column 0 of a matrix row is skipped; it holds the occupation. Example: n 2 with row
    // "1","0.5","0.3" gives "  0.5  0.3  ".
    for (int j = 1; j <= n; ++j)
      linea += bytes(matriz[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j)]) + "  ";
    caso.linea(linea);
  }
}

// The method, the integral file and the sizes of the case.
void metodo_y_tamano(Caso& escrito, const DatosCaso& caso, const AjustesEscritura& ajustes) {
  escrito.cabecera("TIPO DE INTEGRACION Y DE SCF:");
  escrito.linea("  " + std::string(codigo_de(caso.tipo_integracion)) + " " + entero(caso.criterio_convergencia) + " " +
                bytes(caso.tipo_scf));
  // The convergence record is written only when the iteration control asks for criteria.
  if (ajustes.con_criterios) {
    escrito.cabecera("CRITERIOS DE CONVERGENCIA:");
    escrito.linea("  " + bytes(caso.nivel_convergencia) + "  " + bytes(caso.factor_amortiguacion) + "  " +
                  bytes(caso.inicio_amortiguacion));
  }
  escrito.cabecera("NOMBRE DEL FICHERO DE INTEGRALES:");
  escrito.linea("  " + bytes(caso.archivo_integrales));
  escrito.cabecera("NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:");
  // Example: 2 nuclei and 3 functions give ten blanks, " 2 ", nine blanks and " 3 ", because
  // entero adds the sign blank and the trailing blank.
  escrito.linea(std::string(10, ' ') + entero(caso.num_nucleos) + std::string(9, ' ') + entero(caso.num_fb));
  escrito.cabecera("UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS");
  escrito.linea("  " + bytes(caso.tipo_funciones));
}

// Each function's radial part and its angular part.
void funciones_de_base(Caso& escrito, const DatosCaso& caso) {
  // Only "E" counts as exponential; any other type is written as one expression line per function.
  const bool exponenciales = caso.tipo_funciones == "E";
  const int n = caso.num_fb;
  escrito.cabecera(exponenciales ? "VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))" : "FUNCIONES DE BASE:");
  for (int k = 0; k < n; ++k) {
    const FuncionBase& funcion = caso.fbase[static_cast<std::size_t>(k)];
    if (!exponenciales) {
      escrito.linea("  " + bytes(funcion.expresion));
      continue;
    }
    // Example: nab "1","2.5","0.1" gives "  1" (length 3). The first en_zona adds 14-3 = 11
    // blanks, so "2.5" starts at column 15; the second adds 28-17 = 11 blanks, so "0.1" starts at
    // column 29.
    LineaDatos linea;
    linea.blancos(2);
    linea.texto(bytes(funcion.nab[0]));
    linea.en_zona(bytes(funcion.nab[1]));
    linea.en_zona(bytes(funcion.nab[2]));
    escrito.linea(linea);
  }
  escrito.cabecera("PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):");
  // All n angular codes go on a single line.
  std::vector<std::int16_t> angulares;
  for (int k = 0; k < n; ++k) angulares.push_back(caso.fbase[static_cast<std::size_t>(k)].angular);
  escrito.linea(lista_de_cifras(angulares, n));
}

// The development of the Gaussians and the one integral asked for.
void integral(Caso& escrito, const DatosCaso& caso, const AjustesEscritura& ajustes) {
  // The Gaussians record appears only with the Gaussian integration method.
  if (caso.tipo_integracion == MetodoIntegracion::gaussianas) {
    escrito.cabecera("Nº DE GAUSSIANAS PARA EL DESARROLLO:");
    escrito.linea("  " + bytes(ajustes.gaussianas));
  }
  escrito.cabecera("CALCULAR UNA SOLA INTEGRAL:");
  escrito.linea(ajustes.una_sola ? "  S" : "  N");
  if (ajustes.una_sola) {
    escrito.cabecera("TIPO E INTEGRAL A CALCULAR");
    escrito.linea("  " + bytes(ajustes.letra_integral));
    const auto& indices = caso.indices_integral;
    LineaDatos linea;
    linea.blancos(2);
    // A two-electron integral writes indices 0 to 3. Otherwise only indices 0 and 2 are written;
    // index 1 is skipped.
    linea.texto(entero(indices[0]));
    if (ajustes.bielectronica) {
      for (int i = 1; i < 4; ++i) linea.en_zona(entero(indices[static_cast<std::size_t>(i)]));
    } else {
      linea.en_zona(entero(indices[2]));
    }
    escrito.linea(linea);
  }
}

// The polygonals of generic functions and the cut-off of each function.
void poligonales_y_recorte(Caso& escrito, const DatosCaso& caso) {
  const int n = caso.num_fb;
  // Only generic functions ("G") carry the polygonal records.
  if (caso.tipo_funciones == "G") {
    escrito.cabecera("NUMERO DE POLIGONALES A UTILIZAR:");
    escrito.linea("  " + bytes(caso.num_poligonales));
    escrito.cabecera("INICIO FIN Y NUMERO DE VERTICES DE LA POLIGONAL:");
    LineaDatos linea;
    linea.blancos(2);
    linea.texto(bytes(caso.inicio_poligonal));
    linea.en_zona(bytes(caso.fin_poligonal));
    linea.en_zona(entero(caso.vertices_poligonal));
    escrito.linea(linea);
  }
  escrito.cabecera("UTILIZAR FUNCIONES RECORTADAS:");
  escrito.linea("  " + entero(caso.tipo_recorte));
  // R0 and D are written only for cut-off types 1 and 2. Any other value is written as its code
  // alone, with no rows after it.
  if (caso.tipo_recorte == 1 || caso.tipo_recorte == 2) {
    escrito.cabecera("RADIO DE CORTE R0 Y ANCHURA DE CORTE D:");
    for (int k = 0; k < n; ++k) {
      const FuncionBase& funcion = caso.fbase[static_cast<std::size_t>(k)];
      LineaDatos linea;
      linea.en_columna(3, bytes(funcion.r0));
      linea.en_columna(13, bytes(funcion.d));
      escrito.linea(linea);
    }
  }
}

// The nuclei, the external potential and the origins of the functions.
void geometria(Caso& escrito, const DatosCaso& caso, const AjustesEscritura& ajustes) {
  const int n = caso.num_fb;
  // With no nuclei, the whole record, heading included, is left out.
  if (caso.num_nucleos != 0) {
    escrito.cabecera("COORDENADAS Y CARGA NUCLEARES:");
    const int nucleos = caso.num_nucleos;
    for (int k = 0; k < nucleos; ++k) {
      const Nucleo& nucleo = caso.nucleos[static_cast<std::size_t>(k)];
      LineaDatos linea = tres_coordenadas(nucleo.posicion);
      linea.en_columna(37, bytes(nucleo.carga));
      escrito.linea(linea);
    }
  }
  escrito.cabecera("COEFICIENTES DEL POTENCIAL EXTERNO:");
  escrito.linea(tres_coordenadas(caso.potencial));
  escrito.cabecera("ORIGENES DE LAS FUNCIONES DE BASE:");
  for (int k = 0; k < n; ++k) {
    const FuncionBase& funcion = caso.fbase[static_cast<std::size_t>(k)];
    LineaDatos linea = tres_coordenadas(funcion.origen);
    // A z text that runs past column 32 makes en_columna end the line, so the centre value starts
    // column 33 of a new line.
    linea.en_columna(33, ajustes.centradas ? entero(funcion.centro) : std::string("0 "));
    escrito.linea(linea);
  }
}

// The occupations, the initial coefficients and the integration points.
void orbitales_y_puntos(Caso& escrito, const DatosCaso& caso) {
  const int n = caso.num_fb;
  escrito.cabecera("NUMEROS DE OCUPACION ALFA:");
  escrito.linea(lista_de_cifras(caso.noc_alfa, n));
  escrito.cabecera("NUMEROS DE OCUPACION BETA:");
  escrito.linea(lista_de_cifras(caso.noc_beta, n));
  coeficientes(escrito, "COEFICIENTES INICIALES (ALFA):", caso.noc_alfa, caso.coef_alfa, n);
  coeficientes(escrito, "COEFICIENTES INICIALES (BETA):", caso.noc_beta, caso.coef_beta, n);
  // The points record is written only for methods that muestrea_puntos accepts: the point count at
  // column 9 and the seed at column 22.
  if (muestrea_puntos(caso.tipo_integracion)) {
    escrito.cabecera("NUMERO DE PUNTOS DE LA INTEGRACION:");
    LineaDatos linea;
    linea.en_columna(9, bytes(caso.num_puntos));
    linea.en_columna(22, bytes(caso.semilla));
    escrito.linea(linea);
  }
}

}  // namespace

// A negative count adds nothing.
void LineaDatos::blancos(int n) { linea_.append(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// The line is ended only when it is longer than n-1 characters and holds something other than
// blanks. A line of blanks is never ended; if it is already too long, tras_hueco gets a negative
// request and the value follows the blanks directly.
void LineaDatos::en_columna(int n, const std::string& valor) {
  const bool pasada = static_cast<int>(linea_.size()) > n - 1 && linea_.find_first_not_of(' ') != std::string::npos;
  if (pasada) {
    lineas_anteriores_ += linea_ + "\r\n";
    linea_.clear();
  }
  tras_hueco(n - 1 - static_cast<int>(linea_.size()), valor);
}

void LineaDatos::en_zona(const std::string& valor) {
  const int usadas = static_cast<int>(linea_.size());
  // The zone taken is always the one after the current length. An empty line therefore goes to
  // column 15, and a line of exactly 14 characters gets 14 blanks and moves to column 29.
  tras_hueco((usadas / ancho_zona + 1) * ancho_zona - usadas, valor);
}

// On a blank line the requested blanks are added as they are. Otherwise the trailing blanks of the
// line and the leading blanks of the value are counted, and blanks are added until the gap reaches
// two. Example: en_zona at length 13 asks for 1 blank; "2.5" gets 2 blanks, while " 5 " from
// entero gets just the 1.
void LineaDatos::tras_hueco(int blancos_pedidos, const std::string& valor) {
  if (linea_.find_first_not_of(' ') == std::string::npos) {
    blancos(blancos_pedidos);
  } else {
    const int ya_hay = blancos_al_final(linea_) + blancos_al_principio(valor);
    blancos(blancos_pedidos >= 0 && ya_hay + blancos_pedidos >= separacion_minima ? blancos_pedidos
                                                                                  : separacion_minima - ya_hay);
  }
  linea_ += valor;
}

// Example: -3 gives "-3 " and 0 gives " 0 ".
std::string entero(int valor) { return (valor < 0 ? "-" : " ") + std::to_string(valor < 0 ? -valor : valor) + " "; }

std::string texto_caso(const DatosCaso& caso, const AjustesEscritura& ajustes) {
  Caso escrito;
  // Every case starts with an empty line, so a case appended to a file is separated from the one
  // before it.
  escrito.linea(std::string());
  metodo_y_tamano(escrito, caso, ajustes);
  funciones_de_base(escrito, caso);
  integral(escrito, caso, ajustes);
  poligonales_y_recorte(escrito, caso);
  geometria(escrito, caso, ajustes);
  orbitales_y_puntos(escrito, caso);
  return escrito.texto();
}

}  // namespace brelto
