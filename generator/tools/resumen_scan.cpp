/*
 * Reads each scan step's energy from the engine's .min summary and keeps the scan's summary table
 * on disk. The constructor writes the header lines, anade_caso appends one line per step, and
 * termina adds the pointer to the .res files. Each of them calls escribe, which rewrites the whole
 * file. Bad names and write errors become ParadaScan, so a caller meets one kind of stop.
 */
#include "generator/tools/resumen_scan.h"

#include <QFile>
#include <cstdio>
#include <system_error>

#include "generator/platform_qt/disk_path.h"
#include "generator/shared_state/mdkalp.h"
#include "platform/codepage.h"
#include "platform/windows_path.h"

namespace brelto {

namespace {

const QString sin_convergencia = "CONVERGENCIA NO ALCANZADA";

bool es_blanco(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Splits only on space, CR and LF, so a tab stays inside a word. Bytes are read as Latin-1, and a
// last word with no blank after it is kept by the final check.
QStringList palabras(const QByteArray& bytes) {
  QStringList encontradas;
  QByteArray palabra;
  for (const char c : bytes) {
    if (!es_blanco(c)) {
      palabra += c;
    } else if (!palabra.isEmpty()) {
      encontradas << QString::fromLatin1(palabra);
      palabra.clear();
    }
  }
  if (!palabra.isEmpty()) encontradas << QString::fromLatin1(palabra);
  return encontradas;
}

}  // namespace

QString busca_archivo(const QString& carpeta, const QString& nombre) {
  try {
    return platform_qt::resolve_path(carpeta, nombre);
  } catch (const platform::PathError&) {
    throw ParadaScan("nombre de archivo no válido: " + nombre);
  }
}

EnergiaPaso lee_energia_min(const QString& caso) {
  const QString ruta = busca_archivo(mdkalp.dir_result, caso + ".min");
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly)) throw ParadaScan("no se puede leer " + ruta + ": " + archivo.errorString());
  const QStringList leidas = palabras(archivo.readAll());
  // Only the first "TOTAL" counts. The bound check refuses a file where fewer than three words
  // follow it, so the energy index is always valid.
  const auto total = leidas.indexOf("TOTAL");
  if (total < 0 || total + 3 >= leidas.size()) throw ParadaScan(ruta + " no contiene la energía total");
  const QStringList antes = leidas.mid(0, total);
  // Joining the earlier words with single spaces lets the phrase match even where the file splits
  // it across lines or wider blanks.
  return {leidas[total + 3], !antes.join(' ').contains(sin_convergencia)};
}

ResumenScan::ResumenScan(QString ruta, const QStringList& nombres_nucleos) : ruta_(std::move(ruta)) {
  lineas_ << " PROGRAMA  *KALP*   V1.0 para WIN98"
          << " "
          << " Scan de los átomos: " + nombres_nucleos.join(' ') + (nombres_nucleos.isEmpty() ? "" : " ") << " "
          << "  Casos         Diámetro         Energía"
          << " -------       ----------       ---------";
  // Writing at once leaves a file with the header even when the first step fails.
  escribe();
}

void ResumenScan::anade_caso(int k, float diametro, const EnergiaPaso& energia) {
  char diametro_texto[32];
  // The float is widened for the variadic call; four decimals, so 1.5 gives "1.5000".
  std::snprintf(diametro_texto, sizeof diametro_texto, "%.4f", static_cast<double>(diametro));
  // One- and two-digit step numbers end in the same column: 7 gets five spaces and 12 gets four.
  lineas_ << QString(k <= 9 ? 5 : 4, ' ') + QString::number(k) + QString(11, ' ') + diametro_texto + QString(8, ' ') +
                 energia.texto + (energia.convergida ? "" : "  " + sin_convergencia);
  escribe();
}

void ResumenScan::termina(const QString& nombre_inicial) {
  lineas_ << ""
          << ""
          << " Para más información ver los archivos " + nombre_inicial + "*.res";
  escribe();
}

void ResumenScan::escribe() const {
  // Every line, the last included, ends in CRLF. The UTF-8 text is turned into code page 1252,
  // where characters outside it become "?".
  const std::string texto = platform::utf8_to_cp1252((lineas_.join("\r\n") + "\r\n").toStdString());
  try {
    platform::write_file_atomically(platform_qt::path_of(ruta_), texto);
  } catch (const std::system_error& error) {
    throw ParadaScan(QString::fromLocal8Bit(error.what()));
  }
}

}  // namespace brelto
