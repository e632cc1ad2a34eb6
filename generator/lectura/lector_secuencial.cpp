#include "generator/lectura/lector_secuencial.h"

#include <charconv>

namespace {

bool es_blanco(char c) { return c == ' '; }
bool es_fin(char c) { return c == '\r' || c == '\n'; }

std::string sin_blancos(std::string_view texto) {
  const auto primero = texto.find_first_not_of(' ');
  if (primero == std::string_view::npos) return {};
  return std::string(texto.substr(primero, texto.find_last_not_of(' ') - primero + 1));
}

}  // namespace

char LectorSecuencial::siguiente() {
  if (al_final()) throw ErrorLectura("lectura tras el final del archivo");
  tras_fin_de_linea_ = false;
  return texto_[pos_++];
}

bool LectorSecuencial::en_fin_de_linea() const { return !al_final() && es_fin(texto_[pos_]); }

bool LectorSecuencial::consume_fin_de_linea() {
  if (!en_fin_de_linea()) return false;
  if (texto_[pos_++] == '\r' && !al_final() && texto_[pos_] == '\n') ++pos_;
  tras_fin_de_linea_ = true;
  return true;
}

std::string LectorSecuencial::item() {
  if (al_final()) throw ErrorLectura("lectura tras el final del archivo");
  const std::size_t inicio = pos_;
  while (!al_final() && texto_[pos_] != ',' && !es_fin(texto_[pos_])) ++pos_;
  const std::string leido = sin_blancos(texto_.substr(inicio, pos_ - inicio));
  tras_fin_de_linea_ = false;
  if (!al_final() && texto_[pos_] == ',') ++pos_;
  else consume_fin_de_linea();
  return leido;
}

std::string LectorSecuencial::linea() {
  if (al_final()) throw ErrorLectura("lectura tras el final del archivo");
  const std::size_t inicio = pos_;
  while (!al_final() && !es_fin(texto_[pos_])) ++pos_;
  const std::string leida = sin_blancos(texto_.substr(inicio, pos_ - inicio));
  tras_fin_de_linea_ = false;
  consume_fin_de_linea();
  return leida;
}

std::string LectorSecuencial::leereg() {
  if (es_blanco(siguiente())) {
    while (!al_final() && es_blanco(texto_[pos_])) ++pos_;
    if (al_final()) throw ErrorLectura("lectura tras el final del archivo");
  }
  std::string token;
  while (true) {
    if (al_final()) {
      if (token.empty()) throw ErrorLectura("lectura tras el final del archivo");
      return token;
    }
    if (consume_fin_de_linea()) return token;
    const char x = siguiente();
    if (es_blanco(x)) return token;
    token += x;
  }
}

std::string LectorSecuencial::palabra() {
  while (!al_final() && (es_blanco(texto_[pos_]) || es_fin(texto_[pos_]))) ++pos_;
  if (al_final()) throw ErrorLectura("lectura tras el final del archivo");
  const std::size_t inicio = pos_;
  while (!al_final() && !es_blanco(texto_[pos_]) && !es_fin(texto_[pos_])) ++pos_;
  std::string leida(texto_.substr(inicio, pos_ - inicio));
  tras_fin_de_linea_ = false;
  if (!consume_fin_de_linea() && !al_final()) ++pos_;
  return leida;
}

void LectorSecuencial::termina_linea() {
  if (tras_fin_de_linea_) return;
  while (!al_final() && !es_fin(texto_[pos_])) ++pos_;
  consume_fin_de_linea();
}

void LectorSecuencial::salta_linea() {
  termina_linea();
  linea();
}

bool LectorSecuencial::solo_blancos_quedan() const {
  for (std::size_t i = pos_; i < texto_.size(); ++i)
    if (!es_blanco(texto_[i]) && !es_fin(texto_[i])) return false;
  return true;
}

std::int16_t entero16(std::string_view texto) {
  if (texto.size() > 1 && texto[0] == '+' && texto[1] != '-') texto.remove_prefix(1);
  std::int16_t valor = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (texto.empty() || error != std::errc() || fin != texto.data() + texto.size())
    throw ErrorLectura("no es un número entero: \"" + std::string(texto) + "\"");
  return valor;
}
