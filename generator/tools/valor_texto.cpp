/*
 * Takes the leading number with a regular expression; a text that does not convert gives 0.
 */
#include "generator/tools/valor_texto.h"

#include <QRegularExpression>

double valor_texto(const QString& texto) {
  static const QRegularExpression inicio("^-?[0-9]*\\.?[0-9]*");
  bool leido = false;
  const double valor = inicio.match(texto).captured(0).toDouble(&leido);
  return leido ? valor : 0;
}
