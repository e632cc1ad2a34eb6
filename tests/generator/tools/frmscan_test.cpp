/*
 * Tests the scan window, which walks a molecule in equal steps from an initial data file to a
 * final one, runs the engine once per step and builds a table of diameters and energies. Each test
 * picks files and a step count through `choose`, clicks OK, and checks what the fake editor read
 * and wrote, the calls the fake portada received and the files left in the `datos` and `result`
 * folders. `init` points the shared `mdkalp` folders at a fresh bench folder and writes six data
 * files, so every test starts from the same lists. `engine_writes_results` stands in for the
 * engine, writing one summary and one orbital file per step.
 */
#include "generator/tools/frmscan.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/text_box.h"
#include "generator/engine_run/estado_motor.h"
#include "generator/tools/resumen_scan.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/tools/fake_editor_scan.h"
#include "tests/generator/tools/fake_portada.h"
#include "tests/generator/support/controles_general.h"

using namespace brelto;

using generator_test::control_llamado;

using generator_test::FakeEditorScan;
using generator_test::FakePortada;

namespace {

// QVERIFY inside a void helper only returns from this helper on failure, so the calling test
// carries on with the file unwritten.
void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Gives an empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content.
QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The engine's summary of an MP2 case, as kalp lays it out; the SCF of an
// unconverged one stopped after its last iteration.
QByteArray engine_summary(const QString& hf_total, bool converged = true) {
  // `%1` takes the Hartree-Fock total right-aligned in 14 columns; `%2` puts the unconverged
  // notice straight after the procedure line, or nothing when `converged` is true.
  return QString(
             "    PROGRAMA  *KALP*   V1.0 para WIN98                   CASO:  1\r\n"
             "    PROCEDIMIENTO:  GSS  18\r\n"
             "%2"
             "\r\n"
             "    ENERGIA ELECTRONICA (HF) =      -84.1234567\r\n"
             "    REPULSION NUCLEAR =              9.1234567\r\n"
             "\r\n"
             "    ENERGIA TOTAL (HF) =           %1\r\n"
             "\r\n"
             "    ENERGIA DE CORRELACION (MP2) =  -0.2000000\r\n"
             "\r\n"
             "    ENERGIA ELECTRONICA (MP2) =    -84.3234567\r\n"
             "\r\n"
             "    ENERGIA TOTAL (MP2) =          -75.2000000\r\n")
      .arg(hf_total, 14)
      .arg(converged ? "" : "\r\n\r\n   CONVERGENCIA NO ALCANZADA\r\n   TRAS 9999 ITERACIONES\r\n\r\n")
      .toLatin1();
}

// Gives each step its own energy text, so a table line can be matched to its step; for example k =
// 2 gives "-75.1000074".
QString energy_of(int k) { return QString("-75.%1").arg(1000000 + 37 * k); }

}  // namespace

class Scan : public QObject {
  Q_OBJECT

  generator_test::TestBench bench;
  // Stands for both services the window is given (run and readiness) and records every call as
  // text in `calls`.
  FakePortada portada;
  FakeEditorScan editor;
  // Guarded pointer, because the scan may close the window and tests check `window.isNull()`
  // before using it.
  QPointer<frmscan> window;

  generator_test::ScriptedMessageBox& boxes() { return bench.services().message_box; }

  // The fake engine writes each step's summary (case-shifted, as kalp
  // spells it) and its result file with the orbitals it "converged".
  void engine_writes_results() {
    // The step number is whatever follows the last underscore, so "h2o_10" gives 10 and the energy
    // `energy_of(10)`.
    portada.during_run = [](const QString& name) {
      const int k = name.section('_', -1).toInt();
      // Writes the summary with an upper-case extension, while other tests read tables back as
      // lower-case `.min`.
      write(mdkalp.dir_result + name + ".MIN", engine_summary(energy_of(k)));
      write(mdkalp.dir_result + name + ".RES", ("orbitales de " + name).toUtf8());
    };
  }

  // Selection is never cleared here, so an empty name keeps whatever was highlighted before;
  // `theEditorIsAskedBeforeItsDataSetIsReplaced` relies on this to keep `he.dat` chosen. A name
  // missing from the list makes `front()` undefined.
  void choose(const QString& initial, const QString& final_, const QString& steps) {
    if (!initial.isEmpty())
      control_llamado<platform_qt::FileList>(*window, "File1")
          ->findItems(initial, Qt::MatchExactly)
          .front()
          ->setSelected(true);
    if (!final_.isEmpty())
      control_llamado<platform_qt::FileList>(*window, "File2")
          ->findItems(final_, Qt::MatchExactly)
          .front()
          ->setSelected(true);
    // The step count is always set, even to an empty string, which the validation rows need.
    control_llamado<QLineEdit>(*window, "txtscasos")->setText(steps);
  }

  // Only the engine runs, one per step, leaving out the other portada calls such as "retira ver
  // datos" or "muestra".
  QStringList runs() const { return portada.calls.filter(QRegularExpression("^run ")); }

 private slots:
  // Rebuilds the shared `mdkalp` paths and the six data files for each test, so the file lists
  // always start with six entries.
  void init() {
    bench.start();
    const QString folder = bench.folder() + "/";
    QDir(folder).mkdir("datos");
    QDir(folder).mkdir("result");
    mdkalp.dir_programa = folder;
    mdkalp.dir_datos = folder + "datos/";
    mdkalp.dir_result = folder + "result/";
    write(mdkalp.dir_datos + "h2o.dat", "Hidrógeno 0 0 0\nHidrógeno 1 0 0\nOxígeno 0 1 0\ncoeficientes iniciales\n");
    write(mdkalp.dir_datos + "h2o_fin.dat", "Hidrógeno 0 0 0\nHidrógeno 2 0 0\nOxígeno 0 1 0\ncoeficientes finales\n");
    write(mdkalp.dir_datos + "he.dat", "Helio 0 0 0\ncoeficientes he\n");
    write(mdkalp.dir_datos + "he_fin.dat", "Helio 1.4 0 0\ncoeficientes he fin\n");
    write(mdkalp.dir_datos + "h2.dat", "Hidrógeno 0 0 0\nHidrógeno 0 0 1\ncoeficientes h2\n");
    write(mdkalp.dir_datos + "h2_fin.dat", "Hidrógeno 0 0 0\nHidrógeno 0 0 2\ncoeficientes\n");
    // Resetting both fakes before the window is built drops the calls, scripted statuses and
    // callbacks from the previous test.
    portada = FakePortada{};
    editor = FakeEditorScan{};
    // `portada` is passed for both of the first two service parameters, and the editor fake comes
    // last.
    window = new frmscan(nullptr, portada, portada, editor);
    window->show();
  }
  // The window is deleted before `finish`, so the bench's report covers everything the window did;
  // any text it returns fails the test.
  void cleanup() {
    delete window;
    const QString problems = bench.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  void startsWithBothListsAndTheCheckTicked() {
    QCOMPARE(window->windowTitle(), QString("Scan"));
    QCOMPARE(control_llamado<platform_qt::FileList>(*window, "File1")->count(), 6);
    QCOMPARE(control_llamado<platform_qt::FileList>(*window, "File2")->count(), 6);
    QVERIFY(control_llamado<QCheckBox>(*window, "chkmd")->isChecked());
    // The steps box takes at most four characters, and only digits: typing "1a2-" leaves "12".
    QCOMPARE(dynamic_cast<platform_qt::TextBox&>(*control_llamado<QLineEdit>(*window, "txtscasos")).typing_limit(), 4);
    control_llamado<QLineEdit>(*window, "txtscasos")->setFocus();
    QTest::keyClicks(control_llamado<QLineEdit>(*window, "txtscasos"), "1a2-");
    QCOMPARE(control_llamado<QLineEdit>(*window, "txtscasos")->text(), QString("12"));
  }

  // The rows follow the order of the checks: initial file, final file, files being the same, then
  // the step count. "0" is refused with the same message as an empty count.
  void checksInTheirOrderBeforeAnythingIsLoaded_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("final_");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing chosen") << ""
                                    << ""
                                    << ""
                                    << "Elige un fichero de datos iniciales";
    QTest::newRow("no final") << "h2o.dat"
                              << ""
                              << "2"
                              << "Elige un fichero de datos finales";
    QTest::newRow("the same") << "h2o.dat"
                              << "h2o.dat"
                              << ""
                              << "El archivo inicial y final es el mismo";
    QTest::newRow("no steps") << "h2o.dat"
                              << "h2o_fin.dat"
                              << ""
                              << "Introduce el número de casos que deseas hacer";
    QTest::newRow("zero steps") << "h2o.dat"
                                << "h2o_fin.dat"
                                << "0"
                                << "Introduce el número de casos que deseas hacer";
  }
  void checksInTheirOrderBeforeAnythingIsLoaded() {
    QFETCH(QString, initial);
    QFETCH(QString, final_);
    QFETCH(QString, steps);
    QFETCH(QString, message);
    choose(initial, final_, steps);
    // Expects exactly one box of type 64 with this text and scripts its answer as 1.
    boxes().expect(64, message, 1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    // A failed check stops the scan before the editor loads anything or the portada is called.
    QVERIFY(editor.calls.isEmpty());
    QVERIFY(portada.calls.isEmpty());
    QCOMPARE(mdkalp.mensaje, message);
  }

  void differentCountsStop_data() {
    QTest::addColumn<QString>("final_");
    QTest::addColumn<QString>("message");
    QTest::newRow("nuclei") << "he_fin.dat"
                            << "El archivo inicial y el final no tienen el mismo número de núcleos";
    QTest::newRow("functions") << "h2o_2f.dat"
                               << "El archivo inicial y el final no tienen el mismo número de funciones de base";
  }
  void differentCountsStop() {
    QFETCH(QString, final_);
    QFETCH(QString, message);
    // This file has one more basis function than `h2o.dat` but the same three nuclei, so it
    // reaches the function-count check.
    write(mdkalp.dir_datos + "h2o_2f.dat",
          "Hidrógeno 0 0 0\nHidrógeno 2 0 0\nOxígeno 0 1 0\nfuncion 0 0 0\n"
          "funcion 0 1 0\ncoeficientes\n");
    // Written after the window was built, so the final list must be refreshed before the file can
    // be highlighted.
    control_llamado<platform_qt::FileList>(*window, "File2")->refresh();
    choose("h2o.dat", final_, "3");
    boxes().expect(64, message, 1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    // Both files are loaded before the counts are compared, and the scan stops before writing any
    // step file.
    QCOMPARE(editor.calls, QStringList({"lee h2o.dat", "lee " + final_}));
    QVERIFY(portada.calls.isEmpty());
    QVERIFY(control_llamado<QPushButton>(*window, "OKButton")->isEnabled());
  }

  // Another run in progress: the scan loads, writes and starts nothing.
  void whileTheEngineRunsNothingStarts() {
    engine_writes_results();
    choose("h2o.dat", "h2o_fin.dat", "10");
    // With the engine marked busy, the only portada call is its refusal, and no step file such as
    // `h2o_0.dat` is written.
    portada.engine_running = true;
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(portada.calls, QStringList({"rechaza"}));
    QVERIFY(!QFile::exists(mdkalp.dir_datos + "h2o_0.dat"));
  }

  // Three nuclei, ten steps: the table byte for byte, replacing the
  // engine's summary of the initial data set whatever the case of its name.
  void tenStepsGiveTheTable() {
    // An existing upper-case summary of the initial set must be overwritten with the table, not
    // joined by a lower-case twin.
    write(mdkalp.dir_result + "h2o.MIN", "summary of the initial data set");
    engine_writes_results();
    choose("h2o.dat", "h2o_fin.dat", "10");
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QByteArray expected =
        " PROGRAMA  *KALP*   V1.0 para WIN98\r\n"
        " \r\n"
        " Scan de los \xe1tomos: Hidr\xf3geno Hidr\xf3geno Ox\xed"
        "geno \r\n"
        " \r\n"
        "  Casos         Di\xe1metro         Energ\xed"
        "a\r\n"
        " -------       ----------       ---------\r\n";
    // Diameter is the largest distance between two nuclei. At step 0 the far pair is H(1,0,0) and
    // O(0,1,0), giving sqrt 2 = 1.4142. Ten steps move that hydrogen's x from 1 to 2 in 0.1 steps,
    // so step 1 gives sqrt(1.21 + 1) = 1.4866 and step 10 gives sqrt 5 = 2.2361.
    const char* diameters[] = {"1.4142", "1.4866", "1.5620", "1.6401", "1.7205", "1.8028",
                               "1.8868", "1.9723", "2.0591", "2.1471", "2.2361"};
    // Ten steps give eleven rows, 0 through 10. Five spaces before a one-digit step and four
    // before "10" keep the step number right-aligned.
    for (int k = 0; k <= 10; ++k)
      expected += QString("%1%2           %3        %4\r\n")
                      .arg(k <= 9 ? "     " : "    ")
                      .arg(k)
                      .arg(diameters[k], energy_of(k))
                      .toLatin1();
    // The closing line names the result files by the initial file's base name with a wildcard.
    expected += "\r\n\r\n Para m\xe1s informaci\xf3n ver los archivos h2o*.res\r\n";
    QCOMPARE(read(mdkalp.dir_result + "h2o.MIN"), expected);
    QVERIFY(!QFile::exists(mdkalp.dir_result + "h2o.min"));
    // One run for each of the eleven rows, which also sets the progress maximum to 11.
    QCOMPARE(runs().size(), 11);
    QCOMPARE(portada.calls.front(), QString("retira ver datos"));
    QCOMPARE(portada.calls.back(), "muestra " + mdkalp.dir_result + "h2o.MIN");
    QCOMPARE(control_llamado<QProgressBar>(*window, "pgbscan")->maximum(), 11);
    // The editor's name box holds the last step written, and the last position written is the
    // oxygen, which does not move.
    QCOMPARE(editor.name_box, QString("h2o_10"));
    QCOMPARE(editor.written.last(), QString("3: 0. 1. 0."));
    QVERIFY(!mdkalp.modificado);
    QCOMPARE(mdkalp.codigo_salida, 0);
    QVERIFY(window.isNull() || !window->isVisible());
  }

  // x from 0 to 1.4 in two steps; the nucleus that does not move stays. A
  // function given by coordinates goes from its initial place to its final
  // one as a nucleus does, one that stays keeps its place, one centred on
  // its nucleus is left to the editor.
  void twoStepsMoveInEqualParts() {
    // Two helium nuclei and four functions: the first of each moves along x, the second stays, f3
    // is centred and f4 moves along z from -2 to -2.5.
    engine_writes_results();
    write(mdkalp.dir_datos + "dos.dat",
          "Helio 0 0 0\nHelio 0 5 -1.25\nfuncion 0 0 0\nfuncion 0 5 -1.25\n"
          "funcion 0 0 0 centrada\nfuncion 0 0 -2\ncoeficientes\n");
    write(mdkalp.dir_datos + "dos_fin.dat",
          "Helio 1.4 0 0\nHelio 0 5 -1.25\nfuncion 1.4 0 0\nfuncion 0 5 -1.25\n"
          "funcion 1.4 0 0 centrada\nfuncion 0 0 -2.5\ncoeficientes\n");
    control_llamado<platform_qt::FileList>(*window, "File1")->refresh();
    control_llamado<platform_qt::FileList>(*window, "File2")->refresh();
    choose("dos.dat", "dos_fin.dat", "2");
    // The names are taken at the start: another highlight meanwhile changes nothing.
    const auto engine = portada.during_run;
    portada.during_run = [&](const QString& name) {
      engine(name);
      control_llamado<platform_qt::FileList>(*window, "File1")->clearSelection();
      control_llamado<platform_qt::FileList>(*window, "File1")
          ->findItems("he.dat", Qt::MatchExactly)
          .front()
          ->setSelected(true);
    };
    control_llamado<QPushButton>(*window, "OKButton")->click();
    // Each step writes nuclei 1 and 2 and functions f1, f2 and f4, never f3. The midpoint of x
    // from 0 to 1.4 is 0.7, and f4's z goes -2, -2.25, -2.5.
    QCOMPARE(editor.written,
             QStringList({"1: 0. 0. 0.", "2: 0. 5. -1.25", "f1: 0. 0. 0.", "f2: 0. 5. -1.25", "f4: 0. 0. -2.",
                          "1: 0.7 0. 0.", "2: 0. 5. -1.25", "f1: 0.7 0. 0.", "f2: 0. 5. -1.25", "f4: 0. 0. -2.25",
                          "1: 1.4 0. 0.", "2: 0. 5. -1.25", "f1: 1.4 0. 0.", "f2: 0. 5. -1.25", "f4: 0. 0. -2.5"}));
    QCOMPARE(runs(), QStringList({"run dos_0", "run dos_1", "run dos_2"}));
  }

  void eachStepStartsFromTheOrbitalsOfTheStepBefore() {
    engine_writes_results();
    choose("he.dat", "he_fin.dat", "2");
    control_llamado<QPushButton>(*window, "OKButton")->click();
    // Both end files are read once. Each step is then saved, and every step but the last reads
    // back its orbitals for the next step.
    QCOMPARE(editor.calls, QStringList({"lee he.dat", "lee he_fin.dat", "guarda he_0.dat", "leeres he_0.RES",
                                        "guarda he_1.dat", "leeres he_1.RES", "guarda he_2.dat"}));
    // Step 0 takes the final file's coefficients. Later steps take the orbitals the engine wrote
    // for the step before, as the fake's `.RES` text shows.
    QVERIFY(read(mdkalp.dir_datos + "he_0.dat").endsWith("coeficientes he fin\n"));
    QVERIFY(read(mdkalp.dir_datos + "he_1.dat").endsWith("coeficientes orbitales de he_0\n"));
    QVERIFY(read(mdkalp.dir_datos + "he_2.dat").endsWith("coeficientes orbitales de he_1\n"));
    // One nucleus: no diameter.
    QVERIFY(read(mdkalp.dir_result + "he.min").contains("     2           0.0000        " + energy_of(2).toLatin1()));
  }

  // With the box unticked no orbitals are read back, so every step keeps the final file's
  // coefficients.
  void unticked_everyStepKeepsTheFinalOrbitals() {
    engine_writes_results();
    control_llamado<QCheckBox>(*window, "chkmd")->setChecked(false);
    choose("he.dat", "he_fin.dat", "1");
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QVERIFY(editor.calls.filter("leeres").isEmpty());
    QVERIFY(read(mdkalp.dir_datos + "he_1.dat").endsWith("coeficientes he fin\n"));
  }

  // Positions written with an exponent ("E" or Fortran's "D") are read as
  // the editor reads them, not up to the letter.
  void positionsWithExponentsAreReadWhole_data() {
    QTest::addColumn<QString>("initial_x");
    QTest::addColumn<QString>("final_x");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("written");
    // "1.5E-2" is read as 0.015, not 1.5. With one step there are two positions, the two ends.
    QTest::newRow("E") << "1.5E-2"
                       << "2.5E-2"
                       << "1" << QStringList({"1: 0.015 0. 0.", "1: 0.025 0. 0."});
    // The Fortran "d" exponent is read too, and the midpoint of -0.15 and 0.15 is written as "0.".
    QTest::newRow("d, through zero") << "-1.5d-1"
                                     << "1.5d-1"
                                     << "2" << QStringList({"1: -0.15 0. 0.", "1: 0. 0. 0.", "1: 0.15 0. 0."});
  }
  void positionsWithExponentsAreReadWhole() {
    QFETCH(QString, initial_x);
    QFETCH(QString, final_x);
    QFETCH(QString, steps);
    QFETCH(QStringList, written);
    engine_writes_results();
    write(mdkalp.dir_datos + "exp.dat", ("Helio " + initial_x + " 0 0\ncoeficientes\n").toUtf8());
    write(mdkalp.dir_datos + "exp_fin.dat", ("Helio " + final_x + " 0 0\ncoeficientes\n").toUtf8());
    control_llamado<platform_qt::FileList>(*window, "File1")->refresh();
    control_llamado<platform_qt::FileList>(*window, "File2")->refresh();
    choose("exp.dat", "exp_fin.dat", steps);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(editor.written, written);
  }

  // Loading the end files replaces the editor's data set: the scan asks
  // first, after its own checks, and starts nothing when the user stays.
  void theEditorIsAskedBeforeItsDataSetIsReplaced_data() {
    QTest::addColumn<bool>("lets_go");
    QTest::newRow("let go") << true;
    QTest::newRow("stay") << false;
  }
  void theEditorIsAskedBeforeItsDataSetIsReplaced() {
    QFETCH(bool, lets_go);
    engine_writes_results();
    editor.lets_go = lets_go;
    // Without a final file the scan's own check fails first, so the editor is not yet asked to
    // give up its data set.
    choose("he.dat", "", "1");
    boxes().expect(64, "Elige un fichero de datos finales", 1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(editor.asked_to_leave, 0);
    // `he.dat` stays highlighted from the first `choose`, so this click passes the checks and
    // reaches the editor's question.
    choose("", "he_fin.dat", "1");
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(editor.asked_to_leave, 1);
    QCOMPARE(editor.calls.isEmpty(), !lets_go);
    // Letting go gives two runs for one step, the two ends. Staying loads nothing, runs nothing
    // and leaves the window open.
    QCOMPARE(runs().size(), lets_go ? 2 : 0);
    QCOMPARE(!window.isNull() && window->isVisible(), !lets_go);
  }

  // Steps whose SCF stopped unconverged: their lines say so after the
  // energy, the other columns where they stand, and a closing box names
  // them, as the batch names its failed runs, before the table is shown.
  void unconvergedStepsAreNamed() {
    // Shutdown is armed, but with steps unconverged it is still requested before the table is
    // shown.
    mdkalp.apagar_al_terminar = true;
    portada.during_run = [](const QString& name) {
      const int k = name.section('_', -1).toInt();
      // Only step 1 converges; steps 0 and 2 carry the unconverged notice in their summaries.
      write(mdkalp.dir_result + name + ".MIN", engine_summary(energy_of(k), k == 1));
      write(mdkalp.dir_result + name + ".RES", ("orbitales de " + name).toUtf8());
    };
    choose("he.dat", "he_fin.dat", "2");
    boxes().expect(64, "Convergencia no alcanzada en:\nhe_0\nhe_2", 1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    const QStringList table = QString::fromLatin1(read(mdkalp.dir_result + "he.min")).split("\r\n");
    // The six header lines come first, so rows 0 to 2 are at indexes 6 to 8; the notice follows
    // the energy after two spaces.
    QCOMPARE(table.mid(6, 3),
             QStringList({"     0           0.0000        " + energy_of(0) + "  CONVERGENCIA NO ALCANZADA",
                          "     1           0.0000        " + energy_of(1),
                          "     2           0.0000        " + energy_of(2) + "  CONVERGENCIA NO ALCANZADA"}));
    // `lee_energia_min` reads a step's summary by its bare name, giving the energy text and
    // whether the SCF converged.
    QCOMPARE(lee_energia_min("he_0").texto, energy_of(0));
    QVERIFY(!lee_energia_min("he_0").convergida && lee_energia_min("he_1").convergida);
    QCOMPARE(portada.calls.mid(portada.calls.size() - 2),
             QStringList({"apagar", "muestra " + mdkalp.dir_result + "he.min"}));
  }

  // The MP2 summary holds two totals; the table takes the Hartree-Fock one.
  void energyIsTheHartreeFockTotal() {
    // The fixture's MP2 total is "-75.2000000"; the parser must return the HF total given here
    // instead.
    write(mdkalp.dir_result + "caso.MIN", engine_summary("-75.9876543"));
    QCOMPARE(lee_energia_min("caso").texto, QString("-75.9876543"));
    write(mdkalp.dir_result + "una.min", "    PROGRAMA  *KALP*\r\n    TIPO DE INTEGRAL: S\r\n    VALOR=  1.0\r\n");
    // A summary without a total energy, and a missing summary, both throw `ParadaScan`.
    QVERIFY_THROWS_EXCEPTION(ParadaScan, lee_energia_min("una"));
    QVERIFY_THROWS_EXCEPTION(ParadaScan, lee_energia_min("ninguna"));
  }

  // A step that fails stops the scan with its cause; what was written stays,
  // the window stays usable, and a second scan then runs through.
  void aFailingStepStopsAndTheNextScanWorks_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("save_failure");
    QTest::addColumn<QString>("cause");
    // Each row makes step h2_1 fail: an engine status, a missing engine, a save the editor
    // refuses, or a user stop.
    QTest::newRow("engine status") << 2 << ""
                                   << "Código 2: el cálculo se ha detenido por un error";
    QTest::newRow("engine missing") << -2147221451 << ""
                                    << "No se encuentra el programa kalp";
    QTest::newRow("validation") << 0 << "la validación ha fallado"
                                << "la validación ha fallado";
    QTest::newRow("stopped by the user") << calculo_detenido << ""
                                         << "Cálculo detenido por el usuario";
  }
  void aFailingStepStopsAndTheNextScanWorks() {
    QFETCH(int, status);
    QFETCH(QString, save_failure);
    QFETCH(QString, cause);
    engine_writes_results();
    mdkalp.apagar_al_terminar = true;
    // With no save failure, the first run returns 0 and the second returns the row's status.
    if (save_failure.isEmpty())
      portada.statuses = {0, status};
    else
      editor.failures["h2_1.dat"] = save_failure;
    choose("h2.dat", "h2_fin.dat", "2");
    boxes().expect(64, "El scan se ha detenido en el caso h2_1: " + cause, 1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    // After a failure the window stays open, OK and the file list are enabled again, and no
    // shutdown is requested.
    QVERIFY(window->isVisible());
    QVERIFY(control_llamado<QPushButton>(*window, "OKButton")->isEnabled() &&
            control_llamado<platform_qt::FileList>(*window, "File1")->isEnabled());
    QVERIFY(!portada.calls.contains("apagar"));
    // Six header line endings plus the one row for h2_0 that finished before the failure.
    QCOMPARE(read(mdkalp.dir_result + "h2.min").count("\r\n"), 7);
    editor.failures.clear();
    portada.calls.clear();
    // The highlights and step count are unchanged, so the second click runs all three steps.
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(runs(), QStringList({"run h2_0", "run h2_1", "run h2_2"}));
    QCOMPARE(portada.calls.mid(portada.calls.size() - 2),
             QStringList({"apagar", "muestra " + mdkalp.dir_result + "h2.min"}));
  }

  // Cancel during step 1: that run ends, its line is written, no step 2.
  void cancelDuringARunStopsAfterIt() {
    engine_writes_results();
    choose("he.dat", "he_fin.dat", "3");
    const auto engine = portada.during_run;
    // While a step runs, OK and the file list are disabled; Cancel is clicked inside the second
    // run.
    portada.during_run = [&](const QString& name) {
      engine(name);
      QVERIFY(!control_llamado<QPushButton>(*window, "OKButton")->isEnabled() &&
              !control_llamado<platform_qt::FileList>(*window, "File1")->isEnabled());
      if (name == "he_1") control_llamado<QPushButton>(*window, "btCancel")->click();
    };
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(runs(), QStringList({"run he_0", "run he_1"}));
    // Six header line endings plus rows for he_0 and he_1: the cancelled run finishes and is
    // written, and the table is not shown.
    QCOMPARE(read(mdkalp.dir_result + "he.min").count("\r\n"), 8);
    QVERIFY(portada.calls.filter("muestra").isEmpty());
    QVERIFY(window.isNull() || !window->isVisible());
  }
};

QTEST_MAIN(Scan)
#include "frmscan_test.moc"
