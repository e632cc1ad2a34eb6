/*
 * Checks LectorSecuencial, a reader that walks one text from start to end, through its reads
 * leereg, item and palabra, its line skip salta_linea, and the 16-bit integer parser entero16.
 * Each data-driven test builds a fresh reader on a text and makes the same read a fixed number of
 * times through lee. It then compares the list of results, where "!" marks the read that threw
 * ErrorLectura. The expected lists pin down how the reads differ: leereg loses the character it
 * starts on, and a line may end in CRLF or in a lone LF.
 */
#include "generator/lectura/lector_secuencial.h"

#include <QtTest>
#include <string>
#include <vector>

using namespace brelto;

namespace {

// What each read gives on the text, in order; "!" where the read throws.
using Lectura = std::string (LectorSecuencial::*)();

// Each call continues on the same reader from where the previous one stopped. The first
// ErrorLectura is recorded as "!" and ends the loop, so nothing ever follows a "!". For example, "
// A\r\n" read with leereg twice gives {"A", "!"}.
QStringList lee(const std::string& texto, Lectura lectura, int veces) {
  LectorSecuencial lector(texto);
  QStringList leidos;
  for (int i = 0; i < veces; ++i) {
    try {
      leidos << QString::fromStdString((lector.*lectura)());
    } catch (const ErrorLectura&) {
      leidos << "!";
      break;
    }
  }
  return leidos;
}

}  // namespace

class LectorSecuencialTest : public QObject {
  Q_OBJECT

 private slots:
  void leereg_drops_the_character_it_starts_on_data();
  void leereg_drops_the_character_it_starts_on();
  void items_end_at_commas_and_line_ends_data();
  void items_end_at_commas_and_line_ends();
  void words_keep_every_character_data();
  void words_keep_every_character();
  void skipped_lines_start_from_the_line_the_reader_is_on();
  void whole_integers_only_data();
  void whole_integers_only();
};

void LectorSecuencialTest::leereg_drops_the_character_it_starts_on_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<int>("veces");
  QTest::addColumn<QStringList>("tokens");
  // Words parted by a single blank lose their first letter, so "DE" comes back as "E": the
  // previous read stops on that letter and the next read drops whatever it starts on. Words after
  // two or more blanks come back whole, because the dropped character is a blank.
  QTest::newRow("size line") << "    NUMERO DE FUNCIONES DE BASE:   12\r\n"
                             << 6 << QStringList{"NUMERO", "E", "UNCIONES", "E", "ASE:", "12"};
  QTest::newRow("occupation line") << "    ESPIN ALFA:   1    0\r\n" << 4 << QStringList{"ESPIN", "LFA:", "1", "0"};
  QTest::newRow("method line, then the next line") << "  HAM  1  HF\r\n  NEXT\r\n"
                                                   << 4 << QStringList{"HAM", "1", "HF", "NEXT"};
  // A line of blanks that ends in CRLF gives an empty token, and the next read goes on to the
  // following line.
  QTest::newRow("blanks up to the line end") << "     \r\n  X\r\n" << 2 << QStringList{"", "X"};
  // "ORBITAL" starts in the first column, so its "O" is dropped. The second read starts on the "1"
  // after the single blank, drops it and meets the line end, which gives an empty token.
  QTest::newRow("column 1 and single blanks lose a character") << "ORBITAL 1\r\n" << 2 << QStringList{"RBITAL", ""};
  QTest::newRow("lone LF ends a line") << "  A\n  B" << 2 << QStringList{"A", "B"};
  QTest::newRow("tab is ordinary") << "  A\tB  C" << 2 << QStringList{"A\tB", "C"};
  // After "A" only the line end remains, so the second read throws instead of returning an empty
  // token.
  QTest::newRow("past the end") << "  A\r\n" << 2 << QStringList{"A", "!"};
  QTest::newRow("empty text") << "" << 1 << QStringList{"!"};
  // Blanks with no line end after them throw, unlike a blank line closed by CRLF.
  QTest::newRow("blanks to the end") << "    " << 1 << QStringList{"!"};
}

void LectorSecuencialTest::leereg_drops_the_character_it_starts_on() {
  QFETCH(QString, texto);
  QFETCH(int, veces);
  QFETCH(QStringList, tokens);
  QCOMPARE(lee(texto.toStdString(), &LectorSecuencial::leereg, veces), tokens);
}

void LectorSecuencialTest::items_end_at_commas_and_line_ends_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<int>("veces");
  QTest::addColumn<QStringList>("items");
  // An item runs to the next comma or line end and loses its leading blanks. The blanks inside it
  // stay, as in "ENERGIA =      -0.917956 U.A.".
  QTest::newRow("orbital line") << "    ORBITAL 1, ENERGIA =      -0.917956 U.A.\r\n  0.1\r\n"
                                << 3 << QStringList{"ORBITAL 1", "ENERGIA =      -0.917956 U.A.", "0.1"};
  QTest::newRow("empty lines") << "\r\n          \r\nX" << 3 << QStringList{"", "", "X"};
  // The last line is read even without a line end; only the read after it throws.
  QTest::newRow("last line without its end") << "A\r\nB" << 3 << QStringList{"A", "B", "!"};
  // A comma just before the line end yields an empty item for the rest of that line.
  QTest::newRow("a comma at the line end") << "A,\r\nB" << 3 << QStringList{"A", "", "B"};
}

void LectorSecuencialTest::items_end_at_commas_and_line_ends() {
  QFETCH(QString, texto);
  QFETCH(int, veces);
  QFETCH(QStringList, items);
  QCOMPARE(lee(texto.toStdString(), &LectorSecuencial::item, veces), items);
}

void LectorSecuencialTest::words_keep_every_character_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<int>("veces");
  QTest::addColumn<QStringList>("palabras");
  // Unlike leereg, palabra keeps the first character of a word that follows a single blank.
  QTest::newRow("single blanks") << "  1E-7 0.5 3\r\n" << 3 << QStringList{"1E-7", "0.5", "3"};
  // The empty line between "-0.3" and "0.4" is passed over, so four reads give four words.
  QTest::newRow("across lines") << "    0.1  0.2\r\n-0.3\r\n\r\n 0.4" << 4 << QStringList{"0.1", "0.2", "-0.3", "0.4"};
  // Trailing blanks and a last line holding only blanks give no word, so the second read throws.
  QTest::newRow("past the end") << "  A  \r\n  " << 2 << QStringList{"A", "!"};
}

void LectorSecuencialTest::words_keep_every_character() {
  QFETCH(QString, texto);
  QFETCH(int, veces);
  QFETCH(QStringList, palabras);
  QCOMPARE(lee(texto.toStdString(), &LectorSecuencial::palabra, veces), palabras);
}

void LectorSecuencialTest::skipped_lines_start_from_the_line_the_reader_is_on() {
  // A word that ended a line leaves the reader on the next one; one that
  // ended at a blank leaves the rest of its line to finish first.
  LectorSecuencial lector("  1\r\n  HEADING\r\n  2  \r\n  HEADING\r\n  3\r\n");
  QCOMPARE(lector.palabra(), std::string("1"));
  lector.salta_linea();
  QCOMPARE(lector.palabra(), std::string("2"));
  lector.salta_linea();
  QCOMPARE(lector.palabra(), std::string("3"));
  // Only the closing line end is left after "3", so solo_blancos_quedan must hold.
  QVERIFY(lector.solo_blancos_quedan());
}

void LectorSecuencialTest::whole_integers_only_data() {
  QTest::addColumn<QString>("texto");
  QTest::addColumn<int>("valor");  // -99999 where the text is refused
  QTest::newRow("digits") << "12" << 12;
  QTest::newRow("negative") << "-3" << -3;
  QTest::newRow("plus") << "+4" << 4;
  QTest::newRow("largest") << "32767" << 32767;
  // 32768 is one past the largest signed 16-bit value, so entero16 refuses it rather than
  // wrapping.
  QTest::newRow("past 16 bits") << "32768" << -99999;
  QTest::newRow("decimal") << "1.5" << -99999;
  // A sign is accepted only at the start; a sign or point anywhere later makes the whole text
  // refused.
  QTest::newRow("typed text") << "1-2" << -99999;
  QTest::newRow("plus minus") << "+-1" << -99999;
  QTest::newRow("empty") << "" << -99999;
  QTest::newRow("letters") << "X" << -99999;
}

void LectorSecuencialTest::whole_integers_only() {
  QFETCH(QString, texto);
  QFETCH(int, valor);
  try {
    // -99999 cannot come out of a 16-bit result, so a row that expects refusal fails if entero16
    // returns any value at all.
    QCOMPARE(int(entero16(texto.toStdString())), valor);
  } catch (const ErrorLectura&) {
    // A throw passes only on the rows marked for refusal.
    QCOMPARE(valor, -99999);
  }
}

QTEST_APPLESS_MAIN(LectorSecuencialTest)
#include "lector_secuencial_test.moc"
