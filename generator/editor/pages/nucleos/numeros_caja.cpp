/*
 * Writes a float the way the coordinate boxes show it, by rounding the decimal text of the value
 * rather than the binary value. suma_uno carries the round-up through the digits.
 */
#include "generator/editor/pages/nucleos/numeros_caja.h"

#include <charconv>
#include <string>

namespace brelto {

namespace {

// Adds one to the decimal number held in digits (no point), carrying left.
void suma_uno(std::string& digitos) {
  // Example: 1299 becomes 1300, and 999 carries out to 1000.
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

QString formato_coordenada(float valor) {
  char buffer[64];
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
  std::string texto(buffer, error == std::errc() ? fin : buffer);
  const bool negativo = !texto.empty() && texto.front() == '-';
  if (negativo) texto.erase(0, 1);
  const std::size_t punto = texto.find('.');
  std::string entera = texto.substr(0, punto);
  std::string fraccion = punto == std::string::npos ? "" : texto.substr(punto + 1);
  // At least four fraction digits, so the fourth, which decides the rounding, always exists: "2.5"
  // becomes "2.5000".
  fraccion.resize(std::max<std::size_t>(fraccion.size(), 4), '0');
  const bool sube = fraccion[3] >= '5';
  // The integer part and three decimals form one digit string, so a carry can cross the point:
  // 9.9995 gives 9999, then 10000, split as 10 and 000, shown as "10.".
  std::string digitos = entera + fraccion.substr(0, 3);
  if (sube) suma_uno(digitos);
  entera = digitos.substr(0, digitos.size() - 3);
  fraccion = digitos.substr(digitos.size() - 3);
  while (!fraccion.empty() && fraccion.back() == '0') fraccion.pop_back();
  // A failed conversion leaves the text empty, which comes out as "0.".
  if (entera.empty()) entera = "0";
  const bool cero = entera.find_first_not_of('0') == std::string::npos && fraccion.empty();
  return QString::fromStdString((negativo && !cero ? "-" : "") + entera + "." + fraccion);
}

}  // namespace brelto
