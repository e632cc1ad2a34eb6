// The printout's layout on a recording printer: 120-twip characters,
// 240-twip lines, a printable area of 11000 x 15000 twips. The heading
// block takes the lines at 0..960, text starts at 1200 on the margin 1440,
// and a page ends once a line ends below 15000 - 1750.
#include "generator/editor/viewer/impresion.h"

#include <QtTest>

#include "tests/generator/support/recording_printer.h"

using namespace brelto;

using generator_test::PrintedDocument;
using generator_test::PrintedText;
using generator_test::RecordingSurface;

namespace {

constexpr int primera_linea = 1200;
constexpr int margen = 1440;
constexpr int alto = RecordingSurface::line_height;
constexpr int ancho = RecordingSurface::char_width;

PrintedDocument imprime(const QString& texto) {
  PrintedDocument hoja;
  RecordingSurface impresora(hoja);
  imprime_texto(impresora, texto, "Archivo: h2", QDate(2001, 3, 15));
  return hoja;
}

// Where each text of a page was printed, from the first text line on.
QStringList cuerpo(const PrintedDocument& hoja, int pagina, int desde = primera_linea) {
  QStringList vistos;
  for (const PrintedText& t : hoja.texts)
    if (t.page == pagina && t.y >= desde && t.text.startsWith("Página") == false)
      vistos << QString("%1,%2 %3").arg(t.x).arg(t.y).arg(t.text);
  return vistos;
}

QString pie(const PrintedDocument& hoja, int pagina) { return hoja.line(pagina, 13680); }

}  // namespace

class Impresion : public QObject {
  Q_OBJECT

 private slots:
  // The first page opens with the heading centred on its third line.
  void theHeadingNamesTheFileAndTheDate() {
    const PrintedDocument hoja = imprime("PROGRAMA");
    QCOMPARE(hoja.paper, QPageSize::A4);
    QCOMPARE(hoja.font.family(), QString("Courier"));
    QCOMPARE(hoja.font.pointSize(), 10);
    const QString cabecera = "Archivo: h2           Fecha: 03-15-2001";
    QCOMPARE(hoja.line(1, 0), QString(" "));
    QCOMPARE(hoja.line(1, alto), QString(" "));
    QCOMPARE(hoja.line(1, 2 * alto), cabecera);
    QCOMPARE(hoja.line(1, 3 * alto), QString(" "));
    QCOMPARE(hoja.line(1, 4 * alto), QString());
    const auto centrada =
        std::find_if(hoja.texts.begin(), hoja.texts.end(), [&](const PrintedText& t) { return t.text == cabecera; });
    QCOMPARE(centrada->x, (RecordingSurface::width - ancho * int(cabecera.size())) / 2);
    QCOMPARE(cuerpo(hoja, 1), QStringList{"1440,1200 PROGRAMA"});
    QCOMPARE(pie(hoja, 1), QString("Página: 1"));
  }

  void wordsBlanksTabsAndLineEnds_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("impreso");
    const QString x = QString::number(margen);
    QTest::newRow("tab after abc") << "abc\tdef" << QStringList{x + ",1200 abc", "2640,1200 def"};
    QTest::newRow("tab at 10") << "0123456789\tX" << QStringList{x + ",1200 0123456789", "3840,1200 X"};
    QTest::newRow("tab after 12") << "012345678901\tX" << QStringList{x + ",1200 012345678901", "3840,1200 X"};
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{x + ",1200 a", x + ",1440 b"};
    QTest::newRow("CR only") << "a\rb\rc" << QStringList{x + ",1200 a", "1560,1200 b", "1680,1200 c"};
    QTest::newRow("blanks") << "a   b"
                            << QStringList{x + ",1200 a", "1560,1200  ", "1680,1200  ", "1800,1200  ", "1920,1200 b"};
    // 79 characters end at 10920: the blank after them runs past the edge,
    // the next word wraps.
    QTest::newRow("blank at the edge") << QString(79, 'X') + " b"
                                       << QStringList{x + ",1200 " + QString(79, 'X'), "10920,1200  ", x + ",1440 b"};
    // Wider than margin to edge: a new line even on an empty one.
    QTest::newRow("long word") << QString(90, 'W') << QStringList{x + ",1440 " + QString(90, 'W')};
    QTest::newRow("other control characters") << QString(
                                                     "a\x01\x1f"
                                                     "b")
                                              << QStringList{x + ",1200 a", "1560,1200 b"};
  }
  void wordsBlanksTabsAndLineEnds() {
    QFETCH(QString, texto);
    QFETCH(QStringList, impreso);
    QCOMPARE(cuerpo(imprime(texto), 1), impreso);
  }

  // One page: the heading block, and the footer at the foot of the page.
  void anEmptyTextPrintsOnePage() {
    const PrintedDocument hoja = imprime("");
    QCOMPARE(hoja.pages, 1);
    QVERIFY(hoja.ended);
    QCOMPARE(cuerpo(hoja, 1), QStringList());
    QCOMPARE(pie(hoja, 1), QString("Página: 1"));
    QCOMPARE(hoja.texts.size(), std::size_t(5));
  }

  // 51 lines fit a page (the 51st ends at 13440). A page begun at a line
  // feed opens with the heading block around a single blank.
  void aLineFeedBelowTheFooterZoneStartsAPageWithAHeading() {
    QString texto;
    for (int k = 0; k < 60; ++k) texto += "L" + QString::number(k) + "\r\n";
    const PrintedDocument hoja = imprime(texto);
    QCOMPARE(hoja.pages, 2);
    QCOMPARE(hoja.line(1, primera_linea + 50 * alto), QString("L50"));
    QCOMPARE(pie(hoja, 1), QString("Página: 1"));
    QCOMPARE(hoja.line(2, 0), QString(" "));
    QCOMPARE(hoja.line(2, 2 * alto), QString(" "));
    QCOMPARE(hoja.line(2, primera_linea), QString("L51"));
    QCOMPARE(pie(hoja, 2), QString("Página: 2"));
  }

  // Words of ten characters and a blank: seven to a line. A page begun by
  // word wrap opens directly with the continued text.
  void wordWrapBelowTheFooterZoneStartsAPageWithoutAHeading() {
    QStringList palabras;
    for (int k = 0; k < 7 * 51 + 3; ++k) palabras << QString("w%1").arg(k, 9, 10, QChar('0'));
    const PrintedDocument hoja = imprime(palabras.join(' '));
    QCOMPARE(hoja.pages, 2);
    QCOMPARE(hoja.line(1, primera_linea).size(), 7 * 11);
    QVERIFY(hoja.line(1, primera_linea + 50 * alto).startsWith("w000000350 "));
    QCOMPARE(hoja.line(2, 0), QString("w000000357 w000000358 w000000359"));
    QCOMPARE(cuerpo(hoja, 2, 0).first(), QString("1440,0 w000000357"));
    QCOMPARE(pie(hoja, 2), QString("Página: 2"));
  }
};

QTEST_MAIN(Impresion)
#include "impresion_test.moc"
