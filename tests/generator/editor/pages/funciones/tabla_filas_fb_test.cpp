/*
 * Qt Test case for the table of basis-function rows on the functions page. Each test gets a fresh
 * case in init and presses the count box's step arrows. It then checks that the page, the shared
 * mdkalp state, the table widget, the data set and its stored count all move together. It also
 * checks the vertical scroll frame's size and offset in twips, how a new row copies the row before
 * it, the chain and centring toggles, and the angular-code lookup. cleanup fails the test if the
 * case reported any problem while the test ran.
 */
#include "generator/editor/pages/funciones/tabla_filas_fb.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "generator/editor/pages/funciones/codigo_angular.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/platform_qt/twips.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

class FilasFb : public QObject {
  Q_OBJECT

 private:
  // caso owns the whole case. funciones and filas only point into widgets that live under it.
  // controles_fb is optional so it can be built once per test and dropped before caso.
  std::unique_ptr<generator_test::NuevoCaso> caso;
  PaginaFunciones* funciones = nullptr;
  std::optional<generator_test::ControlesFunciones> controles_fb;
  TablaFilasFb* filas = nullptr;

  // Goes one press at a time, so every step takes the same path as a user click. At 1 or 100 a
  // press leaves the count unchanged, so n must lie within 1..100 or the loop never ends.
  void hasta(int n) {
    while (funciones->num_filas() < n) controles_fb->sbfb->step_up();
    while (funciones->num_filas() > n) controles_fb->sbfb->step_down();
  }
  // The count as the box, the window's rows, the data set and its size tell it.
  QList<int> cuentas() const {
    return {funciones->num_filas(), mdkalp.num_filas_fb, filas->filas(), int(mdkalp.caso.fbase.size()),
            mdkalp.caso.num_fb};
  }

 private slots:
  // The order matters: the page comes from the case's main window, the controls from the page, and
  // the row table from the controls.
  void init() {
    caso = std::make_unique<generator_test::NuevoCaso>();
    funciones = &generator_test::funciones_de(*caso->portada);
    controles_fb.emplace(*funciones);
    filas = controles_fb->filas;
  }
  // Problems are read while the case still exists. The controls are reset before caso because they
  // point into its widgets.
  void cleanup() {
    const QString problemas = caso->problems();
    controles_fb.reset();
    caso.reset();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // The frame stays 4630 twips tall up to ten rows and grows 463 per extra row, so 12 rows give
  // 4630 + 2·463 = 5556. Row n sits at 463·(n−1) twips, and one pixel of slack covers rounding
  // from twips to pixels.
  void theCountsAgreeAfterEveryPressAndTheBarShowsPastTenRows() {
    QCOMPARE(cuentas(), QList<int>({1, 1, 1, 1, 1}));
    for (int n = 2; n <= 12; ++n) {
      controles_fb->sbfb->step_up();
      QCOMPARE(cuentas(), QList<int>({n, n, n, n, n}));
      QCOMPARE(controles_fb->tabla.VScroll1->isHidden(), n <= 10);
      QCOMPARE(filas->alto_frmscroll1_twips(), 4630 + 463 * std::max(0, n - 10));
      QCOMPARE(filas->fila(n).lbnumfb1->text(), QString::number(n));
      QVERIFY(std::abs(filas->fila(n).textxa1->y() - platform_qt::to_pixels(463 * (n - 1))) <= 1);
    }
    // The bar's maximum is the number of rows past ten (12 − 10 = 2), and each step moves the
    // frame up one row: 2 · 463 = 926.
    QCOMPARE(controles_fb->tabla.VScroll1->maximum(), 2);
    controles_fb->tabla.VScroll1->setValue(2);
    QCOMPARE(filas->top_frmscroll1_twips(), -926);
    // Stepping back to one row must hide the bar and reset both the offset and the height.
    for (int n = 11; n >= 1; --n) {
      controles_fb->sbfb->step_down();
      QCOMPARE(cuentas(), QList<int>({n, n, n, n, n}));
    }
    QVERIFY(controles_fb->tabla.VScroll1->isHidden());
    QCOMPARE(filas->top_frmscroll1_twips(), 0);
    QCOMPARE(filas->alto_frmscroll1_twips(), 4630);
    QVERIFY(mdkalp.modificado);
  }

  // At 100 rows the maximum is 90, and 90 · 463 = 41670 twips of upward offset.
  void aHundredRowsScrollToTheLastAndStopThere() {
    hasta(100);
    mdkalp.caso.fbase[99].centro = 4;
    QCOMPARE(controles_fb->tabla.VScroll1->maximum(), 90);
    controles_fb->tabla.VScroll1->setValue(90);
    QCOMPARE(filas->top_frmscroll1_twips(), -41670);
    // The scripted message box is told beforehand to expect this style-64 message and answer 1. A
    // press at the bound must not touch row 100, which is checked through its centre value 4.
    caso->servicios.message_box.expect(64, "Nº máximo de funciones de base =100", 1);
    controles_fb->sbfb->step_up();
    QCOMPARE(cuentas(), QList<int>({100, 100, 100, 100, 100}));
    QCOMPARE(mdkalp.caso.fbase[99].centro, 4);
    hasta(1);
    caso->servicios.message_box.expect(64, "Nº mínimo de funciones de base = 1", 1);
    controles_fb->sbfb->step_down();
    QCOMPARE(cuentas(), QList<int>({1, 1, 1, 1, 1}));
  }

  // A new row is the row before it: labels, texts, n, a, b and centre.
  void anAddedRowMatchesTheRowBeforeIt() {
    // A press copies the last row's labels, x text, fexp entry and centre into the new row; only
    // the number label takes the new index.
    FilaFb& primera = filas->fila(1);
    primera.lbradiala1->setText("R*exp(-R)");
    primera.lbanga1->setText("Px");
    mdkalp.fexp[0] = {"1", "1", "0"};
    controles_fb->sbfb->step_up();
    FilaFb& segunda = filas->fila(2);
    QCOMPARE(segunda.lbradiala1->text(), QString("R*exp(-R)"));
    QCOMPARE(segunda.lbanga1->text(), QString("Px"));
    QCOMPARE(segunda.lbnumfb1->text(), QString("2"));
    segunda.lbradiala1->setText("(R^2)*exp(-1.5*R)");
    segunda.lbanga1->setText("Dxy");
    segunda.textxa1->setText("1.25");
    mdkalp.fexp[1] = {"2", "1.5", "0"};
    mdkalp.caso.fbase[1].centro = 3;
    controles_fb->sbfb->step_up();
    FilaFb& tercera = filas->fila(3);
    QCOMPARE(tercera.lbradiala1->text(), QString("(R^2)*exp(-1.5*R)"));
    QCOMPARE(tercera.lbanga1->text(), QString("Dxy"));
    QCOMPARE(tercera.textxa1->text(), QString("1.25"));
    QCOMPARE(tercera.lbnumfb1->text(), QString("3"));
    QCOMPARE(mdkalp.fexp[2], (std::array<QString, 3>{"2", "1.5", "0"}));
    QCOMPARE(mdkalp.caso.fbase[2].centro, 3);
    // The enabled state of the r box also follows the previous row.
    QCOMPARE(tercera.textra1->isEnabled(), segunda.textra1->isEnabled());
  }

  // Clearing a box writes "0" back into it. A text as long as "1.234" gets itself as a tooltip,
  // while "1.23" gets none.
  void emptiedBoxesBecomeZeroAndLongOnesTheirTooltip() {
    QLineEdit* x = filas->fila(1).textxa1;
    x->setText("");
    QCOMPARE(x->text(), QString("0"));
    x->setText("1.234");
    QCOMPARE(x->toolTip(), QString("1.234"));
    x->setText("1.23");
    QCOMPARE(x->toolTip(), QString());
  }

  // Runs the chain test once on the r column and once on the d column.
  void theChainCopiesACutOffTextToTheColumnOnce_data() {
    QTest::addColumn<bool>("d");
    QTest::newRow("R0") << false;
    QTest::newRow("D") << true;
  }
  // With chain on, writing row 2 fills rows 1 to 4. Each spy must see exactly one textChanged, so
  // no box is written twice by the copy. Row 3's x box stays "0", which shows the chain touches
  // only its own column.
  void theChainCopiesACutOffTextToTheColumnOnce() {
    QFETCH(bool, d);
    hasta(4);
    auto columna = [&](int i) { return d ? filas->fila(i).textda1 : filas->fila(i).textra1; };
    controles_fb->tabla.btchain->setChecked(true);
    std::vector<std::unique_ptr<QSignalSpy>> escrituras;
    for (int i = 1; i <= 4; ++i)
      escrituras.push_back(std::make_unique<QSignalSpy>(columna(i), &QLineEdit::textChanged));
    columna(2)->setText("7.5");
    for (int i = 1; i <= 4; ++i) {
      QCOMPARE(columna(i)->text(), QString("7.5"));
      QCOMPARE(escrituras[i - 1]->count(), 1);
    }
    QCOMPARE(filas->fila(3).textxa1->text(), QString("0"));
    controles_fb->tabla.btchain->setChecked(false);
    columna(1)->setText("2");
    QCOMPARE(columna(3)->text(), QString("7.5"));
  }

  // Row 1 is centred on nucleus 2 and so takes (1.5, −2, 0.25). Row 2 keeps the "4" typed into its
  // x box. While centring is on, the coordinate boxes and their labels are disabled. Turning it
  // off enables them again and keeps the copied values.
  void centringLocksTheBoxesOnTheirNucleus() {
    caso->nucleos_en({{"0", "0", "0"}, {"1.5", "-2", "0.25"}});
    hasta(2);
    mdkalp.caso.fbase[0].centro = 2;
    filas->fila(2).textxa1->setText("4");
    controles_fb->tabla.btcentrafb->setChecked(true);
    auto textos = [](const FilaFb& fila) {
      return QStringList{fila.textxa1->text(), fila.textya1->text(), fila.textza1->text()};
    };
    QCOMPARE(textos(filas->fila(1)), QStringList({"1.5", "-2", "0.25"}));
    QCOMPARE(textos(filas->fila(2)), QStringList({"4", "0", "0"}));
    for (int i = 1; i <= 2; ++i) QVERIFY(!filas->fila(i).textxa1->isEnabled() && !filas->fila(i).lbza1->isEnabled());
    controles_fb->tabla.btcentrafb->setChecked(false);
    QCOMPARE(textos(filas->fila(1)), QStringList({"1.5", "-2", "0.25"}));
    QVERIFY(filas->fila(1).textxa1->isEnabled() && filas->fila(2).lbza1->isEnabled());
  }

  // The new-file prompt (style 35) is answered no. The data set must then be one default row:
  // "exp(-R)", angular "S", and fexp {"0","1","0"}.
  void aNewDataSetLeavesOneRow() {
    hasta(12);
    filas->fila(1).lbradiala1->setText("R*exp(-R)");
    caso->servicios.message_box.expect(35, "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?",
                                       platform_qt::respuesta::no);
    caso->portada->nuevoarchivo_Click();
    QCOMPARE(cuentas(), QList<int>({1, 1, 1, 1, 1}));
    QCOMPARE(filas->fila(1).lbradiala1->text(), QString("exp(-R)"));
    QCOMPARE(filas->fila(1).lbanga1->text(), QString("S"));
    QVERIFY(controles_fb->tabla.VScroll1->isHidden());
    QCOMPARE(mdkalp.fexp[0], (std::array<QString, 3>{"0", "1", "0"}));
  }

  // Every entry of partes_angulares maps back to its own index. Matching is case-sensitive, so
  // "dxy" is 0, and the empty string is also 0.
  void codigoAngularTable() {
    for (std::size_t codigo = 0; codigo < partes_angulares.size(); ++codigo)
      QCOMPARE(codigo_angular(partes_angulares[codigo]), std::int16_t(codigo));
    QCOMPARE(codigo_angular("Dxy"), std::int16_t(5));
    QCOMPARE(codigo_angular("dxy"), std::int16_t(0));
    QCOMPARE(codigo_angular("F(5z³-3r²z)"), std::int16_t(15));
    QCOMPARE(codigo_angular(""), std::int16_t(0));
  }
};

QTEST_MAIN(FilasFb)
#include "tabla_filas_fb_test.moc"
