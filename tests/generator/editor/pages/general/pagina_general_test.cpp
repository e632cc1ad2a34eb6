/*
 * Drives the editor's general page through a main window that init builds fresh for each test and
 * cleanup destroys. The tests click or set its options, step its arrows and type into its boxes,
 * then check what is enabled or greyed, colours, texts, tooltips and layout. All tests share the
 * global mdkalp, whose modificado flag each test clears with sin_modificar just before the action
 * under test, so a later check shows that this action set it. Message boxes a test provokes are
 * registered on the scripted services before the action that raises them, and cleanup fails the
 * test if the bench reports any problem.
 */
#include "generator/editor/pages/general/pagina_general.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/platform_qt/text_box.h"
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

using generator_test::ScriptedServices;

namespace {

// How many characters the user may bring a box to; 0 for no limit.
int limite_al_teclear(const QLineEdit& caja) {
  // A plain QLineEdit fails the cast and yields 0, the same as a TextBox with no limit, so a 0
  // below doesn't tell the two apart.
  const auto* limitada = dynamic_cast<const platform_qt::TextBox*>(&caja);
  return limitada ? limitada->typing_limit() : 0;
}

// The highlight is the dark blue that chosen options and active captions take; every other text is
// expected black.
const QColor resalte(0, 0, 192);
const QColor normal(0, 0, 0);

QColor colour(const QWidget& control) { return platform_qt::text_colour(control); }

// Indexes into the optint array in screen order; methodRules walks all seven, 0 to 6. The test
// code ties GSS to the option labelled with Gaussians and ANL to the option that needs one
// nucleus.
enum Metodo { LEE, HAS, HAL, HAM, RND, ANL, GSS };

}  // namespace

class General : public QObject {
  Q_OBJECT

 private:
  // The bench owns the scripted services: init starts it and cleanup collects its report of
  // problems.
  generator_test::TestBench banco;
  ScriptedServices& servicios() { return banco.services(); }
  // The window is held in a unique_ptr so cleanup can destroy it before the bench is finished;
  // pagina points into it and is dangling after that reset.
  std::unique_ptr<frmportada> portada;
  PaginaGeneral* pagina = nullptr;
  // Builds a fresh accessor from the current window on each call, so it always reflects the window
  // that init made for this test.
  generator_test::ControlesNucleos en_nucleos() const {
    return generator_test::controles_nucleos(generator_test::nucleos_de(*portada));
  }
  generator_test::ControlesFunciones en_funciones() const {
    return generator_test::controles_funciones(generator_test::funciones_de(*portada));
  }

  // Clears the modified flag and refreshes the title, so that both the flag and a trailing "*" in
  // the title start from a clean state.
  void sin_modificar() {
    mdkalp.modificado = false;
    portada->cambia_titulo();
  }

 private slots:
  // The bench starts before the window exists and the program name is set first, so the title
  // reads "Brelto-(Sin Título)..." as methodRules expects; opttipofb[1] is checked to give every
  // test the same starting choice.
  void init() {
    banco.start();
    mdkalp.nombre_programa = "Brelto";
    portada = std::make_unique<frmportada>();
    pagina = &generator_test::pagina_general_de(*portada);
    en_funciones().datos.opttipofb[1]->setChecked(true);
  }
  // The window goes first so its teardown still happens while the bench records; a non-empty
  // report fails the test with that text.
  void cleanup() {
    portada.reset();
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Checks the state straight after construction, before any user action.
  void designState() {
    QVERIFY(controles(*pagina).optint[HAM]->isChecked());
    QVERIFY(controles(*pagina).optscf[0]->isChecked());
    QVERIFY(controles(*pagina).optitmet[1]->isChecked());
    QVERIFY(!controles(*pagina).chkamort->isChecked());
    QCOMPARE(controles(*pagina).optint[GSS]->text(), QString("Integración con                 GAUSSIANAS"));
    struct Caja {
      QLineEdit* caja;
      const char* texto;
      int maximo;
    };
    // Each entry gives the box's starting text and its typing limit (0 meaning none), and every
    // box must be right-aligned.
    for (const Caja& caja :
         {Caja{controles(*pagina).txtgss, "18", 0}, Caja{controles(*pagina).Textint, "", 0},
          Caja{controles(*pagina).Textnp, "1000", 10}, Caja{controles(*pagina).txtsemilla, "1", 0},
          Caja{controles(*pagina).textnivconverg, "0.0000001", 16}, Caja{controles(*pagina).txtfactor, "0", 7},
          Caja{controles(*pagina).txtini, "0", 5}, Caja{controles(*pagina).textptex, "0", 4},
          Caja{controles(*pagina).textptey, "0", 4}, Caja{controles(*pagina).textptez, "0", 4}}) {
      QCOMPARE(caja.caja->text(), QString(caja.texto));
      QCOMPARE(limite_al_teclear(*caja.caja), caja.maximo);
      QVERIFY(caja.caja->alignment() & Qt::AlignRight);
    }
    // Seed and Gaussian count can't be typed into, so only their arrows change them; at start both
    // the Gaussian box and the file-name box are greyed.
    QVERIFY(controles(*pagina).txtgss->isReadOnly() && controles(*pagina).txtsemilla->isReadOnly());
    QVERIFY(!controles(*pagina).txtgss->isEnabledTo(pagina) && !controles(*pagina).Textint->isEnabledTo(pagina));
    // The count of Gaussians stands inside its option's blanks.
    QVERIFY(controles(*pagina).txtgss->x() > controles(*pagina).optint[GSS]->x() + 60);
    // The Gaussian arrows must end at least 40 pixels before the right edge of the Gaussian
    // option.
    QVERIFY(controles(*pagina).UpDgss->geometry().right() <
            controles(*pagina).optint[GSS]->x() + controles(*pagina).optint[GSS]->width() - 40);
    // Building the window must not mark the data modified.
    QVERIFY(!mdkalp.modificado);
  }

  // Each method runs twice, once set by code and once clicked, giving 14 rows. In activos each
  // character stands for one box or pair: '1' enabled, '0' greyed, '?' when a box and its arrows
  // disagree. For example, HAS gives "01110": file name greyed, opttipofb(1) enabled, points and
  // seed enabled, Gaussians greyed.
  void methodRules_data() {
    QTest::addColumn<int>("metodo");
    QTest::addColumn<bool>("por_codigo");
    QTest::addColumn<QString>("activos");  // Textint, opttipofb(1), points, seed, Gaussians
    QTest::addColumn<bool>("exponenciales");
    QTest::addColumn<bool>("semilla_resaltada");
    QTest::addColumn<bool>("puntos_resaltados");
    const struct {
      int metodo;
      const char* activos;
      bool exponenciales, semilla, puntos;
    } filas[] = {{LEE, "11000", false, false, false}, {HAS, "01110", false, true, true},
                 {HAL, "01100", false, false, true},  {HAM, "01100", false, false, true},
                 {RND, "01110", false, true, true},   {ANL, "00000", true, false, false},
                 {GSS, "00001", true, false, false}};
    // Rows are named by method number and way, e.g. "1 by click" for HAS.
    for (const auto& fila : filas)
      for (bool por_codigo : {false, true})
        QTest::addRow("%d %s", fila.metodo, por_codigo ? "by code" : "by click")
            << fila.metodo << por_codigo << fila.activos << fila.exponenciales << fila.semilla << fila.puntos;
  }
  // One nucleus is set so that ANL is accepted. The selection is first moved to a different option
  // (HAM when testing GSS), so the chosen one really changes state.
  void methodRules() {
    QFETCH(int, metodo);
    QFETCH(bool, por_codigo);
    QFETCH(QString, activos);
    QFETCH(bool, exponenciales);
    QFETCH(bool, semilla_resaltada);
    QFETCH(bool, puntos_resaltados);
    en_nucleos().Textnnucleos->setText("1");
    controles(*pagina).optint[metodo == GSS ? HAM : GSS]->setChecked(true);
    en_funciones().datos.opttipofb[1]->setChecked(true);
    sin_modificar();
    // Setting by code must have the same effects as clicking, since the rows expect the same
    // results for both.
    por_codigo ? controles(*pagina).optint[metodo]->setChecked(true) : controles(*pagina).optint[metodo]->click();
    // A box and its arrows go together: "?" when they part.
    auto activo = [](QWidget* a, QWidget* b) {
      // isEnabledTo the parent ignores whether the page itself is shown or enabled, so only the
      // control's own state counts. The first two calls pass the same widget twice and so can
      // never give '?'.
      const bool encendido = a->isEnabledTo(a->parentWidget());
      if (encendido != b->isEnabledTo(b->parentWidget())) return '?';
      return encendido ? '1' : '0';
    };
    QString vistos;
    vistos += activo(controles(*pagina).Textint, controles(*pagina).Textint);
    vistos += activo(en_funciones().datos.opttipofb[1], en_funciones().datos.opttipofb[1]);
    vistos += activo(controles(*pagina).Textnp, controles(*pagina).sbnpunt);
    vistos += activo(controles(*pagina).txtsemilla, controles(*pagina).UpDsemilla);
    vistos += activo(controles(*pagina).txtgss, controles(*pagina).UpDgss);
    QCOMPARE(vistos, activos);
    // The exponential column says whether choosing the method switched opttipofb from [1] to [0].
    QCOMPARE(en_funciones().datos.opttipofb[0]->isChecked(), exponenciales);
    // Exactly the chosen option turns blue; the other six stay black.
    for (int i = 0; i < 7; ++i) QCOMPARE(colour(*controles(*pagina).optint[i]), i == metodo ? resalte : normal);
    QCOMPARE(controles(*pagina).frmsemilla->caption_colour(), semilla_resaltada ? resalte : normal);
    QCOMPARE(controles(*pagina).frmnpuntos->caption_colour(), puntos_resaltados ? resalte : normal);
    // The "*" shows that the change marked the data modified, both by code and by click.
    QCOMPARE(portada->windowTitle(), QString("Brelto-(Sin Título)*"));
  }

  // Only the text "1" keeps ANL. "0", an empty box and "2" all fall back to GSS with a message.
  void analyticNeedsExactlyOneNucleus_data() {
    QTest::addColumn<QString>("nucleos");
    QTest::addColumn<int>("queda");
    QTest::newRow("0") << "0" << int(GSS);
    QTest::newRow("empty") << "" << int(GSS);
    QTest::newRow("2") << "2" << int(GSS);
    QTest::newRow("1") << "1" << int(ANL);
  }
  void analyticNeedsExactlyOneNucleus() {
    QFETCH(QString, nucleos);
    QFETCH(int, queda);
    en_nucleos().Textnnucleos->setText(nucleos);
    sin_modificar();
    // The expected box is registered before the click, since the click raises it; type 64 and
    // answer 1 are what the scripted service must see and reply.
    if (queda == GSS)
      servicios().message_box.expect(64, "Sólo son válidos los cálculos analíticos para un solo átomo", 1);
    controles(*pagina).optint[ANL]->click();
    QVERIFY(controles(*pagina).optint[queda]->isChecked());
    // Only one of the two options may remain checked.
    QVERIFY(!controles(*pagina).optint[queda == GSS ? ANL : GSS]->isChecked());
    // The Gaussian box and arrows are enabled only when GSS remains.
    QCOMPARE(controles(*pagina).txtgss->isEnabledTo(pagina), queda == GSS);
    QCOMPARE(controles(*pagina).UpDgss->isEnabledTo(pagina), queda == GSS);
    // In both outcomes opttipofb[1] is greyed inside its frame and opttipofb[0] is checked.
    QVERIFY(!en_funciones().datos.opttipofb[1]->isEnabledTo(en_funciones().datos.frmtipofb));
    QVERIFY(en_funciones().datos.opttipofb[0]->isChecked());
    QCOMPARE(colour(*controles(*pagina).optint[queda]), resalte);
    QCOMPARE(colour(*controles(*pagina).optint[ANL == queda ? GSS : ANL]), normal);
    // The flag is set even when ANL is refused.
    QVERIFY(mdkalp.modificado);
  }

  // The seed runs from 1 to 9999 and the Gaussian count from 1 to 18. One step moves by one, and a
  // step past a bound leaves the text and shows the matching message, e.g. "9999 up" stays 9999
  // with "Máxima semilla = 9999".
  void seedAndGaussiansStayWithinTheirBounds_data() {
    QTest::addColumn<bool>("semilla");
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("direccion");
    QTest::addColumn<QString>("despues");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("seed 1 down") << true << "1" << -1 << "1"
                                 << "Mínima semilla = 1";
    QTest::newRow("seed 2 down") << true << "2" << -1 << "1"
                                 << "";
    QTest::newRow("seed 9998 up") << true << "9998" << +1 << "9999"
                                  << "";
    QTest::newRow("seed 9999 up") << true << "9999" << +1 << "9999"
                                  << "Máxima semilla = 9999";
    QTest::newRow("seed 500 up") << true << "500" << +1 << "501"
                                 << "";
    QTest::newRow("Gaussians 18 up") << false << "18" << +1 << "18"
                                     << "Número máximo de gaussianas = 18";
    QTest::newRow("Gaussians 17 up") << false << "17" << +1 << "18"
                                     << "";
    QTest::newRow("Gaussians 1 down") << false << "1" << -1 << "1"
                                      << "Número mínimo de gaussianas = 1";
    QTest::newRow("Gaussians 2 down") << false << "2" << -1 << "1"
                                      << "";
  }
  void seedAndGaussiansStayWithinTheirBounds() {
    QFETCH(bool, semilla);
    QFETCH(QString, antes);
    QFETCH(int, direccion);
    QFETCH(QString, despues);
    QFETCH(QString, aviso);
    QLineEdit* caja = semilla ? controles(*pagina).txtsemilla : controles(*pagina).txtgss;
    platform_qt::StepArrows* flechas = semilla ? controles(*pagina).UpDsemilla : controles(*pagina).UpDgss;
    caja->setText(antes);
    sin_modificar();
    // An empty aviso registers nothing, for rows that step inside the bounds.
    if (!aviso.isEmpty()) servicios().message_box.expect(64, aviso, 1);
    direccion > 0 ? flechas->step_up() : flechas->step_down();
    QCOMPARE(caja->text(), despues);
    // Modified is set in every row, even when a bound kept the text unchanged.
    QVERIFY(mdkalp.modificado);
  }

  // Down divides by ten and up multiplies by ten within 100 to 10^9. For example, 1555 down gives
  // 155.5. Below the minimum, 50 down is raised to 100, and above the maximum, 1000000001 down is
  // reset to 100, both with the minimum message. 150000000 up would exceed 10^9, so it is capped
  // at 1000000000 with the maximum message. Empty and non-numeric text stay as they are, with no
  // message.
  void pointsStepByTens_data() {
    QTest::addColumn<QString>("antes");
    QTest::addColumn<int>("direccion");
    QTest::addColumn<QString>("despues");
    QTest::addColumn<QString>("aviso");
    QTest::newRow("100 down") << "100" << -1 << "100"
                              << "Nº mínimo de puntos = 100";
    QTest::newRow("1000 down") << "1000" << -1 << "100"
                               << "";
    QTest::newRow("1500 down") << "1500" << -1 << "150"
                               << "";
    QTest::newRow("1555 down") << "1555" << -1 << "155.5"
                               << "";
    QTest::newRow("150.5 down: halves to even") << "150.5" << -1 << "15"
                                                << "";
    QTest::newRow("10^9 down") << "1000000000" << -1 << "100000000"
                               << "";
    QTest::newRow("above 10^9 down") << "1000000001" << -1 << "100"
                                     << "Nº mínimo de puntos = 100";
    QTest::newRow("50 down") << "50" << -1 << "100"
                             << "Nº mínimo de puntos = 100";
    QTest::newRow("1000 up") << "1000" << +1 << "10000"
                             << "";
    QTest::newRow("10^8 up") << "100000000" << +1 << "1000000000"
                             << "";
    QTest::newRow("150000000 up") << "150000000" << +1 << "1000000000"
                                  << "Nº máximo de puntos = 10E+9";
    QTest::newRow("999999999 up") << "999999999" << +1 << "1000000000"
                                  << "Nº máximo de puntos = 10E+9";
    QTest::newRow("10^9 up") << "1000000000" << +1 << "1000000000"
                             << "Nº máximo de puntos = 10E+9";
    QTest::newRow("empty up") << "" << +1 << ""
                              << "";
    QTest::newRow("empty down") << "" << -1 << ""
                                << "";
    QTest::newRow("abc up") << "abc" << +1 << "abc"
                            << "";
    QTest::newRow("abc down") << "abc" << -1 << "abc"
                              << "";
  }
  // The rows cover clamping, rounding and non-numeric text, so this one body checks both the text
  // and whether modified was set.
  void pointsStepByTens() {
    QFETCH(QString, antes);
    QFETCH(int, direccion);
    QFETCH(QString, despues);
    QFETCH(QString, aviso);
    controles(*pagina).Textnp->setText(antes);
    sin_modificar();
    if (!aviso.isEmpty()) servicios().message_box.expect(64, aviso, 1);
    direccion > 0 ? controles(*pagina).sbnpunt->step_up() : controles(*pagina).sbnpunt->step_down();
    QCOMPARE(controles(*pagina).Textnp->text(), despues);
    // Only the change of the text marks the data set modified.
    QCOMPARE(mdkalp.modificado, antes != despues);
  }

  // Each block checks one box's typing rules in turn, from a known text set by code.
  void typingMeetsEachBoxsLimits() {
    controles(*pagina).textnivconverg->setText("");
    // Twenty digits are cut to the 16-character limit.
    QTest::keyClicks(controles(*pagina).textnivconverg, "12345678901234567890");
    QCOMPARE(controles(*pagina).textnivconverg->text(), QString("1234567890123456"));

    controles(*pagina).textnivconverg->setText("1.5");
    sin_modificar();
    // A second dot is refused, yet the key press still marks the data modified.
    QTest::keyClicks(controles(*pagina).textnivconverg, ".");
    QCOMPARE(controles(*pagina).textnivconverg->text(), QString("1.5"));
    QVERIFY(mdkalp.modificado);

    controles(*pagina).txtfactor->setText("1234567");
    // At the 7-character limit an eighth key is refused, but a backspace still deletes.
    QTest::keyClicks(controles(*pagina).txtfactor, "8");
    QCOMPARE(controles(*pagina).txtfactor->text(), QString("1234567"));
    controles(*pagina).txtfactor->end(false);  // a text set by code shows from its start
    QTest::keyClick(controles(*pagina).txtfactor, Qt::Key_Backspace);
    QCOMPARE(controles(*pagina).txtfactor->text(), QString("123456"));

    controles(*pagina).txtini->setText("");
    // Letters, the dot and the minus are dropped here, leaving "123".
    QTest::keyClicks(controles(*pagina).txtini, "1a.2-3e");
    QCOMPARE(controles(*pagina).txtini->text(), QString("123"));

    controles(*pagina).textptex->selectAll();
    // The potential boxes accept a minus but stop at 4 characters, giving "1-23"; the next box
    // keeps only the first dot, giving "1.23".
    QTest::keyClicks(controles(*pagina).textptex, "1-2345");
    QCOMPARE(controles(*pagina).textptex->text(), QString("1-23"));
    controles(*pagina).textptey->selectAll();
    QTest::keyClicks(controles(*pagina).textptey, "1.2.345");
    QCOMPARE(controles(*pagina).textptey->text(), QString("1.23"));

    sin_modificar();
    controles(*pagina).Textnp->end(false);  // a text set by code shows from its start
    // The points box takes a letter: it has a 10-character limit but no character filter.
    QTest::keyClicks(controles(*pagina).Textnp, "x");
    QCOMPARE(controles(*pagina).Textnp->text(), QString("1000x"));
    QVERIFY(mdkalp.modificado);
  }

  // Emptying a potential box by code gives back "0" without marking modified; deleting the last
  // digit by keyboard also gives "0".
  void anEmptiedPotentialBoxGetsZeroBack() {
    for (QLineEdit* caja : {controles(*pagina).textptex, controles(*pagina).textptey, controles(*pagina).textptez}) {
      caja->setText("1.5");
      sin_modificar();
      caja->setText("");
      QCOMPARE(caja->text(), QString("0"));
      QVERIFY(!mdkalp.modificado);
    }
    controles(*pagina).textptez->setText("7");
    controles(*pagina).textptez->end(false);
    QTest::keyClick(controles(*pagina).textptez, Qt::Key_Backspace);
    QCOMPARE(controles(*pagina).textptez->text(), QString("0"));
  }

  void integralFileNameShowsAsTooltipFrom23Characters() {
    // LEE enables the file-name box before its text is set.
    controles(*pagina).optint[LEE]->click();
    controles(*pagina).Textint->setText(QString(22, 'a'));
    // At 22 characters there is no tooltip; at 23 the tooltip is the whole text.
    QCOMPARE(controles(*pagina).Textint->toolTip(), QString());
    sin_modificar();
    controles(*pagina).Textint->setText(QString(23, 'a'));
    QCOMPARE(controles(*pagina).Textint->toolTip(), QString(23, 'a'));
    QVERIFY(mdkalp.modificado);
  }

  // Focus only arrives once the window is shown and active, so the test waits for that.
  // TRY_COMPARE retries while the event loop delivers the focus and the selection.
  void theFocusSelectsTheWholeText() {
    controles_portada(*portada).SSTab1->show();
    portada->show();
    QApplication::setActiveWindow(portada.get());
    WAIT_FOR(generator_test::waited_active(portada.get()), "the main window active");
    for (QLineEdit* caja : {controles(*pagina).textnivconverg, controles(*pagina).txtfactor, controles(*pagina).txtini,
                            controles(*pagina).textptex}) {
      caja->setFocus();
      TRY_COMPARE(caja->selectedText(), caja->text());
    }
  }

  // With optitmet[0] the seven iteration controls grey out inside frmiterat and Label1 turns
  // black. With optitmet[2] they come back and Label1 turns blue, and the factor, convergence text
  // and damping tick survive both changes.
  void onScreenControlGreysTheIterationSettings() {
    controles(*pagina).chkamort->setChecked(true);
    controles(*pagina).txtfactor->setText("0.5");
    controles(*pagina).optitmet[0]->click();
    const std::initializer_list<QWidget*> siete = {controles(*pagina).textnivconverg, controles(*pagina).Label1,
                                                   controles(*pagina).chkamort,       controles(*pagina).lbfactor,
                                                   controles(*pagina).txtfactor,      controles(*pagina).lbini,
                                                   controles(*pagina).txtini};
    for (QWidget* control : siete) QVERIFY(!control->isEnabledTo(controles(*pagina).frmiterat));
    QCOMPARE(colour(*controles(*pagina).Label1), normal);
    QCOMPARE(colour(*controles(*pagina).optitmet[0]), resalte);
    QCOMPARE(colour(*controles(*pagina).optitmet[1]), normal);
    controles(*pagina).optitmet[2]->click();
    for (QWidget* control : siete) QVERIFY(control->isEnabledTo(controles(*pagina).frmiterat));
    QCOMPARE(colour(*controles(*pagina).Label1), resalte);
    QCOMPARE(colour(*controles(*pagina).optitmet[2]), resalte);
    QCOMPARE(controles(*pagina).txtfactor->text(), QString("0.5"));
    QCOMPARE(controles(*pagina).textnivconverg->text(), QString("0.0000001"));
    QVERIFY(controles(*pagina).chkamort->isChecked());
  }

  // Ticking damping turns its box and both labels blue; unticking turns them black again.
  void dampingColoursItsLabels() {
    sin_modificar();
    controles(*pagina).chkamort->click();
    for (QWidget* control :
         {static_cast<QWidget*>(controles(*pagina).chkamort), static_cast<QWidget*>(controles(*pagina).lbfactor),
          static_cast<QWidget*>(controles(*pagina).lbini)})
      QCOMPARE(colour(*control), resalte);
    QVERIFY(mdkalp.modificado);
    controles(*pagina).chkamort->click();
    QCOMPARE(colour(*controles(*pagina).lbini), normal);
  }

  void treatmentColoursTheChosenOption() {
    controles(*pagina).optscf[1]->click();
    QCOMPARE(colour(*controles(*pagina).optscf[1]), resalte);
    QCOMPARE(colour(*controles(*pagina).optscf[0]), normal);
    QVERIFY(mdkalp.modificado);
  }

  // Ticking chkunasola greys the four frames and enables the request controls inside frmunasola;
  // unticking reverses both. optitmet[0] is set by code while its frame is greyed, and the
  // convergence box must still be greyed once the frame returns.
  void singleIntegralSwitchesTheFrames() {
    QWidget* const marcos[] = {controles(*pagina).frmscf, controles(*pagina).frmpotextern, controles(*pagina).frmiterat,
                               controles(*pagina).frmnoc};
    QWidget* const pedido[] = {
        controles(*pagina).opttipoint[0], controles(*pagina).opttipoint[1], controles(*pagina).Lb,
        controles(*pagina).Cmbtipoint,    controles(*pagina).Lb1[0],        controles(*pagina).Lb1[1],
        controles(*pagina).Lb1[2],        controles(*pagina).txtint[1],     controles(*pagina).txtint[2],
        controles(*pagina).txtint[3],     controles(*pagina).txtint[4]};
    controles(*pagina).opttipoint[1]->setChecked(true);
    sin_modificar();
    controles(*pagina).chkunasola->click();
    controles(*pagina).optitmet[0]->setChecked(true);  // set by code inside a greyed frame
    for (QWidget* marco : marcos) QVERIFY(!marco->isEnabledTo(pagina));
    for (QWidget* control : pedido) QVERIFY(control->isEnabledTo(controles(*pagina).frmunasola));
    QCOMPARE(colour(*controles(*pagina).opttipoint[1]), resalte);
    QCOMPARE(colour(*controles(*pagina).opttipoint[0]), normal);
    QVERIFY(mdkalp.modificado);
    controles(*pagina).chkunasola->click();
    for (QWidget* marco : marcos) QVERIFY(marco->isEnabledTo(pagina));
    for (QWidget* control : pedido) QVERIFY(!control->isEnabledTo(controles(*pagina).frmunasola));
    QVERIFY(!controles(*pagina).textnivconverg->isEnabledTo(controles(*pagina).frmiterat));
    QVERIFY(controles(*pagina).optitmet[0]->isChecked());
  }

  // Switching three times shows that no state is left over from the previous switch. With
  // opttipoint[1] the list holds only "J", boxes 1 and 3 sit at 2385 and 3075 twips, and boxes 2
  // and 4 are visible. With opttipoint[0] the list holds seven letters starting at "S", boxes 1
  // and 3 sit 195 twips further right, and boxes 2 and 4 are hidden.
  void oneAndTwoElectronLayoutsAlternate() {
    controles(*pagina).chkunasola->click();
    for (int i = 1; i <= 4; ++i) controles(*pagina).txtint[i]->setText(QString::number(i));
    auto lugares = [&] {
      return QList<int>{platform_qt::to_twips(controles(*pagina).txtint[1]->x()),
                        platform_qt::to_twips(controles(*pagina).txtint[3]->x())};
    };
    auto lista = [&] {
      QStringList letras;
      for (int i = 0; i < controles(*pagina).Cmbtipoint->count(); ++i)
        letras << controles(*pagina).Cmbtipoint->itemText(i);
      return letras;
    };
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
      controles(*pagina).opttipoint[1]->click();
      QCOMPARE(lista(), QStringList({"J"}));
      QCOMPARE(controles(*pagina).Cmbtipoint->currentText(), QString("J"));
      QCOMPARE(lugares(), QList<int>({2385, 3075}));
      QVERIFY(!controles(*pagina).txtint[2]->isHidden() && !controles(*pagina).txtint[4]->isHidden());
      QCOMPARE(colour(*controles(*pagina).opttipoint[1]), resalte);
      controles(*pagina).opttipoint[0]->click();
      QCOMPARE(lista(), QStringList({"S", "T", "V", "H", "X", "Y", "Z"}));
      QCOMPARE(controles(*pagina).Cmbtipoint->currentText(), QString("S"));
      QCOMPARE(lugares(), QList<int>({2580, 3270}));
      QVERIFY(controles(*pagina).txtint[2]->isHidden() && controles(*pagina).txtint[4]->isHidden());
      QCOMPARE(colour(*controles(*pagina).opttipoint[0]), resalte);
    }
    // Texts typed before the switching survive it, and each box keeps its 2-character limit.
    for (int i = 1; i <= 4; ++i) QCOMPARE(controles(*pagina).txtint[i]->text(), QString::number(i));
    for (int i = 1; i <= 4; ++i) QCOMPARE(limite_al_teclear(*controles(*pagina).txtint[i]), 2);
  }

  // Typing into the combo's line edit marks modified. Typing "123" into a 2-character box keeps
  // "12" and also marks it.
  void aTypedLetterOrIndexMarksModified() {
    controles(*pagina).chkunasola->click();
    sin_modificar();
    QTest::keyClicks(controles(*pagina).Cmbtipoint->lineEdit(), "t");
    QVERIFY(mdkalp.modificado);
    sin_modificar();
    QTest::keyClicks(controles(*pagina).txtint[1], "123");
    QCOMPARE(controles(*pagina).txtint[1]->text(), QString("12"));
    QVERIFY(mdkalp.modificado);
  }
};

QTEST_MAIN(General)
#include "pagina_general_test.moc"
