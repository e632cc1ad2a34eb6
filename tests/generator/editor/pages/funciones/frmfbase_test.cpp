/*
 * Tests the basis-function editor window. It covers how the n, a and b fields and the keypad build
 * the display, the presets and kinds, and the trip from a row's "Definir" through "Aceptar",
 * "Proxima" and the chain back to the table. It also covers centre options that follow the nuclei,
 * the key filters, paste and the context menu, the limit on n under "GSS", and the signals of a
 * window used on its own. init makes a new case and takes the function page and the editor from
 * its main window, and most tests open the editor on a row through that row's "Definir" button,
 * btrada1. cleanup reads the case's problems, drops the control views before the case that owns
 * the windows, and then fails the test if problems were recorded.
 */
#include "generator/editor/pages/funciones/frmfbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles;

class Fbase : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<generator_test::NuevoCaso> caso;
  PaginaFunciones* funciones = nullptr;
  std::optional<generator_test::ControlesFunciones> controles_fb;
  // The editor owned by the case's main window; the lone-window test builds a separate one of its
  // own.
  frmfbase* ventana = nullptr;
  std::optional<generator_test::ControlesFbase> en_ventana;

  // Only adds rows, with the count's up arrow; a new case starts with one row.
  void filas(int n) {
    while (funciones->num_filas() < n) controles_fb->sbfb->step_up();
  }
  // Rows are numbered from 1.
  FilaFb& fila(int i) { return controles_fb->filas->fila(i); }
  // Chooses kind 1 on the data frame, which turns on the keypad and turns off the n, a and b
  // fields.
  void definidas_por_el_usuario() { controles_fb->datos.opttipofb[1]->setChecked(true); }
  // Clicks keypad keys by index, in the order given.
  void teclea(const QList<int>& teclas) {
    for (int tecla : teclas) en_ventana->bt[tecla]->click();
  }

 private slots:
  void init() {
    caso = std::make_unique<generator_test::NuevoCaso>();
    funciones = &generator_test::funciones_de(*caso->portada);
    controles_fb.emplace(*funciones);
    ventana = &generator_test::editor_de_funciones(*caso->portada);
    en_ventana.emplace(*ventana);
  }
  void cleanup() {
    const QString problemas = caso->problems();
    // The control views point into the case's windows, so they go before the case itself.
    en_ventana.reset();
    controles_fb.reset();
    caso.reset();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Each row gives n, a and b and the display expected. n = 0 drops the power, and an a or b of 0
  // or empty drops its term. With n non-zero and both a and b zero, no exponential is left, as in
  // "(R^2)". With all three zero, the b term stays as "exp(-0*R^2)", and empty fields show as
  // nothing, as in "exp(-*R^2)".
  void nabFieldsBuildTheDisplay_data() {
    QTest::addColumn<QStringList>("nab");
    QTest::addColumn<QString>("pantalla");
    QTest::newRow("n, a") << QStringList{"2", "1.5", "0"} << "(R^2)*exp(-1.5*R)";
    QTest::newRow("a") << QStringList{"0", "1", "0"} << "exp(-1*R)";
    QTest::newRow("n, b") << QStringList{"3", "", "2"} << "(R^3)*exp(-2*R^2)";
    QTest::newRow("n, a, b") << QStringList{"1", "2", "3"} << "(R^1)*exp(-2*R-3*R^2)";
    QTest::newRow("n") << QStringList{"2", "0", "0"} << "(R^2)";
    QTest::newRow("a, b") << QStringList{"0", "2", "3"} << "exp(-2*R-3*R^2)";
    QTest::newRow("b") << QStringList{"", "0", "4"} << "exp(-4*R^2)";
    QTest::newRow("all zero") << QStringList{"0", "0", "0"} << "exp(-0*R^2)";
    QTest::newRow("all empty") << QStringList{"", "", ""} << "exp(-*R^2)";
  }
  void nabFieldsBuildTheDisplay() {
    QFETCH(QStringList, nab);
    QFETCH(QString, pantalla);
    fila(1).btrada1->click();
    // Setting the text is enough to rebuild the display; no key and no "Aceptar" are needed.
    for (int i = 0; i < 3; ++i) en_ventana->txtfbexp[i]->setText(nab[i]);
    QCOMPARE(en_ventana->textpantalla->text(), pantalla);
  }

  void keypadKeysAppendTheirText_data() {
    QTest::addColumn<QList<int>>("teclas");
    QTest::addColumn<QString>("pantalla");
    QTest::newRow("R*exp(-R)") << QList<int>{33, 13, 28, 12, 33, 31} << "R*exp(-R)";
    QTest::newRow("digits and point") << QList<int>{1, 10, 5, 13, 33} << "1.5*R";
    // Each function key appends its name with an opening bracket.
    QTest::newRow("functions") << QList<int>{15, 16, 17, 18, 19, 20, 24, 25, 26}
                               << "sin(cos(tan(asin(acos(atan(sqrt(log(ln(";
    QTest::newRow("powers") << QList<int>{33, 21, 11, 33, 22, 3, 14, 23, 27} << "R^2+R^3/1/10^";
    QTest::newRow("plus-minus appends nothing") << QList<int>{33, 29} << "R";
    // Key 32 empties the display, so only "(" (key 30) and "R" are left after it.
    QTest::newRow("AC empties") << QList<int>{33, 13, 32, 30, 33} << "(R";
  }
  void keypadKeysAppendTheirText() {
    QFETCH(QList<int>, teclas);
    QFETCH(QString, pantalla);
    definidas_por_el_usuario();
    fila(1).btrada1->click();
    // Empties whatever label row 1 loaded, so the display holds only the keys of this row.
    en_ventana->bt[32]->click();
    teclea(teclas);
    QCOMPARE(en_ventana->textpantalla->text(), pantalla);
    // After each key the cursor stays at the end of the display.
    QCOMPARE(en_ventana->textpantalla->cursorPosition(), pantalla.size());
  }

  // The display holds at most 100 characters: at 97, key 15 would add "sin(" and reach 101, so it
  // adds nothing; "^2" and "R" then fill it to exactly 100.
  void aKeyThatDoesNotFitAppendsNothing() {
    definidas_por_el_usuario();
    fila(1).btrada1->click();
    en_ventana->textpantalla->setText(QString(97, 'R'));
    teclea({15});
    QCOMPARE(en_ventana->textpantalla->text().size(), 97);
    teclea({21, 33});
    QCOMPARE(en_ventana->textpantalla->text().size(), 100);
  }

  // There are three presets. Under the exponential kind, keypad key 0 is off and the b field is
  // on, and kind 1 reverses both. A preset applies only once the handler is called after the index
  // is set.
  void presetsAndKindsSetTheWindowUp() {
    QCOMPARE(en_ventana->cmbfbase->count(), 3);
    QCOMPARE(en_ventana->cmbfbase->itemText(2), QString("R^2*exp(-R)"));
    QVERIFY(!en_ventana->bt[0]->isEnabled() && en_ventana->txtfbexp[2]->isEnabled());
    definidas_por_el_usuario();
    QVERIFY(en_ventana->bt[0]->isEnabled() && !en_ventana->txtfbexp[0]->isEnabled());
    en_ventana->cmbfbase->setCurrentIndex(1);
    ventana->cmbfbase_Click();
    QCOMPARE(en_ventana->textpantalla->text(), QString("R*exp(-R)"));
  }

  // "Definir" fills the window from the row; "Aceptar" writes it back.
  void anExponentialRowComesBackAsEdited() {
    filas(2);
    // fexp is numbered from 0, so index 1 is row 2; setting it directly makes "Definir" load
    // "(R^1)*exp(-2*R)".
    mdkalp.fexp[1] = {"1", "2", "0"};
    fila(2).btrada1->click();
    QVERIFY(ventana->isVisible());
    QCOMPARE(ventana->fb_actual, std::int16_t(2));
    QCOMPARE(en_ventana->textpantalla->text(), QString("(R^1)*exp(-2*R)"));
    // Emptying all three fields gives the label "exp(-*R^2)", while each field goes back into fexp
    // as "0".
    en_ventana->txtfbexp[0]->setText("");
    en_ventana->txtfbexp[1]->setText("");
    en_ventana->txtfbexp[2]->setText("");
    en_ventana->optangular[5]->setChecked(true);
    en_ventana->btaceptar->click();
    QVERIFY(!ventana->isVisible());
    QCOMPARE(fila(2).lbradiala1->text(), QString("exp(-*R^2)"));
    QCOMPARE(fila(2).lbanga1->text(), QString("Dxy"));
    QCOMPARE(mdkalp.fexp[1], (std::array<QString, 3>{"0", "0", "0"}));
    // Row 1 was not edited and keeps the default exponential label.
    QCOMPARE(fila(1).lbradiala1->text(), QString("exp(-R)"));
  }

  // A label of 21 characters gets neither a tooltip nor left alignment; a label of 22 gets both,
  // the tooltip being the label itself.
  void longLabelsAreLeftAlignedWithTheirTooltip_data() {
    QTest::addColumn<int>("largo");
    QTest::addColumn<bool>("larga");
    QTest::newRow("21") << 21 << false;
    QTest::newRow("22") << 22 << true;
  }
  void longLabelsAreLeftAlignedWithTheirTooltip() {
    QFETCH(int, largo);
    QFETCH(bool, larga);
    definidas_por_el_usuario();
    fila(1).btrada1->click();
    // "exp(-R)" has 7 characters, so largo - 7 more R's make a text of exactly largo characters.
    const QString texto = "exp(-R)" + QString(largo - 7, 'R');
    en_ventana->textpantalla->setText(texto);
    ventana->btaceptar_Click();
    QCOMPARE(fila(1).lbradiala1->text(), texto);
    QCOMPARE(fila(1).lbradiala1->toolTip(), larga ? texto : QString());
    QCOMPARE(bool(fila(1).lbradiala1->alignment() & Qt::AlignLeft), larga);
  }

  // Key 32 empties the display, and "Aceptar" then writes nothing: the radial label stays, and the
  // angular label stays "S" although another angular option was chosen.
  void anEmptiedDisplayWritesNothing() {
    definidas_por_el_usuario();
    fila(1).lbradiala1->setText("R*exp(-R)");
    fila(1).btrada1->click();
    QCOMPARE(en_ventana->textpantalla->text(), QString("R*exp(-R)"));
    en_ventana->bt[32]->click();
    en_ventana->optangular[3]->setChecked(true);
    ventana->btaceptar_Click();
    QCOMPARE(fila(1).lbradiala1->text(), QString("R*exp(-R)"));
    QCOMPARE(fila(1).lbanga1->text(), QString("S"));
  }

  // Options follow the nuclei at every opening, also after the window was
  // loaded by a change of kind.
  void centreOptionsFollowTheNucleiAtEveryOpening() {
    generator_test::controles_nucleos(generator_test::nucleos_de(*caso->portada)).sbnnuc->step_down();
    // Choosing the kind loads the window before the nuclei are placed, so the check below proves
    // that opening the window refreshes the options again.
    definidas_por_el_usuario();
    caso->nucleos_en({{"0", "0", "0"}, {"1", "2", "3"}, {"0", "0", "-1"}});
    fila(1).btrada1->click();
    QStringList vistas;
    for (int k = 1; k <= 5; ++k)
      vistas << en_ventana->optcentro[k]->text() + (en_ventana->optcentro[k]->isEnabled() ? "" : " (off)");
    // Each option of a placed nucleus shows its number and is enabled; options 4 and 5 are off.
    QCOMPARE(vistas, QStringList({"1. Átomo 1", "2. Átomo 2", "3. Átomo 3", "Átomo 4 (off)", "Átomo 5 (off)"}));
    en_ventana->optcentro[2]->setChecked(true);
    ventana->btaceptar_Click();
    // fbase is numbered from 0, so entry 0 is row 1; the chosen centre is written there, and
    // nucleus 2's coordinates 1, 2 and 3 are copied into the row.
    QCOMPARE(mdkalp.caso.fbase[0].centro, std::int16_t(2));
    QCOMPARE(QStringList({fila(1).textxa1->text(), fila(1).textya1->text(), fila(1).textza1->text()}),
             QStringList({"1", "2", "3"}));
  }

  // A row opens on its nucleus only while the functions follow the nuclei.
  void aRowOpensOnItsCentre_data() {
    // btcentrafb, pressed down, makes the functions follow the nuclei; with it up, the reopened
    // window has no centre checked, neither 2 nor 1.
    QTest::addColumn<bool>("centradas");
    QTest::newRow("ribbon down") << true;
    QTest::newRow("ribbon up") << false;
  }
  void aRowOpensOnItsCentre() {
    QFETCH(bool, centradas);
    caso->nucleos_en({{"0", "0", "0"}, {"1", "2", "3"}});
    fila(1).btrada1->click();
    en_ventana->optcentro[2]->setChecked(true);
    ventana->btaceptar_Click();
    controles_fb->tabla.btcentrafb->setChecked(centradas);
    fila(1).btrada1->click();
    QCOMPARE(en_ventana->optcentro[2]->isChecked(), centradas);
    QVERIFY(!en_ventana->optcentro[1]->isChecked());
  }

  void withoutNucleiNoCentreCanBeChosen() {
    // After this step every centre option is off, so "Aceptar" leaves the typed x of 4 and a
    // centre of 0.
    generator_test::controles_nucleos(generator_test::nucleos_de(*caso->portada)).sbnnuc->step_down();
    fila(1).textxa1->setText("4");
    fila(1).btrada1->click();
    for (int k = 1; k <= 5; ++k) QVERIFY(!en_ventana->optcentro[k]->isEnabled());
    ventana->btaceptar_Click();
    QCOMPARE(fila(1).textxa1->text(), QString("4"));
    QCOMPARE(mdkalp.caso.fbase[0].centro, std::int16_t(0));
  }

  // Row 2 is the last of two, so "Proxima" writes Px into it and closes the window instead of
  // moving on.
  void nextOnTheLastRowCommitsAndCloses() {
    filas(2);
    fila(2).btrada1->click();
    en_ventana->optangular[1]->setChecked(true);
    en_ventana->btproxima->click();
    QVERIFY(!ventana->isVisible());
    QCOMPARE(fila(2).lbanga1->text(), QString("Px"));
  }

  // With the chain down, each of three "Proxima" clicks carries n = 2 and Pz one row further, and
  // the window stays open on row 4 until "Aceptar" writes that row too.
  void theChainCarriesOneRowsValuesDownTheTable() {
    filas(4);
    fila(1).btrada1->click();
    en_ventana->btchain->setChecked(true);
    en_ventana->txtfbexp[0]->setText("2");
    en_ventana->optangular[3]->setChecked(true);
    for (int vez = 0; vez < 3; ++vez) en_ventana->btproxima->click();
    QVERIFY(ventana->isVisible());
    QCOMPARE(ventana->fb_actual, std::int16_t(4));
    // a keeps its default of 1, hence "-1*R".
    QCOMPARE(en_ventana->textpantalla->text(), QString("(R^2)*exp(-1*R)"));
    en_ventana->btaceptar->click();
    for (int i = 1; i <= 4; ++i) {
      QCOMPARE(fila(i).lbradiala1->text(), QString("(R^2)*exp(-1*R)"));
      QCOMPARE(fila(i).lbanga1->text(), QString("Pz"));
      QCOMPARE(mdkalp.fexp[i - 1][0], QString("2"));
    }
    // The chain stays down after "Aceptar".
    QVERIFY(ventana->encadenar);
  }

  // Removing the row being edited closes the window without writing its angular choice: reopening
  // row 2 shows option 0, and "Cancel" leaves "S".
  void removingTheEditedRowClosesTheWindowUnwritten() {
    filas(3);
    fila(3).btrada1->click();
    en_ventana->optangular[2]->setChecked(true);
    controles_fb->sbfb->step_down();
    QVERIFY(!ventana->isVisible());
    QCOMPARE(controles_fb->filas->filas(), 2);
    fila(2).btrada1->click();
    QVERIFY(en_ventana->optangular[0]->isChecked());
    en_ventana->btCancel->click();
    QCOMPARE(fila(2).lbanga1->text(), QString("S"));
  }

  // Box 0 gives row 1 its 6.0 default when "Definir" opens it, and leaves the 8 typed into row 2.
  void aTypedR0SurvivesDefinir() {
    filas(2);
    controles_fb->datos.chkrc[0]->setChecked(true);
    fila(2).textra1->setText("8");
    fila(1).btrada1->click();
    QCOMPARE(fila(2).textra1->text(), QString("8"));
    QCOMPARE(fila(1).textra1->text(), QString("6.0"));
  }

  // Each of n, a and b takes at most nine characters, made of digits, one point and a minus sign;
  // the rows show a tenth digit dropped, and letters and a second point refused.
  void fieldKeysPassTheDecimalFilterOfNine_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<QString>("queda");
    QTest::newRow("negative n") << "-2.5"
                                << "-2.5";
    QTest::newRow("a tenth character") << "1234567890"
                                       << "123456789";
    QTest::newRow("letters and a second point") << "1.a5.2"
                                                << "1.52";
  }
  void fieldKeysPassTheDecimalFilterOfNine() {
    QFETCH(QString, tecleado);
    QFETCH(QString, queda);
    fila(1).btrada1->click();
    // Watches the page, which passes the window's modified marks on.
    QSignalSpy modificado(funciones, &PaginaFunciones::caso_modificado);
    for (QLineEdit* campo : en_ventana->txtfbexp) {
      campo->clear();
      QTest::keyClicks(campo, tecleado);
      QCOMPARE(campo->text(), queda);
    }
    // The page passes the window's marks on to the caption.
    QVERIFY(!modificado.isEmpty());
    // With all nine characters selected, a key is still refused and does not replace them: the
    // filter judges it against the full length of the text.
    en_ventana->txtfbexp[1]->setText("123456789");
    en_ventana->txtfbexp[1]->selectAll();
    QTest::keyClick(en_ventana->txtfbexp[1], Qt::Key_1);
    QCOMPARE(en_ventana->txtfbexp[1]->text(), QString("123456789"));
  }

  // The menu's "Pegar" and Ctrl+V paste alike: what the key filter lets
  // through, a character at a time, so that no line break gets in.
  void pasteTakesWhatTheKeysLetThrough_data() {
    // Each row gives the field's text, the clipboard and the result, pasted at the end. With "2"
    // before it, "1\n2" loses its line break and gives "212", a second point is dropped ("2." and
    // "1.5" give "2.15"), and "123456789" stops at nine characters, giving "212345678".
    QTest::addColumn<QString>("antes");
    QTest::addColumn<QString>("portapapeles");
    QTest::addColumn<QString>("queda");
    QTest::newRow("number") << "2"
                            << "1.5"
                            << "21.5";
    QTest::newRow("line break") << "2"
                                << "1\n2"
                                << "212";
    QTest::newRow("letters") << "2"
                             << "abc"
                             << "2";
    QTest::newRow("letters among digits") << ""
                                          << "a1b.5c"
                                          << "1.5";
    QTest::newRow("second point") << "2."
                                  << "1.5"
                                  << "2.15";
    QTest::newRow("too long") << "2"
                              << "123456789"
                              << "212345678";
  }
  void pasteTakesWhatTheKeysLetThrough() {
    QFETCH(QString, antes);
    QFETCH(QString, portapapeles);
    QFETCH(QString, queda);
    fila(1).btrada1->click();
    QApplication::clipboard()->setText(portapapeles);
    QLineEdit& n = *en_ventana->txtfbexp[0];
    // Both paths paste into n: Ctrl+V, and the menu opened with n as the field in edit
    // (campo_edicion 0), where "Pegar" is on and "Copiar" is off with nothing selected.
    const std::function<void()> pegados[] = {[&] { QTest::keySequence(&n, QKeySequence::Paste); },
                                             [&] {
                                               ventana->campo_edicion = 0;
                                               ventana->edicion_Click();
                                               QVERIFY(en_ventana->edicpegar->isEnabled());
                                               QVERIFY(!en_ventana->ediccopiar->isEnabled());
                                               ventana->edicpegar_Click();
                                             }};
    // Each path starts from the same text with the cursor at the end, and each must mark the set
    // modified.
    for (const std::function<void()>& pega : pegados) {
      n.setText(antes);
      n.setCursorPosition(antes.size());
      QSignalSpy modificado(funciones, &PaginaFunciones::caso_modificado);
      pega();
      QCOMPARE(n.text(), queda);
      QVERIFY(!modificado.isEmpty());
    }
  }

  // A right click on a box without the focus gives it the focus, which
  // selects its text: the menu offers to copy what it shows selected.
  void theMenuOfAnUnfocusedBoxOffersToCopyItsText() {
    fila(1).btrada1->click();
    QLineEdit& a = *en_ventana->txtfbexp[1];
    a.setText("1.5");
    // Waits for the window to be active, so that the focus moves in this test take effect.
    WAIT_FOR(generator_test::waited_active(ventana), "the basis-function window active");
    en_ventana->txtfbexp[0]->setFocus();
    QVERIFY(!a.hasFocus());
    // The menu may open after the event has been handled, so its showing is caught with a spy and
    // waited for below.
    QSignalSpy abierto(en_ventana->edicion, &QMenu::aboutToShow);
    // The press, then the menu event the platform sends with it.
    const QPoint donde = a.rect().center();
    QTest::mousePress(&a, Qt::RightButton, {}, donde);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, donde, a.mapToGlobal(donde));
    QApplication::sendEvent(&a, &menu);
    QTest::mouseRelease(&a, Qt::RightButton, {}, donde);
    QVERIFY(a.hasFocus());
    WAIT_FOR(generator_test::waited_for([&] { return !abierto.isEmpty(); }), "the menu shown");
    QCOMPARE(a.selectedText(), QString("1.5"));
    QVERIFY(en_ventana->ediccopiar->isEnabled());
    en_ventana->ediccopiar->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("1.5"));
    // Closes the menu so that it does not stay open into the next test.
    en_ventana->edicion->close();
  }

  // Under "GSS" n takes one digit at the keyboard; an n of two digits that
  // the row already holds stays whole until the user shortens it.
  void aTwoDigitNIsKeptUnderTheOneDigitLimit() {
    // optint[6] is the "GSS" method.
    controles(generator_test::pagina_general_de(*caso->portada)).optint[6]->click();
    fila(1).btrada1->click();
    QLineEdit& n = *en_ventana->txtfbexp[0];
    // Setting the text goes around the key filter, so the two-digit n stays; a key at its end is
    // refused, two backspaces empty it, and "23" then keeps only "2".
    n.setText("10");
    n.setCursorPosition(2);
    QTest::keyClick(&n, Qt::Key_5);
    QCOMPARE(n.text(), QString("10"));
    QCOMPARE(en_ventana->textpantalla->text(), QString("(R^10)*exp(-1*R)"));
    QTest::keyClick(&n, Qt::Key_Backspace);
    QTest::keyClick(&n, Qt::Key_Backspace);
    QTest::keyClicks(&n, "23");
    QCOMPARE(n.text(), QString("2"));
  }

  // A method chosen while the window is open rules the next key in n.
  void nFollowsAMethodChosenWhileTheWindowIsOpen() {
    fila(1).btrada1->click();
    QLineEdit& n = *en_ventana->txtfbexp[0];
    // Under "GSS" (6), "2.5" keeps only "2"; under method 3 the whole "2.5" is taken.
    for (const auto& [metodo, queda] : {std::pair{6, "2"}, std::pair{3, "2.5"}}) {
      controles(generator_test::pagina_general_de(*caso->portada)).optint[metodo]->click();
      n.clear();
      QTest::keyClicks(&n, "2.5");
      QCOMPARE(n.text(), QString(queda));
    }
  }

  // "GSS" expands n and a only: the editor offers no b under it.
  void gaussianMethodLeavesNoBToType() {
    controles(generator_test::pagina_general_de(*caso->portada)).optint[6]->click();
    fila(1).btrada1->click();
    // Checks against the window rather than the screen, so the result holds whether the window is
    // shown or not.
    QVERIFY(!en_ventana->txtfbexp[2]->isEnabledTo(ventana));
    controles(generator_test::pagina_general_de(*caso->portada)).optint[3]->click();
    // Reopening after the change of method shows whether the b field is offered again.
    fila(1).btrada1->click();
    QVERIFY(en_ventana->txtfbexp[2]->isEnabledTo(ventana));
  }

  // On its own the window writes nothing: a key it takes marks the data set
  // modified; "Aceptar" tells its row and what goes back, an empty field as
  // "0"; "Proxima" then asks for the next row or, with the chain down, for
  // the same row again while the next one takes the edit.
  void aLoneWindowTellsWhatGoesBack_data() {
    // Without the chain, "Proxima" asks for row 3 and the window stays on row 2; with it, the
    // window asks for row 2 again and moves on to row 3.
    QTest::addColumn<bool>("cadena");
    QTest::addColumn<int>("pedida");
    QTest::addColumn<int>("editada");
    QTest::newRow("next row") << false << 3 << 2;
    QTest::newRow("chained") << true << 2 << 3;
  }
  void aLoneWindowTellsWhatGoesBack() {
    QFETCH(bool, cadena);
    QFETCH(int, pedida);
    QFETCH(int, editada);
    filas(3);
    const QString antes = fila(2).lbradiala1->text();
    // A window of its own, not tied to the page, so what it says can only reach the test through
    // its signals.
    frmfbase sola;
    const generator_test::ControlesFbase en_sola(sola);
    QList<int> aceptadas;
    QList<int> pedidas;
    frmfbase::Aceptada vuelta;
    connect(&sola, &frmfbase::funcion_aceptada, this, [&](std::int16_t f, const frmfbase::Aceptada& a) {
      aceptadas << f;
      vuelta = a;
    });
    connect(&sola, &frmfbase::fila_pedida, this, [&](std::int16_t f) { pedidas << f; });
    QSignalSpy modificado(&sola, &frmfbase::caso_modificado);
    frmfbase::Funcion funcion;
    // An empty a goes back as "0", and b = "2" becomes "25" with the key typed below, giving
    // "(R^1)*exp(-25*R^2)".
    funcion.nab = std::array<QString, 3>{"1", "", "2"};
    funcion.angular = 3;
    funcion.centro = 2;
    sola.prepara_tipo(true, false, {"H", "He"});
    sola.edita(2, funcion, {"H", "He"});
    // Moves the cursor to the end without selecting, so the key is appended to b.
    en_sola.txtfbexp[2]->end(false);
    QTest::keyClick(en_sola.txtfbexp[2], Qt::Key_5);
    QCOMPARE(modificado.count(), 1);
    en_sola.btchain->setChecked(cadena);
    en_sola.btproxima->click();
    QCOMPARE(aceptadas, QList<int>{2});
    QCOMPARE(vuelta.radial, QString("(R^1)*exp(-25*R^2)"));
    QCOMPARE(vuelta.angular, 3);
    QCOMPARE(vuelta.nab, (std::array<QString, 3>{"1", "0", "25"}));
    QCOMPARE(vuelta.centro, 2);
    QCOMPARE(pedidas, QList<int>{pedida});
    QCOMPARE(int(sola.fb_actual), editada);
    // The page's row 2 keeps its label: the lone window wrote nothing into the table.
    QCOMPARE(fila(2).lbradiala1->text(), antes);
  }
};

QTEST_MAIN(Fbase)
#include "frmfbase_test.moc"
