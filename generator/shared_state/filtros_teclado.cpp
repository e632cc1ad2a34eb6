/*
 * Key filters for the editing boxes. Each one rewrites the key code in place, setting it to 0 to
 * drop the key.
 */
#include "generator/shared_state/filtros_teclado.h"

#include "generator/shared_state/mdkalp.h"

namespace brelto {

namespace {

bool es_digito(std::int16_t tecla) { return tecla >= '0' && tecla <= '9'; }

}  // namespace

void validanumint(std::int16_t& tecla) {
  // Any key other than a digit or Backspace is dropped. That includes a minus sign, so integer
  // boxes take no sign.
  if (!es_digito(tecla) && tecla != teclas::retroceso) tecla = 0;
}

bool filtra_decimal(std::int16_t nmax, std::int16_t& tecla, const QString& cadena) {
  if (cadena.size() >= nmax && tecla != teclas::retroceso) {
    tecla = 0;
    return false;
  }
  // The count includes the key being pressed. With "3.1" in the box, a "." key makes 2 points and
  // is dropped, while the function still returns true.
  const auto puntos = cadena.count('.') + (tecla == teclas::punto ? 1 : 0);
  const bool permitida =
      es_digito(tecla) || tecla == teclas::retroceso || tecla == teclas::punto || tecla == teclas::menos;
  if (!permitida || puntos > 1) tecla = 0;
  return true;
}

bool validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena) {
  if (!filtra_decimal(nmax, tecla, cadena)) return false;
  mdkalp.modificado = true;
  return true;
}

void cambiapuntocoma(std::int16_t direccion, QString& cadena) {
  QString resultado;
  // With any direction other than 1 or -1, resultado stays empty, and that empty text replaces
  // cadena.
  if (direccion == 1 || direccion == -1) {
    const QChar de = direccion == 1 ? '.' : ',';
    const QChar a = direccion == 1 ? ',' : '.';
    for (const QChar caracter : cadena) resultado += caracter == de ? a : caracter;
  }
  cadena = resultado;
}

}  // namespace brelto
