// The Run command, the shut-down request and the one-run-at-a-time rule,
// with a scripted engine.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "generator/shared_state/carpetas.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/engine_run/ejecucion_motor.h"
#include "generator/engine_run/motor.h"
#include "generator/tools/frmvarias.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::control_llamado;

using generator_test::controles_portada;

using platform_qt::WaitOutcome;
namespace estilo = platform_qt::estilo;
namespace respuesta = platform_qt::respuesta;

// Registering WaitOutcome and std::optional<int> as metatypes lets the data-driven tests below put
// them in QTest columns and read them back with QFETCH.
Q_DECLARE_METATYPE(WaitOutcome)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Every failing end of a run starts its box with this sentence, and any cause follows on the next
// line; a run killed by a signal shows this sentence alone.
const QString fallo = "El fichero no se ha ejecutado correctamente";

// Outcome of a run that started and ended with the given status, with no start error and no
// captured engine lines.
WaitOutcome termina(int status) { return {true, status, {}, 0}; }
// Outcome of an engine that never started: started is false, and the error is read back as
// start_error.
WaitOutcome no_empieza(int error) { return {false, 0, "", error}; }
// Like termina, but it also hands over the engine's last printed lines. The box adds them after a
// blank line for codes 1 and 2 and drops them for -1.
WaitOutcome termina_diciendo(int status, const QString& lineas) { return {true, status, {}, 0, false, lineas}; }

}  // namespace

// Each test starts from a fresh main window on a new data set that counts as saved under he5.dat.
// The bench scripts the launcher, the message box and the shut-down.
class Ejecucion : public QObject {
  Q_OBJECT

  generator_test::TestBench banco;
  // Built in init and reset in cleanup before banco.finish, so the window is torn down while the
  // scripted services still exist.
  std::unique_ptr<frmportada> portada;

  generator_test::ScriptedServices& servicios() { return banco.services(); }

  // The wait the Run command asks for on the saved data set he5.
  QString espera_de_he5() const {
    // The wait runs in the program folder with style 1. It names the engine chosen by
    // programa_motor and passes the bare name he5, without .dat.
    return "wait " + mdkalp.dir_programa + " 1 " +
           programa_motor(mdkalp.dir_programa, QCoreApplication::applicationDirPath()) + " he5";
  }

 private slots:
  // Button 12 is turned on here so each test can see the run turn it off and, only after a 0, back
  // on.
  void init() {
    banco.start();
    portada = std::make_unique<frmportada>();
    portada->show();
    portada->nuevoarchivo_Click();
    mdkalp.caso.archivo_actual = "he5.dat";  // as its save left it
    portada->boton_barra(12)->setEnabled(true);
  }
  void cleanup() {
    portada.reset();
    // Any text returned by finish fails the test and becomes its message.
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Only a real 0 turns on the result button and the armed shut-down; every
  // other end says why in a box.
  void eachEndOfARun_data() {
    // Columns: the outcome the scripted wait returns, whether a shut-down is armed, the box text
    // (empty for no box), button 12 after the run, and whether a power-off is expected.
    QTest::addColumn<WaitOutcome>("fin");
    QTest::addColumn<bool>("armado");
    QTest::addColumn<QString>("aviso");
    QTest::addColumn<bool>("boton_12");
    QTest::addColumn<bool>("apagado");
    QTest::newRow("0") << termina(0) << false << "" << true << false;
    QTest::newRow("0, armed") << termina(0) << true << "" << true << true;
    QTest::newRow("1") << termina(1) << false << fallo + "\nCódigo 1: no se ha podido abrir, leer o escribir un archivo"
                       << false << false;
    QTest::newRow("2, armed") << termina(2) << true << fallo + "\nCódigo 2: el cálculo se ha detenido por un error"
                              << false << false;
    QTest::newRow("3") << termina(3) << false << fallo + "\nCódigo 3: el cálculo se ha detenido a petición del usuario"
                       << false << false;
    // A code with no known cause, such as 137, shows only its number.
    QTest::newRow("137") << termina(137) << false << fallo + "\nCódigo 137" << false << false;
    const QString leido = "LINEA 31: SE ESPERABA UN NUMERO ENTERO Y SE ENCONTRO \"abc\"";
    QTest::newRow("1, the engine's words under the cause")
        << termina_diciendo(1, leido) << false
        << fallo + "\nCódigo 1: no se ha podido abrir, leer o escribir un archivo\n\n" + leido << false << false;
    const QString parada = " LA FUNCION 2 NO SE PUEDE NORMALIZAR\n  b = -1.5";
    QTest::newRow("2, the engine's words under the cause")
        << termina_diciendo(2, parada) << false
        << fallo + "\nCódigo 2: el cálculo se ha detenido por un error\n\n" + parada << false << false;
    // A status of -1 shows the bare sentence with neither code nor engine lines, and it does not
    // power off even when armed.
    QTest::newRow("signal") << termina(-1) << true << fallo << false << false;
    QTest::newRow("signal, whatever was written last")
        << termina_diciendo(-1, " ITERACION 3") << false << fallo << false << false;
    // Start errors 53 and 70 each get their own cause line in place of a code.
    QTest::newRow("missing program") << no_empieza(53) << true << fallo + "\nNo se encuentra el programa kalp" << false
                                     << false;
    QTest::newRow("not executable") << no_empieza(70) << false << fallo + "\nEl programa kalp no se puede ejecutar"
                                    << false << false;
  }
  void eachEndOfARun() {
    QFETCH(WaitOutcome, fin);
    QFETCH(bool, armado);
    QFETCH(QString, aviso);
    QFETCH(bool, boton_12);
    QFETCH(bool, apagado);
    mdkalp.apagar_al_terminar = armado;
    servicios().launcher.waits.expect(espera_de_he5(), fin);
    // The flag starts true, so the check after the run passes only if the wait hook ran and saw
    // button 12 off.
    bool apagado_durante = true;
    servicios().launcher.during_wait = [&] { apagado_durante = portada->boton_barra(12)->isEnabled(); };
    // Only rows with a text script a box, and only rows with apagado script a power-off.
    if (!aviso.isEmpty()) servicios().message_box.expect(estilo::informacion, aviso, respuesta::aceptar);
    if (apagado) servicios().shutdown.script.expect("power off", true);
    portada->btejecutar_Click();
    QVERIFY2(!apagado_durante, "button 12 is off during the run");
    QCOMPARE(portada->boton_barra(12)->isEnabled(), boton_12);
    // A started run stores its status. A failed start stores -2147221504 plus its error, so 53
    // gives -2147221451.
    QCOMPARE(mdkalp.codigo_ejecucion, fin.started ? fin.status : -2147221504 + fin.start_error);
  }

  // The engine of the program folder comes before the one beside the
  // generator; its one argument is the bare data-set name.
  void theEngineOfTheProgramFolderRunsOnTheBareName() {
    // An empty file named kalp in the program folder is enough for it to be picked. The wait then
    // names it by its full path.
    QFile motor(mdkalp.dir_programa + "kalp");
    QVERIFY(motor.open(QIODevice::WriteOnly));
    motor.close();
    // With h2.dat as the current file, the engine gets the bare argument h2.
    mdkalp.caso.archivo_actual = "h2.dat";
    servicios().launcher.waits.expect("wait " + mdkalp.dir_programa + " 1 " + mdkalp.dir_programa + "kalp h2",
                                      termina(0));
    // The test clicks the real button instead of calling the slot, which also checks that the
    // button is wired to the run.
    controles_portada(*portada).btejecutar->setEnabled(true);
    controles_portada(*portada).btejecutar->click();
    QVERIFY(portada->boton_barra(12)->isEnabled());
  }

  // A missing program gives the start error 53 plus &H80040000.
  void aFailedStartReturnsItsErrorPlusTheBase() {
    // Called without a style, shell_y_espera uses 6, which appears after the folder in the
    // expected wait.
    servicios().launcher.waits.expect("wait " + mdkalp.dir_programa + " 6 kalp he5", no_empieza(53));
    QCOMPARE(shell_y_espera("kalp", {"he5"}), -2147221451);
  }

  void theStyleOfAStart_data() {
    QTest::addColumn<std::optional<int>>("dado");
    QTest::addColumn<int>("usado");
    // A missing style, a negative one or one above 6 falls back to 6; the loop below checks that 0
    // through 6 pass through unchanged.
    QTest::newRow("none") << std::optional<int>() << 6;
    QTest::newRow("-1") << std::optional<int>(-1) << 6;
    QTest::newRow("7") << std::optional<int>(7) << 6;
    for (int estilo = 0; estilo <= 6; ++estilo) QTest::addRow("%d", estilo) << std::optional<int>(estilo) << estilo;
  }
  void theStyleOfAStart() {
    QFETCH(std::optional<int>, dado);
    QFETCH(int, usado);
    QCOMPARE(estilo_de_ventana(dado), usado);
  }

  // Run, the batch and the scan each refuse to start a second engine on the
  // same files while one runs.
  void nothingElseStartsWhileARunWaits() {
    PortadaHerramientas& herramientas = portada->para_herramientas();
    frmvarias varias(nullptr, motor_del_generador(), herramientas);
    const QString negativa = "Ya hay un cálculo en marcha: espera a que termine para ejecutar otro";
    servicios().launcher.waits.expect(espera_de_he5(), termina(0));
    // Four refusal boxes are scripted for the attempts made inside the one allowed wait.
    for (int vez = 0; vez < 4; ++vez) servicios().message_box.expect(estilo::informacion, negativa, respuesta::aceptar);
    // Starting at -1 proves that the generator's own shell_y_espera was reached during the run and
    // returned inicio_rechazado.
    int durante = -1;
    servicios().launcher.during_wait = [&] {
      QVERIFY(motor_en_marcha());
      portada->btejecutar_Click();
      control_llamado<QListWidget>(varias, "List1")->addItem("a.dat");
      control_llamado<QPushButton>(varias, "OKButton")->click();
      durante = motor_del_generador().shell_y_espera("b");
      QCOMPARE(shell_y_espera("kalp", {"c"}), inicio_rechazado);
      motor_del_generador().rechaza_si_en_marcha();
    };
    portada->btejecutar_Click();
    QCOMPARE(durante, inicio_rechazado);
    QVERIFY(!motor_en_marcha());
    // Only the first Run reached the launcher, so every attempt made while it waited was stopped
    // before any wait of its own.
    QCOMPARE(servicios().launcher.waits.calls.size(), 1);
    QVERIFY(portada->boton_barra(12)->isEnabled());
  }

  // Edits made while the engine ran are unsaved: the shut-down says so and
  // does not happen.
  void theShutDownKeepsUnsavedEdits() {
    mdkalp.apagar_al_terminar = true;
    servicios().launcher.waits.expect(espera_de_he5(), termina(0));
    // The hook marks the data set modified in the middle of the run, as an edit made then would.
    servicios().launcher.during_wait = [] { mdkalp.modificado = true; };
    servicios().message_box.expect(estilo::informacion,
                                   "El ordenador no se apaga: el archivo de datos ha cambiado y no se ha guardado",
                                   respuesta::aceptar);
    portada->btejecutar_Click();
    QVERIFY(portada->boton_barra(12)->isEnabled());
    // Once the flag is cleared, apagar powers off, which shows that the earlier refusal came only
    // from the modified flag.
    mdkalp.modificado = false;
    servicios().shutdown.script.expect("power off", true);
    motor_del_generador().apagar();
  }

  // Leaving during a run closes the main window; the end of the run then
  // shows nothing and shuts nothing down.
  void leavingDuringARunLeavesTheEngineAlone() {
    mdkalp.apagar_al_terminar = true;
    servicios().launcher.waits.expect(espera_de_he5(), termina(2));
    // The exit is confirmed inside the wait, so the window closes before the run returns 2. No
    // failure box and no power-off are scripted for that end.
    servicios().launcher.during_wait = [&] { portada->confirma_salida(); };
    servicios().message_box.expect(estilo::pregunta, "Estás seguro que deseas abandonar el programa", respuesta::si);
    portada->btejecutar_Click();
    QVERIFY(!portada->isVisible());
  }

  // Every click asks again; the answer, not the earlier state, decides.
  void theShutDownRequestFollowsEachAnswer() {
    const QString pregunta = "¿Deseas que el ordenador se apague al terminar el cálculo?";
    // Two yes answers in a row keep the request armed instead of toggling it, and the final no
    // disarms it; the tooltip follows each answer.
    for (const auto& [contesta, armado, ayuda] :
         {std::tuple{respuesta::si, true, "Apaga el ordenador al terminar (Activado)"},
          std::tuple{respuesta::si, true, "Apaga el ordenador al terminar (Activado)"},
          std::tuple{respuesta::no, false, "Apaga el ordenador al terminar (Desactivado)"}}) {
      servicios().message_box.expect(estilo::pregunta, pregunta, contesta);
      portada->Toolbar_ButtonClick(portada->boton_barra(14));
      QCOMPARE(mdkalp.apagar_al_terminar, armado);
      QCOMPARE(portada->boton_barra(14)->toolTip(), QString(ayuda));
    }
    // The shut-down action stays enabled whatever the last answer was.
    QVERIFY(controles_portada(*portada).apaga->isEnabled());
  }
};

QTEST_MAIN(Ejecucion)
#include "ejecucion_test.moc"
