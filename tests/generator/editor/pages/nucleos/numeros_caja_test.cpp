/*
 * Checks the text form of coordinates and the spherical conversion without any window.
 * formato_coordenada's rounding is compared row by row. Points in each octant and on the negative
 * axes go to spherical form, pass through three-decimal texts and come back, with the angle ranges
 * checked on the way.
 */
#include "generator/editor/pages/nucleos/numeros_caja.h"

#include <QtTest>
#include <cmath>

#include "generator/editor/pages/nucleos/coordenadas_esfericas.h"
#include "generator/platform_qt/numbers_in_text.h"

using namespace brelto;

// Lets Cartesianas be a QTest data column that QFETCH can read.
Q_DECLARE_METATYPE(Cartesianas)

class NumerosCaja : public QObject {
  Q_OBJECT

 private slots:
  void formatoKeepsThePointAndAtMostThreeDecimals_data() {
    QTest::addColumn<float>("valor");
    QTest::addColumn<QString>("texto");
    // The point stays even on whole values, so 1 gives "1.".
    QTest::newRow("one") << 1.0f << "1.";
    QTest::newRow("zero") << 0.0f << "0.";
    QTest::newRow("half") << 0.5f << "0.5";
    QTest::newRow("rounds up") << 1.2345f << "1.235";
    QTest::newRow("rounds down") << 1.2344f << "1.234";
    // 9.9996 rounds to 10.000, whose zero decimals go, leaving "10.".
    QTest::newRow("carries into the integer") << 9.9996f << "10.";
    // 0.0625 is exact in float, so this is a true tie, and it goes away from zero to 0.063.
    QTest::newRow("tie away from zero") << 0.0625f << "0.063";
    QTest::newRow("negative") << -2.5f << "-2.5";
    QTest::newRow("negative tie") << -0.0625f << "-0.063";
    // A negative value that rounds to zero prints "0." with no sign, as -0.0 does.
    QTest::newRow("negative rounding to zero") << -0.0004f << "0.";
    QTest::newRow("minus zero") << -0.0f << "0.";
    QTest::newRow("sqrt 2") << std::sqrt(2.0f) << "1.414";
    QTest::newRow("large") << 123456.0f << "123456.";
  }
  void formatoKeepsThePointAndAtMostThreeDecimals() {
    QFETCH(float, valor);
    QFETCH(QString, texto);
    QCOMPARE(formato_coordenada(valor), texto);
  }

  // Every octant and the axes between them: back within the rounding of
  // the three-decimal texts the spherical boxes show.
  void sphericalTextsComeBackToThePoint_data() {
    QTest::addColumn<Cartesianas>("punto");
    for (float x : {1.5f, -1.5f})
      for (float y : {0.75f, -0.75f})
        for (float z : {2.25f, -2.25f}) QTest::addRow("%g %g %g", x, y, z) << Cartesianas{x, y, z};
    QTest::newRow("-y axis") << Cartesianas{0, -3, 0};
    QTest::newRow("-z axis") << Cartesianas{0, 0, -2};
    QTest::newRow("-x axis") << Cartesianas{-4, 0, 0};
  }
  void sphericalTextsComeBackToThePoint() {
    QFETCH(Cartesianas, punto);
    const Esfericas exactas = a_esfericas(punto);
    // Ranges required of the exact result: theta from 0 to 180, fi from -90 up to but not
    // including 270.
    QVERIFY(exactas.theta >= 0 && exactas.theta <= 180);
    QVERIFY(exactas.fi >= -90 && exactas.fi < 270);
    // Formats a value as a spherical box would show it, then reads the leading number back, so the
    // round trip includes the three-decimal rounding.
    auto como_texto = [](float v) { return static_cast<float>(platform_qt::leading_number(formato_coordenada(v))); };
    const Cartesianas vuelta =
        a_cartesianas({como_texto(exactas.r), como_texto(exactas.theta), como_texto(exactas.fi)});
    // 0.0005 in R, and 0.0005 degrees of each angle at a radius below 5.
    for (int eje = 0; eje < 3; ++eje)
      QVERIFY2(std::abs(vuelta[eje] - punto[eje]) < 2e-3, qPrintable(QString::number(eje)));
  }
};

QTEST_APPLESS_MAIN(NumerosCaja)
#include "numeros_caja_test.moc"
