#include "generator/editor/pages/lectura_numeros.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// The parse of the longest leading number, and where it stopped; words such
// as "inf" and "nan" are no numbers here.
std::from_chars_result lee(const std::string& cifras, double& valor) {
  const char* inicio = cifras.data();
  const char* fin = inicio + cifras.size();
  const char* cuerpo = inicio + (inicio != fin && *inicio == '-');
  if (cuerpo == fin || std::isalpha(static_cast<unsigned char>(*cuerpo))) return {inicio, std::errc::invalid_argument};
  return std::from_chars(inicio, fin, valor);
}

}  // namespace

double valor_inicial(const QString& texto) {
  const std::string cifras = texto.trimmed().toStdString();
  double valor = 0;
  const auto [fin, error] = lee(cifras, valor);
  return error == std::errc() && std::isfinite(valor) ? valor : 0;
}

std::optional<double> valor_completo(const QString& texto) {
  const std::string cifras = texto.trimmed().toStdString();
  double valor = 0;
  const auto [fin, error] = lee(cifras, valor);
  if (error != std::errc() || fin != cifras.data() + cifras.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}
