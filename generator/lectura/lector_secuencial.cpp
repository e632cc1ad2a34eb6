/*
 * Implements the sequential reader with three pieces of state. pos_ moves forward over the text.
 * inicio_ marks where the last value began, for error messages. tras_fin_de_linea_ records whether
 * the last read consumed a line end, so that termina_linea does not drop an extra line. Reading
 * past the end throws FinDelTexto, while rechaza and rechaza_fin throw ErrorLectura with a line
 * number counted from the start of the text.
 */
#include "generator/lectura/lector_secuencial.h"

#include "numbers/number_parsing.h"
#include "platform/codepage.h"

namespace brelto {

namespace {

// Only the space is a blank; a tab is part of a value.
bool es_blanco(char c) { return c == ' '; }
bool es_fin(char c) { return c == '\r' || c == '\n'; }

std::string sin_blancos(std::string_view texto) {
  const auto primero = texto.find_first_not_of(' ');
  if (primero == std::string_view::npos) return {};
  // Trims spaces only: "  a b  " gives "a b", and a run of blanks gives "".
  return std::string(texto.substr(primero, texto.find_last_not_of(' ') - primero + 1));
}

}  // namespace

void LectorSecuencial::fin_del_texto() const {
  throw FinDelTexto("línea " + std::to_string(linea_en(texto_.size())) + ": fin del archivo");
}

int LectorSecuencial::linea_en(std::size_t posicion) const {
  const std::string_view antes = texto_.substr(0, posicion);
  int linea = 1;
  for (std::size_t i = 0; i < antes.size(); ++i)
    if (antes[i] == '\n' || (antes[i] == '\r' && (i + 1 >= texto_.size() || texto_[i + 1] != '\n'))) ++linea;
  return linea;
}

void LectorSecuencial::rechaza(std::string_view esperado, std::string_view encontrado) const {
  // Reports the line where the value just read began, not the line where the reader stopped.
  throw ErrorLectura("línea " + std::to_string(linea_en(inicio_)) + ": se esperaba " + std::string(esperado) +
                     " y se encontró \"" + platform::cp1252_to_utf8(encontrado) + "\"");
}

void LectorSecuencial::rechaza_fin(std::string_view esperado) const {
  throw ErrorLectura("línea " + std::to_string(linea_en(texto_.size())) + ": fin del archivo; se esperaba " +
                     std::string(esperado));
}

char LectorSecuencial::siguiente() {
  if (al_final()) fin_del_texto();
  tras_fin_de_linea_ = false;
  return texto_[pos_++];
}

bool LectorSecuencial::en_fin_de_linea() const { return !al_final() && es_fin(texto_[pos_]); }

bool LectorSecuencial::consume_fin_de_linea() {
  if (!en_fin_de_linea()) return false;
  // A CR LF pair is consumed as a single line end.
  if (texto_[pos_++] == '\r' && !al_final() && texto_[pos_] == '\n') ++pos_;
  tras_fin_de_linea_ = true;
  return true;
}

std::string LectorSecuencial::item() {
  if (al_final()) fin_del_texto();
  const std::size_t inicio = inicio_ = pos_;
  while (!al_final() && texto_[pos_] != ',' && !es_fin(texto_[pos_])) ++pos_;
  const std::string leido = sin_blancos(texto_.substr(inicio, pos_ - inicio));
  tras_fin_de_linea_ = false;
  // A comma is consumed without ending the line, so tras_fin_de_linea_ stays false after "a,".
  if (!al_final() && texto_[pos_] == ',')
    ++pos_;
  else
    consume_fin_de_linea();
  return leido;
}

std::string LectorSecuencial::linea() {
  if (al_final()) fin_del_texto();
  const std::size_t inicio = inicio_ = pos_;
  while (!al_final() && !es_fin(texto_[pos_])) ++pos_;
  const std::string leida = sin_blancos(texto_.substr(inicio, pos_ - inicio));
  tras_fin_de_linea_ = false;
  consume_fin_de_linea();
  return leida;
}

std::string LectorSecuencial::leereg() {
  inicio_ = pos_;
  if (es_blanco(siguiente())) {
    while (!al_final() && es_blanco(texto_[pos_])) ++pos_;
    if (al_final()) fin_del_texto();
  }
  std::string token;
  while (true) {
    // At the end of the text a token already begun is returned; only an empty one throws.
    if (al_final()) {
      if (token.empty()) fin_del_texto();
      return token;
    }
    // A line end closes the token and is consumed. A line end met right after the first character
    // gives an empty token.
    if (consume_fin_de_linea()) return token;
    const char x = siguiente();
    if (es_blanco(x)) return token;
    token += x;
  }
}

std::string LectorSecuencial::palabra() {
  while (!al_final() && (es_blanco(texto_[pos_]) || es_fin(texto_[pos_]))) ++pos_;
  if (al_final()) fin_del_texto();
  const std::size_t inicio = inicio_ = pos_;
  while (!al_final() && !es_blanco(texto_[pos_]) && !es_fin(texto_[pos_])) ++pos_;
  std::string leida(texto_.substr(inicio, pos_ - inicio));
  tras_fin_de_linea_ = false;
  // Consumes the single delimiter after the word: either a line end, which sets
  // tras_fin_de_linea_, or one blank.
  if (!consume_fin_de_linea() && !al_final()) ++pos_;
  return leida;
}

void LectorSecuencial::termina_linea() {
  // Returning when the last read already ended a line keeps the next line from being dropped.
  if (tras_fin_de_linea_) return;
  while (!al_final() && !es_fin(texto_[pos_])) ++pos_;
  consume_fin_de_linea();
}

void LectorSecuencial::salta_linea() {
  termina_linea();
  // Throws FinDelTexto when the text ends before the heading line.
  linea();
}

bool LectorSecuencial::solo_blancos_quedan() const {
  for (std::size_t i = pos_; i < texto_.size(); ++i)
    if (!es_blanco(texto_[i]) && !es_fin(texto_[i])) return false;
  return true;
}

// Unlike rechaza, this message carries no line number.
std::int16_t entero16(std::string_view texto) {
  const std::optional<std::int16_t> valor = numbers::parse_free_integer_in<std::int16_t>(texto);
  if (!valor) throw ErrorLectura("no es un número entero: \"" + platform::cp1252_to_utf8(texto) + "\"");
  return *valor;
}

}  // namespace brelto
