/*
 * Checks LineaDatos, the writer of one data-file line, against a table. Each row pairs a lambda
 * that calls blancos, texto, en_zona and en_columna with the exact text the line must then hold.
 * lineRules runs that lambda on a fresh LineaDatos and compares contenido() with the text. The
 * rows cover integers, print zones, tab columns, the two-blank gap, and the CRLF break when a
 * value has already passed the next column.
 */
#include "generator/editor/files/escritura_datos.h"

#include <QtTest>
#include <functional>

using namespace brelto;

using Escritura = std::function<void(LineaDatos&)>;
// Registered so that a std::function holding a lambda can travel in a QTest data column.
Q_DECLARE_METATYPE(Escritura)

// The four line rules, and the two-blank rule where a tab column or a print
// zone would let two values touch or end the line.
class EscrituraDatos : public QObject {
  Q_OBJECT

 private slots:
  void lineRules_data() {
    QTest::addColumn<Escritura>("escribe");
    QTest::addColumn<QString>("linea");
    using L = LineaDatos;
    auto fila = [](const char* nombre, Escritura escribe, const char* linea) {
      QTest::newRow(nombre) << escribe << QString(linea);
    };
    // entero(1) gives " 1 ": a blank where a minus would go, the digit, then a trailing blank. In
    // the next row, -12 fills that sign place.
    fila(
        "integer", [](L& l) { l.texto(entero(1)); }, " 1 ");
    fila(
        "negative integer", [](L& l) { l.texto(entero(-12)); }, "-12 ");
    // Zones start every 14 columns. "  0" ends at column 3, so "1.6875" starts at column 15 and
    // the last "0" at column 29.
    fila(
        "zones of short values",
        [](L& l) {
          l.blancos(2);
          l.texto("0");
          l.en_zona("1.6875");
          l.en_zona("0");
        },
        "  0           1.6875        0");
    fila(
        "indices at 4 and 16",
        [](L& l) {
          l.blancos(2);
          l.texto(entero(1));
          l.en_zona(entero(2));
        },
        "   1           2 ");
    // "12345678901" ends at column 13, so the zone at 15 would leave one blank; two blanks are
    // written instead and "a" lands at column 16. A value ending at 14 pushes "a" on to the zone
    // at 29.
    fila(
        "value ending at column 13: two blanks, not one",
        [](L& l) {
          l.blancos(2);
          l.texto("12345678901");
          l.en_zona("a");
        },
        "  12345678901  a");
    fila(
        "value filling its zone: the zone after",
        [](L& l) {
          l.blancos(2);
          l.texto("123456789012");
          l.en_zona("a");
        },
        "  123456789012              a");
    fila(
        "tab columns kept",
        [](L& l) {
          l.en_columna(3, "0");
          l.en_columna(13, "0");
          l.en_columna(23, "-0.7");
        },
        "  0         0         -0.7");
    fila(
        "tab reached exactly",
        [](L& l) {
          l.en_columna(3, "1234567890");
          l.en_columna(13, "y");
        },
        "  1234567890  y");
    // "12345678901" covers columns 3 to 13, past column 13. The line breaks with CRLF, and twelve
    // blanks put "y" at column 13.
    fila(
        "tab passed: the value at that column of a new line",
        [](L& l) {
          l.en_columna(3, "12345678901");
          l.en_columna(13, "y");
        },
        "  12345678901\r\n            y");
    fila(
        "a long coordinate: the next ones at their columns below",
        [](L& l) {
          l.en_columna(3, "1.6403270179030507");
          l.en_columna(13, "0");
          l.en_columna(23, "-0.5");
        },
        "  1.6403270179030507\r\n            0         -0.5");
    fila(
        "one blank short",
        [](L& l) {
          l.en_columna(3, "123456789");
          l.en_columna(13, "y");
        },
        "  123456789  y");
    // "123456789" ends at column 31. The blank at 32 and entero's sign blank at 33 make the two
    // blanks, so the digit lands at 34.
    fila(
        "sign blank counts",
        [](L& l) {
          l.en_columna(23, "123456789");
          l.en_columna(33, entero(1));
        },
        std::string(22, ' ').append("123456789  1 ").c_str());
    fila(
        "sign blank after a touching value",
        [](L& l) {
          l.en_columna(23, "1234567890");
          l.en_columna(33, entero(1));
        },
        std::string(22, ' ').append("1234567890  1 ").c_str());
    fila(
        "points and seed",
        [](L& l) {
          l.en_columna(9, "5000");
          l.en_columna(22, "17");
        },
        "        5000         17");
  }
  void lineRules() {
    QFETCH(Escritura, escribe);
    QFETCH(QString, linea);
    LineaDatos hecha;
    escribe(hecha);
    QCOMPARE(QString::fromStdString(hecha.contenido()), linea);
  }
};

QTEST_APPLESS_MAIN(EscrituraDatos)
#include "escritura_datos_test.moc"
