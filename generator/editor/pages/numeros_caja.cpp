/*
 * Reads the number at the start of a box's text and writes a coordinate with at most three
 * decimals. valor_de scans the longest numeric prefix by hand (spaces, sign, digits, point,
 * exponent) and hands only that prefix to std::from_chars. formato_coordenada prints the float in
 * fixed notation, rounds its decimal digits as a string, with suma_uno carrying, and trims
 * trailing zeros.
 */
#include "generator/editor/pages/numeros_caja.h"

#include <charconv>
#include <string>

namespace {

bool es_digito(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits starting at i.
std::size_t digitos_desde(const std::string& texto, std::size_t i) {
  std::size_t fin = i;
  while (fin < texto.size() && es_digito(texto[fin])) ++fin;
  return fin - i;
}

// Adds one to the decimal number held in digits (no point), carrying left.
void suma_uno(std::string& digitos) {
  // Walks from the last digit leftwards: "199" becomes "200", and "999" turns to "000" and then
  // gains the leading 1 below, giving "1000".
  for (std::size_t i = digitos.size(); i-- > 0;) {
    if (digitos[i] != '9') {
      ++digitos[i];
      return;
    }
    digitos[i] = '0';
  }
  digitos.insert(digitos.begin(), '1');
}

}  // namespace

// Only leading blanks are skipped, and reading stops at the first character that is not part of a
// number: "  12.5abc" gives 12.5, while "abc", "." or "-" give 0.
double valor_de(const QString& texto) {
  const std::string bytes = texto.toStdString();
  std::size_t i = 0;
  while (i < bytes.size() && bytes[i] == ' ') ++i;
  const std::size_t inicio = i;
  if (i < bytes.size() && (bytes[i] == '-' || bytes[i] == '+')) ++i;
  const std::size_t enteros = digitos_desde(bytes, i);
  i += enteros;
  std::size_t decimales = 0;
  if (i < bytes.size() && bytes[i] == '.') {
    decimales = digitos_desde(bytes, i + 1);
    // A point is taken only with a digit on one side of it, so "5." reads as 5 and a lone "."
    // reads as nothing.
    if (enteros + decimales > 0) i += 1 + decimales;
  }
  if (enteros + decimales == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i < bytes.size() && (bytes[i] == 'e' || bytes[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < bytes.size() && (bytes[j] == '-' || bytes[j] == '+')) ++j;
    // "3e" or "3e+" keeps the mantissa alone and gives 3.
    if (const std::size_t exponente = digitos_desde(bytes, j); exponente > 0) i = j + exponente;
  }
  std::string numero = bytes.substr(inicio, i - inicio);
  // std::from_chars does not accept a leading '+'. The string is never empty here, because at
  // least one digit was found.
  if (numero.front() == '+') numero.erase(0, 1);
  double valor = 0;
  // The error code is not checked; on failure from_chars leaves valor at 0, so an out-of-range
  // text such as "1e999" gives 0.
  std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  return valor;
}

// Only the fourth decimal decides the rounding, half up. For example, 1.23456 is "1.23456", its
// fourth decimal is '5', so "1234" becomes "1235", which gives "1.235". A whole number keeps the
// point: 2 gives "2.".
QString formato_coordenada(float valor) {
  char buffer[64];
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
  std::string texto(buffer, error == std::errc() ? fin : buffer);
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.erase(0, 1);
  const std::size_t punto = texto.find('.');
  std::string entera = texto.substr(0, punto);
  std::string fraccion = punto == std::string::npos ? "" : texto.substr(punto + 1);
  // Padding to four digits guarantees that fraccion[3] exists, even when the text had no point.
  fraccion.resize(std::max<std::size_t>(fraccion.size(), 4), '0');
  const bool sube = fraccion[3] >= '5';
  std::string digitos = entera + fraccion.substr(0, 3);
  if (sube) suma_uno(digitos);
  // The carry can lengthen the whole part: 9.9996 becomes "9999", then "10000", which splits into
  // "10" and "000" and gives "10.".
  entera = digitos.substr(0, digitos.size() - 3);
  fraccion = digitos.substr(digitos.size() - 3);
  while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
  if (entera.empty()) entera = "0";
  // A value that rounds to zero loses its sign: -0.0001 gives "0.".
  const bool cero = entera.find_first_not_of('0') == std::string::npos && fraccion.empty();
  return QString::fromStdString((negativo && !cero ? "-" : "") + entera + "." + fraccion);
}
