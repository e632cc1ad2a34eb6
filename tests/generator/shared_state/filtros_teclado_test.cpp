/*
 * Table-driven QtTest checks of three keyboard filters: validanumint and validanumfloat, which
 * take a key code and change it in place, leaving 0 where they drop a key, and cambiapuntocoma,
 * which rewrites a text in place between decimal point and comma. Each _data slot builds named
 * rows, and the slot of the same name without the suffix fetches one row at a time, calls the
 * filter and compares. Key codes travel as int in the tables and are narrowed to std::int16_t, the
 * type the filters change.
 */
#include "generator/shared_state/filtros_teclado.h"

#include <QLineEdit>
#include <QtTest>

#include "generator/shared_state/mdkalp.h"

using namespace brelto;

class FiltrosTeclado : public QObject {
  Q_OBJECT

 private slots:
  void validanumintKeepsDigitsAndBackspaceOnly_data() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("queda");
    // Every digit passes unchanged, and its row is named by its own character.
    for (int digito = '0'; digito <= '9'; ++digito) QTest::addRow("%c", digito) << digito << digito;
    // Key code 8 is Backspace, the only non-digit in this table that passes.
    QTest::newRow("Backspace") << 8 << 8;
    QTest::newRow("punto") << int('.') << 0;
    QTest::newRow("menos") << int('-') << 0;
    QTest::newRow("letra") << int('a') << 0;
    QTest::newRow("espacio") << int(' ') << 0;
    QTest::newRow("Enter") << 13 << 0;
    QTest::newRow("Ctrl+V") << 22 << 0;
    QTest::newRow("eñe") << 241 << 0;
  }
  void validanumintKeepsDigitsAndBackspaceOnly() {
    QFETCH(int, tecla);
    QFETCH(int, queda);
    auto filtrada = static_cast<std::int16_t>(tecla);
    validanumint(filtrada);
    QCOMPARE(filtrada, queda);
  }

  void validanumfloatTable_data() {
    QTest::addColumn<int>("nmax");
    QTest::addColumn<QString>("cadena");
    QTest::addColumn<int>("tecla");
    QTest::addColumn<int>("queda");
    QTest::addColumn<bool>("modificado");
    QTest::newRow("digit") << 10 << "1.5" << int('7') << int('7') << true;
    QTest::newRow("first point") << 10 << "15" << int('.') << int('.') << true;
    // Dropping a key still sets the modified flag in these rows; the full-box digit is the only
    // row that leaves it unset.
    QTest::newRow("second point: dropped, still modified") << 10 << "1.5" << int('.') << 0 << true;
    QTest::newRow("minus inside the text") << 10 << "1" << int('-') << int('-') << true;
    QTest::newRow("minus twice") << 10 << "-1-" << int('-') << int('-') << true;
    QTest::newRow("letter: dropped, still modified") << 10 << "1" << int('e') << 0 << true;
    QTest::newRow("comma: dropped") << 10 << "1" << int(',') << 0 << true;
    // nmax caps the text length: with 4 and "1234" a digit is dropped, while Backspace passes even
    // with 5 characters over a cap of 4, and a digit passes at 3.
    QTest::newRow("full box, digit: dropped, not modified") << 4 << "1234" << int('5') << 0 << false;
    QTest::newRow("full box, Backspace passes") << 4 << "1234" << 8 << 8 << true;
    QTest::newRow("over-full box, Backspace passes") << 4 << "12345" << 8 << 8 << true;
    QTest::newRow("one short of full") << 4 << "123" << int('4') << int('4') << true;
    QTest::newRow("empty box, point") << 16 << "" << int('.') << int('.') << true;
  }
  void validanumfloatTable() {
    QFETCH(int, nmax);
    QFETCH(QString, cadena);
    QFETCH(int, tecla);
    QFETCH(int, queda);
    QFETCH(bool, modificado);
    // The flag is global, so it is cleared before each row to see what this call alone sets.
    mdkalp.modificado = false;
    auto filtrada = static_cast<std::int16_t>(tecla);
    const bool refresca_titulo = validanumfloat(static_cast<std::int16_t>(nmax), filtrada, cadena);
    QCOMPARE(filtrada, queda);
    QCOMPARE(mdkalp.modificado, modificado);
    // In every row the return value equals the flag, so it reports whether the call set the flag.
    QCOMPARE(refresca_titulo, modificado);
  }

  void cambiapuntocomaTable_data() {
    QTest::addColumn<int>("direccion");
    QTest::addColumn<QString>("cadena");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("-1 comma to point") << -1 << "1,5"
                                       << "1.5";
    QTest::newRow("-1 every comma") << -1 << "-1,5,2"
                                    << "-1.5.2";
    QTest::newRow("-1 point stays") << -1 << "1.5"
                                    << "1.5";
    QTest::newRow("1 point to comma") << 1 << "1.5"
                                      << "1,5";
    QTest::newRow("1 comma stays") << 1 << "1,5"
                                   << "1,5";
    // Directions other than -1 and 1 empty the text, as the rows with 0 and 2 show.
    QTest::newRow("0 empties") << 0 << "1,5"
                               << "";
    QTest::newRow("2 empties") << 2 << "1.5"
                               << "";
    QTest::newRow("empty text") << -1 << ""
                                << "";
  }
  void cambiapuntocomaTable() {
    QFETCH(int, direccion);
    QFETCH(QString, cadena);
    QFETCH(QString, resultado);
    cambiapuntocoma(static_cast<std::int16_t>(direccion), cadena);
    QCOMPARE(cadena, resultado);
  }
};

QTEST_MAIN(FiltrosTeclado)
#include "filtros_teclado_test.moc"
