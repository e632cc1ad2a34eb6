/*
 * Qt Test case for the occupations frame on the general page, run inside a real, active main
 * window. Helpers set the basis count through the functions page box and then resize the frame.
 * Others fill the nuclear charges, or write occupations straight into the mdkalp arrays and redraw
 * one spin. Tests cover automatic filling from the charges, the edit boxes laid over grid cells,
 * key filtering, the unit and null matrices, resizing, switching spin, and the count arrows. For
 * each spin, column 0 of a coefficient vector mirrors the orbital's occupation, and the
 * coefficients follow from index 1.
 */
#include "generator/editor/pages/general/marco_ocupaciones.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <optional>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/platform_qt/flex_grid.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/twips.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

using platform_qt::FlexGrid;

namespace {

// "110": the occupations of one spin, orbital 1 first.
QString ocupaciones(const std::vector<std::int16_t>& noc) {
  QString texto;
  for (std::int16_t ocupacion : noc) texto += QString::number(ocupacion);
  return texto;
}

// Skips column 0, which holds the row heading, and joins the other cells with single spaces.
QString fila_de_rejilla(const FlexGrid& grid, int fila) {
  QStringList textos;
  for (int c = 1; c < grid.columnCount(); ++c) textos << grid.text(fila, c);
  return textos.join(' ');
}

// The orbital numbers in column 0 of the coefficient grid, "1 2".
QString filas_de_coeficientes(const FlexGrid& grid) {
  QStringList orbitales;
  for (int r = 1; r < grid.rowCount(); ++r) orbitales << grid.text(r, 0);
  return orbitales.join(' ');
}

// Scrolls first so the cell's visualRect lies inside the viewport before clicking its centre.
void pulsa(FlexGrid& grid, int fila, int columna) {
  grid.scrollTo(grid.model()->index(fila, columna));
  const QRect celda = grid.visualRect(grid.model()->index(fila, columna));
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, celda.center());
  QCoreApplication::processEvents();  // the queued selection of the box's text
}

}  // namespace

class Ocupaciones : public QObject {
  Q_OBJECT

 private:
  generator_test::TestBench banco;
  std::unique_ptr<frmportada> portada;
  MarcoOcupaciones* marco = nullptr;
  std::optional<generator_test::ControlesOcupaciones> noc;
  generator_test::ControlesNucleos en_nucleos() const {
    return generator_test::controles_nucleos(generator_test::nucleos_de(*portada));
  }
  generator_test::ControlesFunciones en_funciones() const {
    return generator_test::controles_funciones(generator_test::funciones_de(*portada));
  }

  void funciones(int n) {
    en_funciones().textnfb->setText(QString::number(n));
    marco->redimensiona_noc();
  }
  // Sets the nucleus count and then all five charge boxes, clearing every box past the list.
  void nucleos(const QStringList& cargas) {
    en_nucleos().Textnnucleos->setText(QString::number(cargas.size()));
    for (int k = 1; k <= 5; ++k) en_nucleos().atomo(k).Textcnuclear->setText(k <= cargas.size() ? cargas[k - 1] : "");
  }
  // Orbitals occupied in the spin shown, from the arrays.
  void ocupa(std::int16_t espin, const QString& cuales) {
    auto& noc = espin == 0 ? mdkalp.caso.noc_alfa : mdkalp.caso.noc_beta;
    auto& coef = espin == 0 ? mdkalp.caso.coef_alfa : mdkalp.caso.coef_beta;
    for (int i = 0; i < cuales.size(); ++i) {
      // Any character but '1' stores 0, and column 0 of the coefficients gets the same character.
      // cuales must not be longer than the arrays.
      noc[i] = cuales[i] == '1';
      coef[i][0] = cuales[i];
    }
    marco->muestra_noc(espin);
  }

 private slots:
  // The bench starts before the window so its scripted services are in place during construction.
  // The program name is set before the window is built. The window is shown and waited on until
  // active because the tests depend on focus and visibility.
  void init() {
    banco.start();
    mdkalp.nombre_programa = "Brelto";
    portada = std::make_unique<frmportada>();
    marco = controles(generator_test::pagina_general_de(*portada)).frmnoc;
    noc.emplace(*marco);
    controles_portada(*portada).SSTab1->show();
    portada->show();
    WAIT_FOR(generator_test::waited_active(portada.get()), "the main window active");
    funciones(1);
  }
  // The window is destroyed before finish, so problems raised while tearing it down are still
  // reported.
  void cleanup() {
    portada.reset();
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void autoFillsFromTheCharges_data() {
    QTest::addColumn<QStringList>("cargas");
    QTest::addColumn<int>("nucleos");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("alfa");
    QTest::addColumn<QString>("beta");
    QTest::addColumn<QString>("filas_alfa");
    QTest::addColumn<QString>("filas_beta");
    // Z = 3 gives 2 alpha and 1 beta electrons, and only occupied orbitals get a coefficient row.
    QTest::newRow("Z = 3, n = 2") << QStringList{"1", "2"} << 2 << 2 << "11"
                                  << "10"
                                  << "1 2"
                                  << "1";
    // Z = 7 would need 4 alpha orbitals, but with 3 functions alpha is capped at 3.
    QTest::newRow("Z = 7, n = 3, one electron dropped") << QStringList{"7"} << 1 << 3 << "111"
                                                        << "111"
                                                        << "1 2 3"
                                                        << "1 2 3";
    // A nucleus count of 0 ignores the charge boxes, and empty charges count as 0.
    QTest::newRow("no nuclei") << QStringList{"3"} << 0 << 2 << "00"
                               << "00"
                               << ""
                               << "";
    QTest::newRow("empty charges") << QStringList{"", ""} << 2 << 2 << "00"
                                   << "00"
                                   << ""
                                   << "";
    // Charges 2.5 and 3.5 sum to 6 electrons, which is 3 per spin over 4 functions.
    QTest::newRow("halves to even: 2.5 + 3.5 = 6") << QStringList{"2.5", "3.5"} << 2 << 4 << "1110"
                                                   << "1110"
                                                   << "1 2 3"
                                                   << "1 2 3";
    // Only the leading number is read: "-" is 0 and "1-2" is 1, so there is one alpha electron.
    QTest::newRow("leading numbers: - and 1-2") << QStringList{"-", "1-2"} << 2 << 2 << "10"
                                                << "00"
                                                << "1"
                                                << "";
    // Charges too large for 16 bits still fill every orbital of both spins.
    QTest::newRow("five charges beyond 16 bits") << QStringList(5, "9999999999") << 5 << 3 << "111"
                                                 << "111"
                                                 << "1 2 3"
                                                 << "1 2 3";
  }
  void autoFillsFromTheCharges() {
    QFETCH(QStringList, cargas);
    QFETCH(int, nucleos);
    QFETCH(int, n);
    funciones(n);
    this->nucleos(cargas);
    // The count is set again after the charges, so it can differ from the number of charges given.
    en_nucleos().Textnnucleos->setText(QString::number(nucleos));
    noc->btautonoc->click();
    QFETCH(QString, alfa);
    QFETCH(QString, beta);
    QFETCH(QString, filas_alfa);
    QFETCH(QString, filas_beta);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), alfa);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_beta), beta);
    for (int i = 0; i < n; ++i) {
      QCOMPARE(mdkalp.caso.coef_alfa[i][0], QString(alfa[i]));
      QCOMPARE(mdkalp.caso.coef_beta[i][0], QString(beta[i]));
    }
    // Grid row 1 shows one occupation per column. Switching to beta relabels both grids' corner
    // cells "Beta" and redraws them.
    QCOMPARE(fila_de_rejilla(*noc->gridnoc, 1), QStringList(alfa.split("", Qt::SkipEmptyParts)).join(' '));
    QCOMPARE(filas_de_coeficientes(*noc->gridcoc), filas_alfa);
    QCOMPARE(mdkalp.num_ocupados_alfa, alfa.count('1'));
    noc->optnoc[1]->click();
    QCOMPARE(noc->gridnoc->text(0, 0), QString("Beta"));
    QCOMPARE(noc->gridcoc->text(0, 0), QString("Beta"));
    QCOMPARE(fila_de_rejilla(*noc->gridnoc, 1), QStringList(beta.split("", Qt::SkipEmptyParts)).join(' '));
    QCOMPARE(filas_de_coeficientes(*noc->gridcoc), filas_beta);
    QCOMPARE(mdkalp.num_ocupados_beta, beta.count('1'));
    QVERIFY(mdkalp.modificado);
  }

  // The box must cover the clicked cell in the frame's coordinates and take focus. Moving focus
  // away hides it, and so does scrolling the coefficient grid sideways.
  void boxLiesOnTheClickedCellAndHides() {
    funciones(40);
    nucleos({"6"});
    marco->btautonoc_Click();
    pulsa(*noc->gridnoc, 1, 2);
    QVERIFY(noc->txtnoc->isVisible());
    QCOMPARE(noc->txtnoc->geometry(), noc->gridnoc->cell_rect_in(*marco, 1, 2));
    QCOMPARE(noc->txtnoc->text(), QString("1"));
    QVERIFY(noc->txtnoc->hasFocus());
    noc->btautonoc->setFocus(Qt::TabFocusReason);
    QVERIFY(!noc->txtnoc->isVisible());

    pulsa(*noc->gridcoc, 2, 3);
    QVERIFY(noc->txtcoc->isVisible());
    QCOMPARE(noc->txtcoc->geometry(), noc->gridcoc->cell_rect_in(*marco, 2, 3));
    noc->gridcoc->horizontalScrollBar()->setValue(noc->gridcoc->horizontalScrollBar()->value() + 3);
    QVERIFY(!noc->txtcoc->isVisible());

    // A click on a heading leaves the box on the current cell.
    pulsa(*noc->gridnoc, 1, 3);
    // Clicking heading row 0 leaves the box on the cell clicked before, (1,3).
    pulsa(*noc->gridnoc, 0, 4);
    QCOMPARE(noc->txtnoc->geometry(), noc->gridnoc->cell_rect_in(*marco, 1, 3));
  }

  // Emptying orbital 2's occupation sets it to 0 and zeroes its whole coefficient vector, so the
  // 0.7 is lost. It also drops row 2 from the coefficient grid and marks the case modified. Typing
  // 1 brings the row back with zeros, not the old value.
  void emptiedOccupationDropsItsRow() {
    funciones(3);
    nucleos({"6"});
    marco->btautonoc_Click();
    mdkalp.caso.coef_alfa[1][2] = "0.7";
    marco->muestra_noc(0);
    mdkalp.modificado = false;
    pulsa(*noc->gridnoc, 1, 2);
    QTest::keyClick(noc->txtnoc, Qt::Key_Backspace);
    QCOMPARE(noc->gridnoc->text(1, 2), QString());
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("101"));
    QCOMPARE(mdkalp.caso.coef_alfa[1], std::vector<QString>(4, "0"));
    QCOMPARE(filas_de_coeficientes(*noc->gridcoc), QString("1 3"));
    QVERIFY(mdkalp.modificado);
    QTest::keyClick(noc->txtnoc, Qt::Key_1);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("111"));
    QCOMPARE(filas_de_coeficientes(*noc->gridcoc), QString("1 2 3"));
    QCOMPARE(fila_de_rejilla(*noc->gridcoc, 2), QString("0 0 0"));
  }

  void occupationKeys_data() {
    QTest::addColumn<QString>("teclas");
    QTest::addColumn<QString>("texto");
    // Only 0 and 1 are accepted; "2a." leaves the cleared box empty.
    QTest::newRow("digits 0 and 1") << "1"
                                    << "1";
    QTest::newRow("other digits and letters") << "2a."
                                              << "";
  }
  void occupationKeys() {
    funciones(2);
    pulsa(*noc->gridnoc, 1, 1);
    QTest::keyClick(noc->txtnoc, Qt::Key_Backspace);
    QFETCH(QString, teclas);
    QTest::keyClicks(noc->txtnoc, teclas);
    QFETCH(QString, texto);
    QCOMPARE(noc->txtnoc->text(), texto);
    QCOMPARE(noc->gridnoc->text(1, 1), texto);
  }

  // Undo (Ctrl+Z) undoes as in any box; Esc puts nothing into it.
  void controlCodesPutNothing() {
    // After Backspace, Ctrl+Z restores "0" and Esc adds nothing. With no charges, nothing is
    // occupied, so the arrays stay "00".
    funciones(2);
    pulsa(*noc->gridnoc, 1, 1);
    QTest::keyClick(noc->txtnoc, Qt::Key_Backspace);
    QTest::keyClick(noc->txtnoc, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(noc->txtnoc, Qt::Key_Escape);
    QCOMPARE(noc->txtnoc->text(), QString("0"));
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("00"));
  }

  // The coefficient box takes at most 10 characters. An emptied cell shows blank but stores "0",
  // and stays aligned left and top.
  void coefficientCells() {
    funciones(3);
    nucleos({"4"});
    marco->btautonoc_Click();
    pulsa(*noc->gridcoc, 2, 1);
    QTest::keyClicks(noc->txtcoc, "12345678901");
    QCOMPARE(noc->txtcoc->text(), QString("1234567890"));
    QCOMPARE(mdkalp.caso.coef_alfa[1][1], QString("1234567890"));
    noc->txtcoc->selectAll();
    QTest::keyClick(noc->txtcoc, Qt::Key_Backspace);
    QCOMPARE(noc->gridcoc->text(2, 1), QString());
    QCOMPARE(mdkalp.caso.coef_alfa[1][1], QString("0"));
    QCOMPARE(noc->gridcoc->alignment(2, 1), Qt::AlignLeft | Qt::AlignTop);
  }

  // With no nuclei nothing is occupied, so the coefficient grid has only its heading row. Neither
  // a click on it nor a direct gridcoc_Click may open the box.
  void headerOnlyGridOpensNoBox() {
    funciones(2);
    nucleos({});
    marco->btautonoc_Click();
    QCOMPARE(noc->gridcoc->rowCount(), 1);
    pulsa(*noc->gridcoc, 0, 1);
    marco->gridcoc_Click();
    QVERIFY(!noc->txtcoc->isVisible());
  }

  // Orbital i gets 1 at index i+1, its own function, while index 0 keeps the occupation. The null
  // matrix zeroes the coefficients but keeps the occupation "1".
  void unitMatrixStartsEachOrbitalOnItsFunction() {
    funciones(3);
    ocupa(0, "101");
    noc->btmunidad->click();
    QCOMPARE(mdkalp.caso.coef_alfa[0], (std::vector<QString>{"1", "1", "0", "0"}));
    QCOMPARE(mdkalp.caso.coef_alfa[2], (std::vector<QString>{"1", "0", "0", "1"}));
    QCOMPARE(fila_de_rejilla(*noc->gridcoc, 2), QString("0 0 1"));
    noc->btmnula->click();
    QCOMPARE(mdkalp.caso.coef_alfa[2], (std::vector<QString>{"1", "0", "0", "0"}));
    QVERIFY(mdkalp.modificado);
  }

  // Shrinking to 2 cuts every vector to 3 entries, and "0.50" reads back as "0.5" while "1-2"
  // stays as typed. Growing appends "0" and keeps the occupations. Columns are 275 twips wide in
  // the occupation grid and 550 in the coefficient grid.
  void resizeKeepsTheCoefficients() {
    funciones(3);
    ocupa(0, "110");
    mdkalp.caso.coef_alfa[0][1] = "0.50";
    mdkalp.caso.coef_alfa[1][2] = "1-2";
    mdkalp.caso.coef_alfa[1][3] = "7";
    funciones(2);
    QCOMPARE(mdkalp.caso.num_fb, 2);
    QCOMPARE(mdkalp.caso.coef_alfa[0], (std::vector<QString>{"1", "0.5", "0"}));
    QCOMPARE(mdkalp.caso.coef_alfa[1], (std::vector<QString>{"1", "0", "1-2"}));
    funciones(3);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("110"));
    QCOMPARE(mdkalp.caso.coef_alfa[0], (std::vector<QString>{"1", "0.5", "0", "0"}));
    QCOMPARE(mdkalp.caso.coef_alfa[1], (std::vector<QString>{"1", "0", "1-2", "0"}));
    QCOMPARE(fila_de_rejilla(*noc->gridcoc, 1), QString("0.5 0 0"));
    QCOMPARE(noc->gridnoc->columnCount(), 4);
    QCOMPARE(noc->gridnoc->text(0, 3), QString("3"));
    QCOMPARE(noc->gridnoc->columnWidth(1), platform_qt::to_pixels(275));
    QCOMPARE(noc->gridcoc->columnWidth(1), platform_qt::to_pixels(550));
  }

  // The grids of the other spin come from the arrays, not from the screen.
  void otherSpinIsRedrawnFromTheArrays() {
    funciones(2);
    ocupa(0, "11");
    mdkalp.caso.noc_beta = {1, 0};
    mdkalp.caso.coef_beta = {{"1", "0.3", "0.4"}, {"0", "0", "0"}};
    // Clicking the beta button sets espin_actual to 1 and colours that button blue while alpha
    // turns black. Going back to alpha lists both orbitals set by ocupa.
    noc->optnoc[1]->click();
    QCOMPARE(mdkalp.espin_actual, 1);
    QCOMPARE(fila_de_rejilla(*noc->gridnoc, 1), QString("1 0"));
    QCOMPARE(fila_de_rejilla(*noc->gridcoc, 1), QString("0.3 0.4"));
    QCOMPARE(platform_qt::text_colour(*noc->optnoc[1]), QColor(0, 0, 192));
    QCOMPARE(platform_qt::text_colour(*noc->optnoc[0]), QColor(0, 0, 0));
    noc->optnoc[0]->click();
    QCOMPARE(filas_de_coeficientes(*noc->gridcoc), QString("1 2"));
  }

  // Every arrow of the count replaces the occupations by the automatic ones.
  void countArrowsResizeAndRunAuto() {
    // Charge 3 with 2 functions fills alpha "11", and the manual edit leaves "10". Stepping down
    // to 1 reruns Auto, and at the bound the style-64 minimum message shows, yet Auto still gives
    // "1" for both spins and hides the box.
    nucleos({"3"});
    en_funciones().sbfb->step_up();
    QCOMPARE(mdkalp.caso.num_fb, 2);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("11"));
    pulsa(*noc->gridnoc, 1, 2);
    QTest::keyClick(noc->txtnoc, Qt::Key_Backspace);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("10"));
    en_funciones().sbfb->step_down();
    banco.services().message_box.expect(64, "Nº mínimo de funciones de base = 1", 1);
    en_funciones().sbfb->step_down();  // at the bound: the count stays, Auto still runs
    QCOMPARE(mdkalp.caso.num_fb, 1);
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("1"));
    QCOMPARE(ocupaciones(mdkalp.caso.noc_beta), QString("1"));
    QVERIFY(!noc->txtnoc->isVisible());
  }
};

QTEST_MAIN(Ocupaciones)
#include "marco_ocupaciones_test.moc"
