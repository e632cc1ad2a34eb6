/*
 * Tests the general-data frame of the basis-function page: the kind of function, the two cut-off
 * boxes and the R0/D defaults they write into the rows, the polygonal step arrows with their
 * bounds and messages, and the seven-character polygonal ends. Each test gets a new case from
 * init, which points the page, its controls and the data frame into that case's main window.
 * cleanup reads the case's problems first, drops the controls before the case that owns the page,
 * and only then fails the test if problems were recorded.
 */
#include "generator/editor/pages/funciones/datos_generales_fb.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/step_arrows.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

class DatosGenerales : public QObject {
  Q_OBJECT

 private:
  // The case each test works on; init makes it anew, so no test sees another test's rows or ticked
  // boxes.
  std::unique_ptr<generator_test::NuevoCaso> caso;
  PaginaFunciones* funciones = nullptr;
  // Held in an optional because it can only be built once init has the page, and it must be
  // dropped before caso.
  std::optional<generator_test::ControlesFunciones> controles_fb;
  const generator_test::ControlesDatosFb* datos = nullptr;

  // Only adds rows, with the count's up arrow, so an n at or below the current count does nothing;
  // a new case starts with one row.
  void filas(int n) {
    while (funciones->num_filas() < n) controles_fb->sbfb->step_up();
  }
  // R0 and D of every row, "R0/D" each.
  QStringList recortes() const {
    // Rows are numbered from 1 to the table's count; an empty D shows as nothing after the slash,
    // as in "3/".
    QStringList vistos;
    for (int j = 1; j <= controles_fb->filas->filas(); ++j)
      vistos << controles_fb->filas->fila(j).textra1->text() + "/" + controles_fb->filas->fila(j).textda1->text();
    return vistos;
  }

 private slots:
  void init() {
    caso = std::make_unique<generator_test::NuevoCaso>();
    funciones = &generator_test::funciones_de(*caso->portada);
    controles_fb.emplace(*funciones);
    datos = &controles_fb->datos;
  }
  void cleanup() {
    const QString problemas = caso->problems();
    controles_fb.reset();
    caso.reset();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // A new data set is of the exponential kind with no cut-off, the polygonal end and its arrows
  // off, the chain button off, R0 off, and the polygonal fields at 1, 100, 0 and 10.
  void aNewDataSetHasExponentialsWithoutCutOff() {
    QVERIFY(datos->marco->exponenciales());
    QCOMPARE(datos->marco->tipo_recorte(), std::int16_t(0));
    QCOMPARE(platform_qt::text_colour(*datos->opttipofb[0]), QColor(0, 0, 192));
    QCOMPARE(platform_qt::text_colour(*datos->lbfg), QColor(0, 0, 0));
    QVERIFY(!datos->Textfin->isEnabled() && !datos->Upnpoli->isEnabled());
    QVERIFY(!controles_fb->tabla.btchain->isEnabled());
    QVERIFY(!controles_fb->filas->fila(1).textra1->isEnabled());
    QCOMPARE(QStringList({datos->Textnpoli->text(), datos->textincrement->text(), datos->Textini->text(),
                          datos->Textfin->text()}),
             QStringList({"1", "100", "0", "10"}));
  }

  // With three rows, ticking box 0 writes 6.0/0.1 into each row; kind 1 turns R0 into 10 and locks
  // it while D stays editable, and typing 12 as the polygonal end carries 12 into every R0.
  void aTickedBoxGivesEveryRowTheDefaultsOfTheKind() {
    filas(3);
    datos->chkrc[0]->setChecked(true);
    QCOMPARE(recortes(), QStringList({"6.0/0.1", "6.0/0.1", "6.0/0.1"}));
    QVERIFY(controles_fb->filas->fila(3).textra1->isEnabled() && controles_fb->tabla.btchain->isEnabled());
    QCOMPARE(platform_qt::text_colour(*datos->Lbrc), QColor(0, 0, 192));
    datos->opttipofb[1]->setChecked(true);
    QCOMPARE(recortes(), QStringList({"10/0.1", "10/0.1", "10/0.1"}));
    QVERIFY(!controles_fb->filas->fila(2).textra1->isEnabled() && controles_fb->filas->fila(2).textda1->isEnabled());
    // Selecting first makes the typed "12" replace the "10" instead of being appended to it.
    datos->Textfin->selectAll();
    QTest::keyClicks(datos->Textfin, "12");
    QCOMPARE(recortes(), QStringList({"12/0.1", "12/0.1", "12/0.1"}));
    datos->chkrc[0]->setChecked(false);
    // Unticking the box clears every row to 0/0 and turns D off.
    QCOMPARE(recortes(), QStringList({"0/0", "0/0", "0/0"}));
    QVERIFY(!controles_fb->filas->fila(1).textda1->isEnabled());
  }

  void tickingTheOtherBoxUnticksTheFirstAndSetsTheDefaultsOnce() {
    datos->chkrc[0]->setChecked(true);
    controles_fb->filas->fila(1).textda1->setText("0.5");
    std::vector<QString> escritos;
    // Connected only after the setup writes, so the list holds only what ticking box 1 writes; a
    // second write would show as a second entry.
    connect(controles_fb->filas->fila(1).textda1, &QLineEdit::textChanged, this,
            [&escritos](const QString& texto) { escritos.push_back(texto); });
    datos->chkrc[1]->setChecked(true);
    QVERIFY(!datos->chkrc[0]->isChecked());
    QCOMPARE(datos->marco->tipo_recorte(), std::int16_t(2));
    QCOMPARE(recortes(), QStringList({"6.0/0.1"}));
    QCOMPARE(escritos, std::vector<QString>({"0.1"}));
    QCOMPARE(platform_qt::text_colour(*datos->chkrc[1]), QColor(0, 0, 192));
    QCOMPARE(platform_qt::text_colour(*datos->chkrc[0]), QColor(0, 0, 0));
  }

  // Tab focus moving among the boxes, in the order 1, 0, 1, must neither tick them nor reset the
  // typed R0 of 8.
  void movingTheFocusBetweenTheBoxesChangesNothing() {
    datos->chkrc[0]->setChecked(true);
    controles_fb->filas->fila(1).textra1->setText("8");
    for (QCheckBox* caja : {datos->chkrc[1], datos->chkrc[0], datos->chkrc[1]}) {
      QFocusEvent foco(QEvent::FocusIn, Qt::TabFocusReason);
      QApplication::sendEvent(caja, &foco);
    }
    QVERIFY(datos->chkrc[0]->isChecked() && !datos->chkrc[1]->isChecked());
    QCOMPARE(recortes(), QStringList({"8/0.1"}));
  }

  // Only a ticked box, a change of box or a change of kind give way to the
  // defaults; "Definir" sets its kind up again, and the nuclei count steps.
  void aTypedR0SurvivesDefinirAndANucleiStep() {
    filas(2);
    datos->chkrc[0]->setChecked(true);
    controles_fb->filas->fila(2).textra1->setText("8");
    // Calls the kind handler for kind 0 directly, as "Definir" does: it sets the current kind up
    // again, which is no change of kind, so row 2 keeps its 8.
    datos->marco->opttipofb_Click(0);
    generator_test::controles_nucleos(generator_test::nucleos_de(*caso->portada)).sbnnuc->step_up();
    QCOMPARE(recortes(), QStringList({"6.0/0.1", "8/0.1"}));
    // Going to kind 1 and back is a change of kind, so both rows take the 6.0/0.1 defaults again.
    datos->opttipofb[1]->setChecked(true);
    datos->opttipofb[0]->setChecked(true);
    QCOMPARE(recortes(), QStringList({"6.0/0.1", "6.0/0.1"}));
  }

  // Without a ticked box, kind 1 leaves row 1's typed R0 and its empty D as they were, but still
  // turns on the polygonal end and its arrows.
  void choosingAKindWithoutABoxChangesNoRow() {
    controles_fb->filas->fila(1).textra1->setText("3");
    datos->opttipofb[1]->setChecked(true);
    QCOMPARE(recortes(), QStringList({"3/"}));
    QVERIFY(datos->Textfin->isEnabled() && datos->Upnpoli->isEnabled());
  }

  // Each row gives the field that steps (subdivisions or polygonal count), its value before, the
  // direction, its value after and the message expected; an empty message means none. The count
  // runs from 1 to 3 in steps of 1, and the subdivisions from 10 to 1000 in steps of 10, so 100
  // down gives 90.
  void polygonalArrowsStopAtTheirBounds_data() {
    QTest::addColumn<bool>("subdivisiones");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<bool>("sube");
    QTest::addColumn<QString>("despues");
    QTest::addColumn<QString>("mensaje");
    QTest::newRow("count up at 3") << false << "3" << true << "3"
                                   << "Nº máximo de poligonales = 3 (1 radial y dos angulares)";
    QTest::newRow("count down at 1") << false << "1" << false << "1"
                                     << "Nº mínimo de poligonales = 1";
    QTest::newRow("count up from 1") << false << "1" << true << "2"
                                     << "";
    QTest::newRow("subdivisions up at 1000") << true << "1000" << true << "1000"
                                             << "Nº máximo de subdivisiones = 1000";
    QTest::newRow("subdivisions down at 10") << true << "10" << false << "10"
                                             << "Nº mínimo de subdivisiones = 10";
    QTest::newRow("subdivisions down from 100") << true << "100" << false << "90"
                                                << "";
  }
  void polygonalArrowsStopAtTheirBounds() {
    QFETCH(bool, subdivisiones);
    QFETCH(QString, antes);
    QFETCH(bool, sube);
    QFETCH(QString, despues);
    QFETCH(QString, mensaje);
    // A new set is of the exponential kind, under which the count's arrows are off, so kind 1 is
    // chosen first.
    datos->opttipofb[1]->setChecked(true);
    QLineEdit* caja = subdivisiones ? datos->textincrement : datos->Textnpoli;
    platform_qt::StepArrows* flechas = subdivisiones ? datos->upincrement : datos->Upnpoli;
    caja->setText(antes);
    // Cleared so that the check below proves the step itself marked the set modified, even when it
    // stopped at a bound.
    mdkalp.modificado = false;
    // The case's message box service is told to expect this one message, so an unexpected or
    // missing box shows in the case's problems.
    if (!mensaje.isEmpty()) caso->servicios.message_box.expect(64, mensaje, 1);
    sube ? flechas->step_up() : flechas->step_down();
    QCOMPARE(caja->text(), despues);
    QVERIFY(mdkalp.modificado);
  }

  // From the default of 100, nine steps down of 10 each end on the lower bound of 10 exactly; no
  // message is expected, so none may be shown.
  void nineDownClicksFrom100ReachTenWithoutAMessage() {
    for (int clic = 0; clic < 9; ++clic) datos->upincrement->step_down();
    QCOMPARE(datos->textincrement->text(), QString("10"));
  }

  // Textini keeps at most seven characters and drops what the filter refuses: from "-1.5x.25678"
  // the x and the second point go, and "-1.5" plus "256" fill the seven, so "78" is dropped.
  void polygonalEndsTakeSevenCharactersAndMarkTheSetModified() {
    datos->opttipofb[1]->setChecked(true);
    datos->Textini->selectAll();
    QTest::keyClicks(datos->Textini, "-1.5x.25678");
    QCOMPARE(datos->Textini->text(), QString("-1.5256"));
    QVERIFY(mdkalp.modificado);
  }
};

QTEST_MAIN(DatosGenerales)
#include "datos_generales_fb_test.moc"
