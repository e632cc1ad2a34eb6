/*
 * Exercises the nuclei page through the PruebaNucleos fixture. Each test opens a fresh window in
 * init(), and cleanup() fails it on any problem that cierra() reports. Tests type into the
 * Cartesian and spherical boxes of each nucleus and step the count of nuclei with its arrows. They
 * then check how the other form of the same nucleus, the enabled tabs, the modified flag of
 * mdkalp, the basis-function page and the geometry-scan tools follow. Any message box that a step
 * raises is scripted with expect() before that step.
 */
#include "generator/editor/pages/nucleos/pagina_nucleos.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/text_box.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/prueba_nucleos.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

namespace {

// Texts of three coordinate boxes in order, x y z or r theta fi.
QStringList textos(const std::array<QLineEdit*, 3>& cajas) {
  return {cajas[0]->text(), cajas[1]->text(), cajas[2]->text()};
}

// Captions of the tabs that can be chosen; tabs of nuclei beyond the count are disabled and left
// out.
QStringList selectable_tabs(const QTabWidget& tabs) {
  QStringList habilitadas;
  for (int i = 0; i < tabs.count(); ++i)
    if (tabs.isTabEnabled(i)) habilitadas << tabs.tabText(i);
  return habilitadas;
}

}  // namespace

class Nucleos : public generator_test::PruebaNucleos {
  Q_OBJECT

 private:
  // Writes x, y and z of nucleus k (counted from 1) one box at a time, so each setText is a
  // separate edit.
  void escribe(int k, const QStringList& xyz) {
    for (int eje = 0; eje < 3; ++eje) en_pagina->atomo(k).cartesianas[eje]->setText(xyz[eje]);
  }
  // Steps the count up until its text reads n; n must be a count the up arrow reaches, at most 5,
  // or the loop does not end.
  void cuenta(const QString& n) {
    while (en_pagina->Textnnucleos->text() != n) en_pagina->sbnnuc->step_up();
  }

 private slots:
  void init() { abre(); }
  void cleanup() {
    const QString problemas = cierra();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void newDataSetLeavesOneNucleusAtTheOriginInCartesianForm() {
    QCOMPARE(en_pagina->Textnnucleos->text(), QString("1"));
    QCOMPARE(selectable_tabs(*en_pagina->sstab2), QStringList({"General", "Átomo 1"}));
    // All five nuclei start at the origin, including those beyond the count. isEnabledTo checks
    // each box against its own tab, which is disabled beyond the count.
    for (int k = 1; k <= 5; ++k) {
      QCOMPARE(textos(en_pagina->atomo(k).cartesianas), QStringList({"0", "0", "0"}));
      QCOMPARE(textos(en_pagina->atomo(k).esfericas), QStringList({"0.", "0.", "0."}));
      QVERIFY(en_pagina->atomo(k).Textx()->isEnabledTo(en_pagina->atomo(k).Textx()->parentWidget()));
      QVERIFY(!en_pagina->atomo(k).textr()->isEnabledTo(en_pagina->atomo(k).textr()->parentWidget()));
    }
    QVERIFY(en_pagina->opcoord[0]->isChecked());
    QCOMPARE(platform_qt::text_colour(*en_pagina->opcoord[0]), QColor(0, 0, 192));
    QCOMPARE(platform_qt::text_colour(*en_pagina->opcoord[1]), QColor(0, 0, 0));
    QCOMPARE(dynamic_cast<platform_qt::TextBox&>(*en_pagina->atomo(2).textfi()).typing_limit(), 0);
    QVERIFY(!mdkalp.modificado);
  }

  void cartesianTextsGiveSphericalTexts_data() {
    QTest::addColumn<QStringList>("xyz");
    QTest::addColumn<QStringList>("r_theta_fi");
    QTest::newRow("+x") << QStringList{"1", "0", "0"} << QStringList{"1.", "90.", "0."};
    QTest::newRow("-z") << QStringList{"0", "0", "-2"} << QStringList{"2.", "180.", "0."};
    // fi is given from -90 up to 270: a point on -y gives -90, while -x -y gives 225.
    QTest::newRow("-y") << QStringList{"0", "-3", "0"} << QStringList{"3.", "90.", "-90."};
    QTest::newRow("-x -y") << QStringList{"-1", "-1", "0"} << QStringList{"1.414", "90.", "225."};
    QTest::newRow("-x +y") << QStringList{"-2", "1", "0"} << QStringList{"2.236", "90.", "153.435"};
    QTest::newRow("+x -z") << QStringList{"1", "0", "-2"} << QStringList{"2.236", "153.435", "0."};
    QTest::newRow("diagonal") << QStringList{"1", "1", "1"} << QStringList{"1.732", "54.736", "45."};
    QTest::newRow("origin") << QStringList{"0", "0", "0"} << QStringList{"0.", "0.", "0."};
    // A lone minus in one box turns all three spherical texts into 0., even though x and z are not
    // zero.
    QTest::newRow("lone minus counts as the origin") << QStringList{"3", "-", "4"} << QStringList{"0.", "0.", "0."};
    // r rounds to 0., but the angles come from the value itself: a point just along -x has theta
    // 90 and fi 180.
    QTest::newRow("negative rounding to zero") << QStringList{"-0.0001", "0", "0"} << QStringList{"0.", "90.", "180."};
  }
  void cartesianTextsGiveSphericalTexts() {
    QFETCH(QStringList, xyz);
    QFETCH(QStringList, r_theta_fi);
    // Starts from 5, 5, 5 so that every axis of every row, the origin row too, changes its box.
    escribe(1, {"5", "5", "5"});
    escribe(1, xyz);
    QCOMPARE(textos(en_pagina->atomo(1).esfericas), r_theta_fi);
    // The typed Cartesian texts stay as typed; only the spherical form is rewritten.
    QCOMPARE(textos(en_pagina->atomo(1).cartesianas), xyz);
  }

  void sphericalEditRewritesTheCartesianBoxesOfItsNucleus_data() {
    QTest::addColumn<QStringList>("r_theta_fi");
    QTest::addColumn<QStringList>("xyz");
    QTest::newRow("+x +y +z") << QStringList{"1.732", "54.736", "45"} << QStringList{"1.", "1.", "1."};
    // With r 3, theta 60 and fi 120: z = 3 cos 60 = 1.5 and the xy radius is 3 sin 60 = 2.598, so
    // x = 2.598 cos 120 = -1.299 and y = 2.598 sin 120 = 2.25.
    QTest::newRow("-x +y +z") << QStringList{"3", "60", "120"} << QStringList{"-1.299", "2.25", "1.5"};
    QTest::newRow("-x -y +z") << QStringList{"3", "60", "225"} << QStringList{"-1.837", "-1.837", "1.5"};
    QTest::newRow("+x -y +z") << QStringList{"3", "60", "-45"} << QStringList{"1.837", "-1.837", "1.5"};
    QTest::newRow("+x +y -z") << QStringList{"2", "135", "30"} << QStringList{"1.225", "0.707", "-1.414"};
    QTest::newRow("-x +y -z") << QStringList{"2", "135", "150"} << QStringList{"-1.225", "0.707", "-1.414"};
    QTest::newRow("-x -y -z") << QStringList{"2", "135", "210"} << QStringList{"-1.225", "-0.707", "-1.414"};
    QTest::newRow("+x -y -z") << QStringList{"2", "135", "-30"} << QStringList{"1.225", "-0.707", "-1.414"};
  }
  void sphericalEditRewritesTheCartesianBoxesOfItsNucleus() {
    QFETCH(QStringList, r_theta_fi);
    QFETCH(QStringList, xyz);
    cuenta("2");
    escribe(2, {"7", "8", "9"});
    // In spherical form, editing nucleus 1 must leave the texts of nucleus 2 as typed.
    en_pagina->opcoord[1]->setChecked(true);
    for (int i = 0; i < 3; ++i) en_pagina->atomo(1).esfericas[i]->setText(r_theta_fi[i]);
    QCOMPARE(textos(en_pagina->atomo(1).cartesianas), xyz);
    QCOMPARE(textos(en_pagina->atomo(2).cartesianas), QStringList({"7", "8", "9"}));
  }

  void countArrowsStayWithinTheirBounds_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<bool>("sube");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("despues");
    // The bound messages are scripted with code 64 and answer 1; at a bound the count does not
    // move.
    QTest::newRow("down at 0") << "0" << false << "Nº mínimo de átomos = 0"
                               << "0";
    QTest::newRow("up at 5") << "5" << true << "Nº máximo de núcleos = 5"
                             << "5";
    QTest::newRow("down from 3") << "3" << false << ""
                                 << "2";
    QTest::newRow("up from 0") << "0" << true << ""
                               << "1";
    // An empty count steps to 1 whichever arrow is pressed.
    QTest::newRow("empty, down") << "" << false << ""
                                 << "1";
    QTest::newRow("empty, up") << "" << true << ""
                               << "1";
  }
  void countArrowsStayWithinTheirBounds() {
    QFETCH(QString, antes);
    QFETCH(bool, sube);
    QFETCH(QString, mensaje);
    QFETCH(QString, despues);
    en_pagina->Textnnucleos->setText(antes);
    mdkalp.modificado = false;
    if (!mensaje.isEmpty()) caso->servicios.message_box.expect(64, mensaje, 1);
    sube ? en_pagina->sbnnuc->step_up() : en_pagina->sbnnuc->step_down();
    QCOMPARE(en_pagina->Textnnucleos->text(), despues);
    // Every step, even one refused at a bound, marks the data modified and ends the window title
    // with *.
    QVERIFY(mdkalp.modificado);
    QVERIFY(portada->windowTitle().endsWith("*"));
  }

  void aCountOutsideTheBoundsByCodeFallsBackToOne() {
    // Setting 7 by code shows both bounds in one message, and the count falls back to 1, so only
    // the tab of nucleus 1 is enabled.
    caso->servicios.message_box.expect(64, "Nº mínimo de núcleos = 0\rNº máximo de núcleos = 5", 1);
    en_pagina->Textnnucleos->setText("7");
    QCOMPARE(en_pagina->Textnnucleos->text(), QString("1"));
    QCOMPARE(selectable_tabs(*en_pagina->sstab2), QStringList({"General", "Átomo 1"}));
    QCOMPARE(nucleos->numero_de_nucleos(), 1);
  }

  void nucleiBeyondTheCountKeepTheirTexts() {
    cuenta("3");
    escribe(2, {"1.5", "0", "0"});
    escribe(3, {"0", "-2", "0.25"});
    // Two steps down disable the tabs of nuclei 2 and 3 without clearing their boxes.
    en_pagina->sbnnuc->step_down();
    en_pagina->sbnnuc->step_down();
    QCOMPARE(selectable_tabs(*en_pagina->sstab2), QStringList({"General", "Átomo 1"}));
    en_pagina->sbnnuc->step_up();
    en_pagina->sbnnuc->step_up();
    QCOMPARE(selectable_tabs(*en_pagina->sstab2), QStringList({"General", "Átomo 1", "Átomo 2", "Átomo 3"}));
    QCOMPARE(textos(en_pagina->atomo(2).cartesianas), QStringList({"1.5", "0", "0"}));
    QCOMPARE(textos(en_pagina->atomo(3).cartesianas), QStringList({"0", "-2", "0.25"}));
    // r = sqrt(4 + 0.0625) = 2.016 and theta = acos(0.25 / 2.016) = 82.875 degrees; fi is -90 for
    // a point with y negative and x zero.
    QCOMPARE(textos(en_pagina->atomo(3).esfericas), QStringList({"2.016", "82.875", "-90."}));
  }

  void countZeroLeavesNoAtomTabAndNoMarker() {
    // With tab Átomo 1 current, stepping the count to 0 disables that tab and moves the selection
    // to General, index 0.
    en_pagina->sstab2->setCurrentIndex(1);
    en_pagina->sbnnuc->step_down();
    QCOMPARE(en_pagina->Textnnucleos->text(), QString("0"));
    QCOMPARE(selectable_tabs(*en_pagina->sstab2), QStringList({"General"}));
    QCOMPARE(en_pagina->sstab2->currentIndex(), 0);
    for (const MarcadorAtomo* marcador : generator_test::ControlesMolecula(*en_pagina->molecula).atom)
      QVERIFY(marcador->isHidden());
    // The arrows of the basis-function count stay enabled at count 0.
    QVERIFY(generator_test::controles_funciones(generator_test::funciones_de(*portada)).sbfb->isEnabled());
    QCOMPARE(en_pagina->molecula->num_atomos, 0);
  }

  // The arrows of the count of basis functions step only while the count of
  // nuclei holds a number.
  void emptyCountOfNucleiStopsTheRowCountArrows() {
    platform_qt::StepArrows& sbfb = *generator_test::controles_funciones(generator_test::funciones_de(*portada)).sbfb;
    en_pagina->Textnnucleos->setText("");
    QVERIFY(!sbfb.isEnabled());
    en_pagina->Textnnucleos->setText("2");
    QVERIFY(sbfb.isEnabled());
  }

  // The reader writes nuclei 2 and 3 while the count is 1, then steps the
  // count up: choosing the spherical form must lose nothing of them.
  void nucleiWrittenBeforeTheCountKeepTheirCartesianTexts() {
    escribe(2, {"1.2345", "0", "0"});
    escribe(3, {"-1", "-1", "0"});
    en_pagina->sbnnuc->step_up();
    en_pagina->sbnnuc->step_up();
    en_pagina->opcoord[1]->setChecked(true);
    QCOMPARE(textos(en_pagina->atomo(2).cartesianas), QStringList({"1.2345", "0", "0"}));
    QCOMPARE(textos(en_pagina->atomo(3).cartesianas), QStringList({"-1", "-1", "0"}));
    // 1.2345 shows as 1.235 in the spherical box, while the Cartesian text keeps all four
    // decimals.
    QCOMPARE(textos(en_pagina->atomo(2).esfericas), QStringList({"1.235", "90.", "0."}));
    QCOMPARE(textos(en_pagina->atomo(3).esfericas), QStringList({"1.414", "90.", "225."}));
    QVERIFY(!en_pagina->atomo(2).Textx()->isEnabled() && en_pagina->atomo(2).textr()->isEnabled());
    QCOMPARE(platform_qt::text_colour(*en_pagina->opcoord[1]), QColor(0, 0, 192));
    en_pagina->atomo(1).textr()->setText("2");
    // r = 2 with theta and fi still 0 puts nucleus 1 on +z, and its Cartesian boxes are rewritten
    // as formatted text.
    QCOMPARE(textos(en_pagina->atomo(1).cartesianas), QStringList({"0.", "0.", "2."}));
    QCOMPARE(textos(en_pagina->atomo(2).cartesianas), QStringList({"1.2345", "0", "0"}));
    en_pagina->opcoord[0]->setChecked(true);
    // Back in Cartesian form, the typed text of nucleus 2 is still not reformatted.
    QCOMPARE(textos(en_pagina->atomo(2).cartesianas), QStringList({"1.2345", "0", "0"}));
    QVERIFY(en_pagina->atomo(2).Textx()->isEnabled() && !en_pagina->atomo(2).textr()->isEnabled());
  }

  void everyEditRunsABoundedNumberOfConversions_data() {
    QTest::addColumn<bool>("esfericas");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("conversiones");
    // A Cartesian edit refreshes the spherical boxes of all five nuclei.
    QTest::newRow("Cartesian, new value") << false << "1.5" << 5;
    QTest::newRow("Cartesian, forms already agree") << false << "0.0" << 5;
    QTest::newRow("spherical, new value") << true << "2" << 1;
    // A spherical edit converts only its own nucleus, once, even when the value equals what the
    // boxes already hold.
    QTest::newRow("spherical, forms already agree") << true << "0.0" << 1;
  }
  void everyEditRunsABoundedNumberOfConversions() {
    QFETCH(bool, esfericas);
    QFETCH(QString, texto);
    QFETCH(int, conversiones);
    if (esfericas) en_pagina->opcoord[1]->setChecked(true);
    const int antes = nucleos->conversiones;
    const PestanaAtomo atomo = en_pagina->atomo(1);
    (esfericas ? atomo.textr() : atomo.Textx())->setText(texto);
    QCOMPARE(nucleos->conversiones - antes, conversiones);
  }

  void emptyBoxBecomesZeroAndLongTextsBecomeTooltips() {
    QLineEdit* x = en_pagina->atomo(1).Textx();
    x->setText("1.234");
    // With these texts, a five-character value gets itself as tooltip and a four-character one
    // gets none.
    QCOMPARE(x->toolTip(), QString("1.234"));
    x->setText("1.23");
    QCOMPARE(x->toolTip(), QString());
    x->setText("");
    // An emptied box is rewritten as 0, and the r box of its nucleus follows with 0.
    QCOMPARE(x->text(), QString("0"));
    QCOMPARE(en_pagina->atomo(1).textr()->text(), QString("0."));
    en_pagina->atomo(1).Texty()->setText("-12.5");
    QCOMPARE(en_pagina->atomo(1).textr()->toolTip(), QString());
    // y = -12.5 alone gives r = 12.5, four characters and so no tooltip, and fi -90.
    QCOMPARE(en_pagina->atomo(1).textfi()->text(), QString("-90."));
  }

  void coordinateKeysFollowTheDecimalFilterAndTheLimits_data() {
    QTest::addColumn<bool>("fi");
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    // The decimal filter drops the letter and the second point but keeps the leading minus.
    QTest::newRow("x, letters and a second point dropped") << false << "-1.5a.2"
                                                           << "-1.52";
    QTest::newRow("x holds 10") << false << "12345678901"
                                << "1234567890";
    QTest::newRow("phi holds 7") << true << "12345678"
                                 << "1234567";
  }
  void coordinateKeysFollowTheDecimalFilterAndTheLimits() {
    QFETCH(bool, fi);
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    if (fi) en_pagina->opcoord[1]->setChecked(true);
    QLineEdit* caja = fi ? en_pagina->atomo(1).textfi() : en_pagina->atomo(1).Textx();
    // Selecting all first makes the typed keys replace the box's text.
    caja->selectAll();
    QTest::keyClicks(caja, tecleado);
    QCOMPARE(caja->text(), queda);
    QVERIFY(mdkalp.modificado);
  }

  // Rows 1 and 3 sit on nucleus 2, row 2 is free.
  void centredRowsFollowTheirNucleus() {
    cuenta("2");
    const generator_test::ControlesFunciones en_funciones =
        generator_test::controles_funciones(generator_test::funciones_de(*portada));
    // Two steps up the basis-function count before rows 1 to 3 are read.
    for (int fila = 0; fila < 2; ++fila) en_funciones.sbfb->step_up();
    // fbase is indexed from 0, so entries 0 and 2 are rows 1 and 3, both put on nucleus 2.
    for (int fila : {0, 2}) mdkalp.caso.fbase[fila].centro = 2;
    auto origenes = [&en_funciones] {
      QStringList vistos;
      for (int i = 1; i <= 3; ++i)
        vistos << en_funciones.filas->fila(i).textxa1->text() + "," + en_funciones.filas->fila(i).textya1->text();
      return vistos;
    };
    en_pagina->atomo(2).Textx()->setText("1.5");
    // Until btcentrafb is checked, the origins of the rows do not follow the nucleus.
    QCOMPARE(origenes(), QStringList({"0,0", "0,0", "0,0"}));
    en_funciones.tabla.btcentrafb->setChecked(true);
    QCOMPARE(origenes(), QStringList({"1.5,0", "0,0", "1.5,0"}));
    en_pagina->atomo(2).Textx()->setText("2.5");
    en_pagina->atomo(1).Texty()->setText("9");
    // Moving nucleus 1 leaves the rows on nucleus 2 alone.
    QCOMPARE(origenes(), QStringList({"2.5,0", "0,0", "2.5,0"}));

    en_pagina->opcoord[1]->setChecked(true);
    en_pagina->atomo(2).textfi()->setText("90");
    QCOMPARE(en_pagina->atomo(2).Textx()->text(), QString("0."));
    // fi 90, with r 2.5 and theta 90 kept, moves nucleus 2 to +y, and the rows copy its Cartesian
    // texts 0. and 2.5.
    QCOMPARE(origenes(), QStringList({"0.,2.5", "0,0", "0.,2.5"}));
  }

  void aCountStepLeavesTypedCutOffTextsAlone() {
    const generator_test::ControlesFunciones en_funciones =
        generator_test::controles_funciones(generator_test::funciones_de(*portada));
    en_funciones.filas->fila(1).textra1->setText("8");
    en_pagina->sbnnuc->step_up();
    // A text typed into textra1 of row 1 survives a step of the count of nuclei.
    QCOMPARE(en_funciones.filas->fila(1).textra1->text(), QString("8"));
    QVERIFY(en_funciones.sbfb->isEnabled());
  }

  // The geometry scan reads and writes the nuclei through the main window.
  void scanReadsAndMovesTheNucleiBoxes() {
    PortadaHerramientas& herramientas = portada->para_herramientas();
    cuenta("2");
    escribe(1, {"0", "0", "0"});
    escribe(2, {"1.4", "0", "0"});
    // posiciones gives one entry per counted nucleus, holding the box texts as typed.
    const std::vector<Coordenadas> antes = herramientas.posiciones();
    QCOMPARE(antes.size(), std::size_t(2));
    QCOMPARE(antes[1].x, QString("1.4"));
    QCOMPARE(herramientas.nombres_nucleos(), QStringList({"Átomo 1", "Átomo 2"}));
    // pon_posicion counts nuclei from 1 and also refreshes the spherical boxes, so r of (0, 0, -2)
    // becomes 2.
    herramientas.pon_posicion(2, {"0", "0", "-2"});
    QCOMPARE(textos(en_pagina->atomo(2).cartesianas), QStringList({"0", "0", "-2"}));
    QCOMPARE(en_pagina->atomo(2).textr()->text(), QString("2."));
    QCOMPARE(textos(en_pagina->atomo(1).cartesianas), QStringList({"0", "0", "0"}));
  }
};

QTEST_MAIN(Nucleos)
#include "pagina_nucleos_test.moc"
