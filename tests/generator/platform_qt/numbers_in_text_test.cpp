/*
 * Tables three readers of numbers in text. leading_number takes the longest number at the start of
 * a string and gives 0 when there is none or it is out of range. whole_number accepts a string
 * only when one number, with blanks around it, is all it holds. whole_integer also requires an
 * integer that fits the requested type.
 */
#include "generator/platform_qt/numbers_in_text.h"

#include <QtTest>
#include <cstdint>

using platform_qt::leading_number;
using platform_qt::whole_integer;
using platform_qt::whole_number;

class NumbersInText : public QObject {
  Q_OBJECT

 private slots:
  // What the boxes' values are read by: the nuclei, the functions, the
  // scan's positions and the unit converter.
  void leadingNumberReadsTheLongestLeadingNumber_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<double>("valor");
    // Texts without a digit before the number ends read as 0, and so do a word such as inf and a
    // value past double's range.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("minus point") << "-." << 0.0;
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "3." << 3.0;
    QTest::newRow("negative") << "-1.25" << -1.25;
    // Reading stops at the first character that cannot extend the number: a minus after digits, a
    // second point or a comma.
    QTest::newRow("minus inside") << "1-2" << 1.0;
    QTest::newRow("second point") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1.5e2x" << 150.0;
    QTest::newRow("negative exponent") << "1.5E-2" << 0.015;
    // D is taken as an exponent marker just like E, so -2.5D1 reads as -25.
    QTest::newRow("Fortran's exponent") << "-2.5D1" << -25.0;
    QTest::newRow("the converter's own output") << "2.72113834E-05" << 2.72113834e-05;
    // An e with no digits after it is left out of the number, so the result is 2.
    QTest::newRow("exponent without digits") << "2e" << 2.0;
    QTest::newRow("comma is no point") << "1,5" << 1.0;
    QTest::newRow("leading blanks") << "  7" << 7.0;
    QTest::newRow("a word") << "inf" << 0.0;
    QTest::newRow("out of range") << "1e999" << 0.0;
  }
  void leadingNumberReadsTheLongestLeadingNumber() {
    QFETCH(QString, texto);
    QFETCH(double, valor);
    QCOMPARE(leading_number(texto), valor);
  }

  void wholeNumberTakesTheWholeTextOnly_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("numero");
    QTest::addColumn<double>("valor");
    QTest::newRow("plain") << "0.50" << true << 0.5;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
    QTest::newRow("exponent") << "1.5E-2" << true << 0.015;
    // One trailing letter is enough to refuse the whole text, where leading_number would still
    // read 25.
    QTest::newRow("a trailing letter") << "2.5e1x" << false << 0.0;
    QTest::newRow("minus inside") << "1-2" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("a word") << "inf" << false << 0.0;
    QTest::newRow("comma") << "1,5" << false << 0.0;
  }
  void wholeNumberTakesTheWholeTextOnly() {
    QFETCH(QString, texto);
    QFETCH(bool, numero);
    QFETCH(double, valor);
    const std::optional<double> leido = whole_number(texto);
    QCOMPARE(leido.has_value(), numero);
    if (numero) QCOMPARE(*leido, valor);
  }

  void wholeIntegerFitsItsType() {
    QCOMPARE(whole_integer<std::int16_t>(" 12 "), std::optional<std::int16_t>(12));
    // 40000 exceeds int16's maximum of 32767, so it is refused there but read as an int below.
    QVERIFY(!whole_integer<std::int16_t>("40000"));
    // A fraction is refused rather than truncated.
    QVERIFY(!whole_integer<std::int16_t>("1.5"));
    QCOMPARE(whole_integer<int>("40000"), std::optional<int>(40000));
  }
};

QTEST_APPLESS_MAIN(NumbersInText)
#include "numbers_in_text_test.moc"
