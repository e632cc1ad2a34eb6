#pragma once
// The data and result files under the project's tests/fixtures and
// examples, their cases, and bad copies of them. Needs PROJECT_SOURCE_DIR.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace brelto::generator_test {

inline QByteArray fixture(const QString& nombre) {
  QFile file(QStringLiteral(PROJECT_SOURCE_DIR "/") + nombre);
  if (!file.open(QIODevice::ReadOnly)) qFatal("missing fixture %s", qPrintable(nombre));
  return file.readAll();
}

// The bytes with their first "de" replaced by "a", or ending right after it
// when "a" is "|"; empty when "de" is not there.
inline QByteArray estropeado(QByteArray bytes, const QByteArray& de, const QByteArray& a) {
  const qsizetype donde = bytes.indexOf(de);
  if (donde < 0) return {};
  if (a == "|")
    bytes.truncate(donde + de.size());
  else
    bytes.replace(donde, de.size(), a);
  return bytes;
}

// Case k (1..) of a data file and every case after it.
inline QByteArray desde_caso(const QByteArray& archivo, int k) {
  qsizetype inicio = 0;
  for (int i = 1; i < k; ++i) inicio = archivo.indexOf("\r\n\r\n", inicio + 1) + 2;
  return archivo.mid(inicio);
}

}  // namespace brelto::generator_test
