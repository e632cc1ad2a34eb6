/*
 * Drives the molecule drawing of the nuclei page through the PruebaNucleos fixture. init() opens
 * the window and wraps its frmmolecula in ControlesMolecula. Each test places nuclei with
 * nucleos_en, presses the view, grid and shadow buttons, then reads the marker corners in twips,
 * the scale and the count of guide-grey pixels in the dib3d image. cleanup() drops the control
 * wrapper first, then fails the test with whatever cierra() reports. The expected corners follow
 * from a centre of 1400 twips, a unit length of 1290 and half of a 120-twip marker.
 */
#include "generator/editor/pages/nucleos/frmmolecula.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <cmath>
#include <memory>
#include <optional>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/platform_qt/line_canvas.h"
#include "generator/platform_qt/line_control.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/twips.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/prueba_nucleos.h"

using namespace brelto;

using platform_qt::to_pixels;

namespace {

// Grey of the grid and shadow lines; counting pixels of exactly this colour tells whether any
// guide line is on the drawing.
const QColor gris_guias(224, 224, 224);

// Counts the pixels whose colour equals the given one exactly, scanning every row and column; an
// empty image gives 0.
int pixels_of(const QImage& imagen, const QColor& color) {
  int cuenta = 0;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x) cuenta += imagen.pixelColor(x, y) == color;
  return cuenta;
}

}  // namespace

class Molecula : public generator_test::PruebaNucleos {
  Q_OBJECT

 private:
  frmmolecula* molecula = nullptr;
  // Emplaced in init() only once molecula exists, and reset in cleanup() before cierra() runs.
  std::optional<generator_test::ControlesMolecula> en_molecula;

  void nucleos_en(const std::vector<QStringList>& posiciones) { caso->nucleos_en(posiciones); }
  // Top-left corner in twips of the marker of nucleus k, counted from 1, so k = 1 reads atom[0].
  QPoint marcador(int k) const {
    return {en_molecula->atom[k - 1]->left_twips(), en_molecula->atom[k - 1]->top_twips()};
  }
  // Grey pixels now in the drawing; 0 means neither grid nor shadows are drawn.
  int grises() const { return pixels_of(en_molecula->dib3d->image(), gris_guias); }

 private slots:
  void init() {
    abre();
    molecula = en_pagina->molecula;
    en_molecula.emplace(*molecula);
  }
  void cleanup() {
    en_molecula.reset();
    const QString problemas = cierra();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Nucleus (1, 2, 3): the largest coordinate 3 spans the unit length
  // 1290, so the scaled point is (430, 860, 1290); markers are 120 wide.
  void eachViewProjectsTheNucleus_data() {
    QTest::addColumn<int>("vista");
    QTest::addColumn<QPoint>("esquina");
    // Cavalier corner: 1400 + 860 - 430/2 - 60 = 1985 across and 1400 - 1290 + 430/2 - 60 = 265
    // down.
    QTest::newRow("cavalier") << int(frmmolecula::caballera) << QPoint(1985, 265);
    // XY corner: 1400 + 430 - 60 = 1770 and 1400 - 860 - 60 = 480; the YZ and XZ rows put y or x
    // across and z up in the same way.
    QTest::newRow("XY") << int(frmmolecula::plano_xy) << QPoint(1770, 480);
    QTest::newRow("YZ") << int(frmmolecula::plano_yz) << QPoint(2200, 50);
    QTest::newRow("XZ") << int(frmmolecula::plano_xz) << QPoint(1770, 50);
    // 1400 + 430/sqrt(2) - 60 = 1644.06; 1400 - 1290/sqrt(6) - 60 = 813.36
    QTest::newRow("isometric") << int(frmmolecula::isometrica) << QPoint(1644, 813);
  }
  void eachViewProjectsTheNucleus() {
    QFETCH(int, vista);
    QPushButton* boton = boton_de(vista);
    QFETCH(QPoint, esquina);
    nucleos_en({{"1", "2", "3"}});
    boton->click();
    // Every view shares one scale, 1290 / 3 = 430 twips per unit.
    QCOMPARE(molecula->escala, 430.0f);
    QCOMPARE(marcador(1), esquina);
    // The widget's pixel position must agree with its twip corner after to_pixels.
    QCOMPARE(en_molecula->atom[0]->pos(), QPoint(to_pixels(esquina.x()), to_pixels(esquina.y())));
  }

  // The single nucleus of a new data set sits at the origin, so the largest coordinate is 0, the
  // scale stays 1 and the corner is 1400 - 60 = 1340 on both axes; only the first of the five
  // markers shows.
  void oneNucleusAtTheOriginSitsInTheMiddle() {
    QCOMPARE(molecula->escala, 1.0f);
    QCOMPARE(molecula->maximo, 0.0f);
    QCOMPARE(marcador(1), QPoint(1340, 1340));
    QVERIFY(!en_molecula->atom[0]->isHidden());
    for (int k = 2; k <= 5; ++k) QVERIFY(en_molecula->atom[k - 1]->isHidden());
  }

  void aNegativeCoordinateWidensTheDrawing() {
    // One nucleus above and one below the origin on z; the scale and corners below are worked from
    // 912.17 = 1290 / sqrt 2.
    nucleos_en({{"0", "0", "1"}, {"0", "0", "-1"}});
    QCOMPARE(molecula->escala, 1290.0f / static_cast<float>(std::sqrt(2.0)));
    QCOMPARE(molecula->maximo, 0.0f);
    // cavalier: 1400 - 912.17 - 60 and 1400 + 912.17 - 60
    QCOMPARE(marcador(1), QPoint(1340, 428));
    QCOMPARE(marcador(2), QPoint(1340, 2252));
  }

  void fromFiveNucleiToOneOnlyRedRemains() {
    nucleos_en({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}, {"-1", "0", "0"}, {"0", "-1", "0"}});
    for (const MarcadorAtomo* marcador : en_molecula->atom) QVERIFY(!marcador->isHidden());
    // A new file with changes pending asks whether to save; the scripted answer no lets
    // nuevoarchivo_Click go on and reset to one nucleus at the origin.
    caso->servicios.message_box.expect(35, "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?",
                                       platform_qt::respuesta::no);
    portada->nuevoarchivo_Click();
    QVERIFY(!en_molecula->atom[0]->isHidden());
    for (int k = 2; k <= 5; ++k) QVERIFY(en_molecula->atom[k - 1]->isHidden());
    QCOMPARE(marcador(1), QPoint(1340, 1340));
  }

  // In the XY plane, clicks on both grid and shadows are refused. In the isometric view, a click
  // on either is refused while the other is on, and a second shadow click removes its grey.
  void guideLinesAreRefusedWhereTheyMakeNoSense() {
    nucleos_en({{"1", "1", "1"}});
    en_molecula->btxy->click();
    en_molecula->btgrid->click();
    en_molecula->btsombra->click();
    QVERIFY(!molecula->rejilla && !molecula->sombra);
    QCOMPARE(grises(), 0);
    en_molecula->bt3di->click();
    en_molecula->btsombra->click();
    const int sombras = grises();
    QVERIFY(sombras > 0);
    en_molecula->btgrid->click();
    QVERIFY(!molecula->rejilla);
    QCOMPARE(grises(), sombras);
    en_molecula->btsombra->click();
    QCOMPARE(grises(), 0);
    en_molecula->btgrid->click();
    QVERIFY(molecula->rejilla);
    en_molecula->btsombra->click();
    QVERIFY(!molecula->sombra);
  }

  // Nucleus (1, 1, 1) in the cavalier view: the edge from (x, y, 0) at
  // (2045, 2045) to (0, y, 0) at (2690, 1400) twips runs through pixel
  // (157, 115), far from the axes and the marker.
  void aSecondGridClickTakesTheLinesAway() {
    nucleos_en({{"1", "1", "1"}});
    const QPoint medio(157, 115);
    en_molecula->btgrid->click();
    QVERIFY(molecula->rejilla);
    QCOMPARE(en_molecula->dib3d->image().pixelColor(medio), gris_guias);
    en_molecula->btgrid->click();
    QVERIFY(!molecula->rejilla);
    // Turning the grid off repaints that pixel white.
    QCOMPARE(en_molecula->dib3d->image().pixelColor(medio), QColor(Qt::white));
    QCOMPARE(grises(), 0);
  }

  void clickingIntoACoordinateBoxTakesTheGuideLinesAway_data() {
    QTest::addColumn<bool>("rejilla");
    QTest::newRow("grid") << true;
    QTest::newRow("shadows") << false;
  }
  void clickingIntoACoordinateBoxTakesTheGuideLinesAway() {
    QFETCH(bool, rejilla);
    nucleos_en({{"1", "2", "3"}, {"-1", "0", "2"}});
    (rejilla ? en_molecula->btgrid : en_molecula->btsombra)->click();
    QVERIFY(grises() > 0);
    // Index 2 is the tab of nucleus 2, whose y box then takes a real mouse click.
    en_pagina->sstab2->setCurrentIndex(2);
    QTest::mouseClick(en_pagina->atomo(2).Texty(), Qt::LeftButton);
    QVERIFY(!molecula->rejilla && !molecula->sombra);
    QCOMPARE(grises(), 0);
  }

  void aViewChangeErasesTheShadowsBeforeTheAxes() {
    nucleos_en({{"1", "2", "3"}});
    en_molecula->btsombra->click();
    QVERIFY(molecula->sombra);
    // Switching to XY while shadows are on must erase them entirely before the XY axes are laid.
    en_molecula->btxy->click();
    QVERIFY(!molecula->sombra);
    QCOMPARE(grises(), 0);
    QCOMPARE(molecula->vista, frmmolecula::plano_xy);
    QVERIFY(en_molecula->ejex->isHidden());
    QCOMPARE(en_molecula->ejey->end_twips(), QPoint(2715, 1395));
    QVERIFY(en_molecula->Label14->isHidden());
  }

  void axisRoutinesLayTheirLinesAndLetters_data() {
    QTest::addColumn<int>("vista");
    QTest::addColumn<QString>("visibles");
    QTest::addColumn<QPoint>("fin_y");
    QTest::newRow("cavalier") << int(frmmolecula::caballera) << "xyz XYZ" << QPoint(2685, 1395);
    QTest::newRow("isometric") << int(frmmolecula::isometrica) << "xyz XYZ" << QPoint(2534, 2052);
    QTest::newRow("XY") << int(frmmolecula::plano_xy) << "yz XY" << QPoint(2715, 1395);
    QTest::newRow("XZ") << int(frmmolecula::plano_xz) << "yz XZ" << QPoint(2715, 1395);
    QTest::newRow("YZ") << int(frmmolecula::plano_yz) << "yz YZ" << QPoint(2715, 1395);
  }
  void axisRoutinesLayTheirLinesAndLetters() {
    QFETCH(int, vista);
    QPushButton* boton = boton_de(vista);
    QFETCH(QString, visibles);
    QFETCH(QPoint, fin_y);
    boton->click();
    QString vistos;
    // Builds a string such as "xyz XYZ": the letters of the visible axis lines, a space, then the
    // texts of the visible axis labels.
    for (auto [parte, nombre] :
         {std::pair<QWidget*, char>{en_molecula->ejex, 'x'}, {en_molecula->ejey, 'y'}, {en_molecula->ejez, 'z'}})
      if (!parte->isHidden()) vistos += nombre;
    vistos += ' ';
    for (QLabel* letra : {en_molecula->Label15, en_molecula->Label16, en_molecula->Label14})
      if (!letra->isHidden()) vistos += letra->text();
    QCOMPARE(vistos, visibles);
    QCOMPARE(en_molecula->ejey->end_twips(), fin_y);
    // In every row, the z line runs from (1395, 1395) up to (1395, 105).
    QCOMPARE(en_molecula->ejez->start_twips(), QPoint(1395, 1395));
    QCOMPARE(en_molecula->ejez->end_twips(), QPoint(1395, 105));
    // In a plane view the horizontal line's letter stands at (2520, 1080).
    if (visibles.startsWith("yz")) {
      QLabel* horizontal = visibles.endsWith("YZ") ? en_molecula->Label16 : en_molecula->Label15;
      QCOMPARE(horizontal->pos(), QPoint(to_pixels(2520), to_pixels(1080)));
    }
  }

  // On its own the drawing shows the nuclei it is handed, at their next
  // drawing, and tells which marker was clicked.
  void aLoneDrawingShowsWhatItIsHanded() {
    // A frmmolecula with no parent. pon_nucleos stores the count 2 and one point, and the markers
    // stay as they are until dibuja_molecula runs.
    frmmolecula sola(nullptr);
    const generator_test::ControlesMolecula en_sola(sola);
    QSignalSpy pulsado(&sola, &frmmolecula::atomo_pulsado);
    sola.pon_nucleos(2, {Cartesianas{1, 2, 3}});
    QVERIFY(en_sola.atom[0]->isHidden());
    sola.dibuja_molecula();
    QCOMPARE(sola.escala, 430.0f);
    QCOMPARE(QPoint(en_sola.atom[0]->left_twips(), en_sola.atom[0]->top_twips()), QPoint(1985, 265));
    // The second nucleus, given no point, is drawn at the origin corner 1340, 1340.
    QCOMPARE(QPoint(en_sola.atom[1]->left_twips(), en_sola.atom[1]->top_twips()), QPoint(1340, 1340));
    QVERIFY(!en_sola.atom[1]->isHidden() && en_sola.atom[2]->isHidden());
    QTest::mouseClick(en_sola.atom[1], Qt::LeftButton);
    QCOMPARE(pulsado.count(), 1);
    // The signal carries the nucleus number counted from 1, so the second marker reports 2.
    QCOMPARE(pulsado.at(0).at(0).toInt(), 2);
  }

  void theYellowMarkerShowsAtom3() {
    nucleos_en({{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}});
    // Clicking marker 3 selects tab 3 of the page, the tab of nucleus 3.
    QTest::mouseClick(en_molecula->atom[2], Qt::LeftButton);
    QCOMPARE(en_pagina->sstab2->currentIndex(), 3);
    QCOMPARE(en_pagina->sstab2->tabText(3), QString("Átomo 3"));
  }

  void aNewDataSetClearsTheGuideLinesAndDrawsTheCavalierAxes() {
    nucleos_en({{"1", "2", "3"}});
    en_molecula->bt3di->click();
    en_molecula->btgrid->click();
    portada->nuevoarchivo_Click();
    // A new data set drops the grid even in the isometric view and returns to the cavalier view,
    // with scale 1, unit length 1290 and centre 1400.
    QVERIFY(!molecula->rejilla && !molecula->sombra);
    QCOMPARE(grises(), 0);
    QCOMPARE(molecula->vista, frmmolecula::caballera);
    QCOMPARE(en_molecula->ejex->end_twips(), QPoint(750, 2040));
    QCOMPARE(molecula->escala, 1.0f);
    QCOMPARE(molecula->longitud_eje, 1290.0f);
    QCOMPARE(molecula->centro_x, 1400);
  }

 private:
  // The button of each view (rows of a _data function name the view: they
  // are built before init() makes the window).
  QPushButton* boton_de(int vista) const {
    // Any number other than the three plane views and the isometric one, caballera included, gives
    // the cavalier button.
    switch (vista) {
      case frmmolecula::plano_xy: return en_molecula->btxy;
      case frmmolecula::plano_yz: return en_molecula->btyz;
      case frmmolecula::plano_xz: return en_molecula->btxz;
      case frmmolecula::isometrica: return en_molecula->bt3di;
      default: return en_molecula->bt3dcaball;
    }
  }
};

QTEST_MAIN(Molecula)
#include "frmmolecula_test.moc"
