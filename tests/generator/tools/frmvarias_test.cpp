/*
 * Tests the batch window, which queues data files from a list and runs the engine once for each
 * queued entry. `add` highlights files in `File1` and clicks `btadd`; OK then runs the queue
 * through the fake portada, whose scripted statuses and `during_run` callback let each test fail,
 * stop or cancel a run partway. The tests check the run order, the progress and label shown during
 * each run, the closing message box, the exit code left in `mdkalp` and whether the armed shutdown
 * is requested.
 */
#include "generator/tools/frmvarias.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "generator/shared_state/mdkalp.h"
#include "generator/engine_run/estado_motor.h"
#include "tests/generator/support/list_texts.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/tools/fake_portada.h"
#include "tests/generator/support/controles_general.h"

using namespace brelto;

using generator_test::control_llamado;

using generator_test::FakePortada;

using generator_test::entries;

namespace {

// Clears first, so only the given names are highlighted; a name not in the list makes `front()`
// undefined.
void select_files(frmvarias& window, const QStringList& names) {
  control_llamado<platform_qt::FileList>(window, "File1")->clearSelection();
  for (const QString& name : names)
    control_llamado<platform_qt::FileList>(window, "File1")
        ->findItems(name, Qt::MatchExactly)
        .front()
        ->setSelected(true);
}

}  // namespace

// Each test gets a fresh window and portada from `init`, and `cleanup` fails the test on any
// problem the bench reports.
class Varias : public QObject {
  Q_OBJECT

  generator_test::TestBench bench;
  FakePortada portada;
  QPointer<frmvarias> window;

  void add(const QStringList& names) {
    select_files(*window, names);
    control_llamado<QToolButton>(*window, "btadd")->click();
  }

 private slots:
  void init() {
    bench.start();
    QDir(bench.folder()).mkdir("datos");
    mdkalp.dir_programa = bench.folder() + "/";
    mdkalp.dir_datos = bench.folder() + "/datos/";
    // Only the three `.dat` files appear in the list; `notas.txt` is there to be left out.
    for (const char* name : {"a.dat", "b.dat", "h2o.dat", "notas.txt"}) {
      QFile file(mdkalp.dir_datos + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    portada = FakePortada{};
    window = new frmvarias(nullptr, portada, portada);
  }
  void cleanup() {
    delete window;
    const QString problems = bench.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  void listsTheDataFilesAndAddsHighlightedOnesInOrder() {
    QCOMPARE(window->windowTitle(), QString("Selección de múltiples ficheros de datos"));
    QCOMPARE(entries(*control_llamado<platform_qt::FileList>(*window, "File1")),
             QStringList({"a.dat", "b.dat", "h2o.dat"}));
    // With nothing highlighted, add queues nothing.
    control_llamado<QToolButton>(*window, "btadd")->click();
    QCOMPARE(control_llamado<QListWidget>(*window, "List1")->count(), 0);
    // Highlighted files are queued in list order, not highlight order, and a file may be queued
    // twice.
    add({"h2o.dat", "a.dat"});
    add({"a.dat"});
    QCOMPARE(entries(*control_llamado<QListWidget>(*window, "List1")), QStringList({"a.dat", "h2o.dat", "a.dat"}));
  }

  void removeTakesTheLastHighlightedElseTheFirst_data() {
    QTest::addColumn<QList<int>>("highlighted");
    QTest::addColumn<QStringList>("left");
    // With nothing highlighted the first entry goes; with several highlighted only the last one
    // goes, so {0, 2} removes h2o.dat.
    QTest::newRow("none") << QList<int>{} << QStringList({"b.dat", "h2o.dat"});
    QTest::newRow("one") << QList<int>{1} << QStringList({"a.dat", "h2o.dat"});
    QTest::newRow("two") << QList<int>{0, 2} << QStringList({"a.dat", "b.dat"});
  }
  void removeTakesTheLastHighlightedElseTheFirst() {
    QFETCH(QList<int>, highlighted);
    QFETCH(QStringList, left);
    add({"a.dat", "b.dat", "h2o.dat"});
    // The list is switched to multi-selection so that two rows can be highlighted at once.
    control_llamado<QListWidget>(*window, "List1")->setSelectionMode(QAbstractItemView::MultiSelection);
    control_llamado<QListWidget>(*window, "List1")->clearSelection();
    for (int index : highlighted) control_llamado<QListWidget>(*window, "List1")->item(index)->setSelected(true);
    control_llamado<QToolButton>(*window, "btdel")->click();
    QCOMPARE(entries(*control_llamado<QListWidget>(*window, "List1")), left);
  }

  void removeOnAnEmptyListDoesNothing() {
    control_llamado<QToolButton>(*window, "btdel")->click();
    QCOMPARE(control_llamado<QListWidget>(*window, "List1")->count(), 0);
  }

  void emptyListRunsNothingAndStaysOpen() {
    window->show();
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QVERIFY(portada.calls.isEmpty());
    QVERIFY(window->isVisible());
  }

  // Another run in progress: the batch starts nothing and stays as it was.
  void whileTheEngineRunsNothingStarts() {
    add({"a.dat"});
    portada.engine_running = true;
    window->show();
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(portada.calls, QStringList({"rechaza"}));
    QVERIFY(window->isVisible());
    QVERIFY(control_llamado<QPushButton>(*window, "OKButton")->isEnabled());
  }

  // Three entries, one of them twice: each run by its bare name, in order,
  // with the progress and the label following; all 0, so the armed
  // shutdown comes after the window has closed.
  void runsEachEntryInOrderThenShutsDown() {
    add({"a.dat", "h2o.dat"});
    add({"a.dat"});
    mdkalp.apagar_al_terminar = true;
    QStringList seen;
    // Each queued entry, the duplicate included, returns status 0.
    portada.statuses = {0, 0, 0};
    portada.during_run = [&](const QString&) {
      // Records the label, the progress as value/maximum and whether OK is enabled, as seen inside
      // each run.
      seen << control_llamado<QLabel>(*window, "lbactual")->text() + " " +
                  QString::number(control_llamado<QProgressBar>(*window, "pgbvarias")->value()) + "/" +
                  QString::number(control_llamado<QProgressBar>(*window, "pgbvarias")->maximum()) +
                  (control_llamado<QPushButton>(*window, "OKButton")->isEnabled() ? " on" : " off");
    };
    window->show();
    control_llamado<QPushButton>(*window, "OKButton")->click();
    // Runs take the bare name without `.dat`; shutdown comes only after all three succeed.
    QCOMPARE(portada.calls, QStringList({"retira ver datos", "run a", "run h2o", "run a", "apagar"}));
    // Progress shows the runs finished before the current one, out of the queue length.
    QCOMPARE(seen, QStringList({"Ejecutando... a 0/3 off", "Ejecutando... h2o 1/3 off", "Ejecutando... a 2/3 off"}));
    QVERIFY(window.isNull() || !window->isVisible());
  }

  // A failure does not stop the batch; one box names each failed run at the
  // end, and there is no shutdown.
  void failuresAreNamedAtTheEndAndStopTheShutdown() {
    add({"a.dat", "b.dat", "h2o.dat"});
    mdkalp.apagar_al_terminar = true;
    // The batch goes on past failures; b succeeds, so only a and h2o are named, each with its
    // cause.
    portada.statuses = {2, 0, -2147221451};
    bench.services().message_box.expect(64,
                                        "No se han ejecutado correctamente:\na (Código 2: el cálculo se ha detenido "
                                        "por un error)\nh2o (No se encuentra el programa kalp)",
                                        1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(portada.calls, QStringList({"retira ver datos", "run a", "run b", "run h2o"}));
    // The exit code is left at h2o's status, the last run.
    QCOMPARE(mdkalp.codigo_salida, -2147221451);
  }

  // A run the user stopped in its console ends the batch there: the box
  // names the failures before it and the stop, and there is no shutdown.
  void aStoppedRunStopsTheBatch() {
    add({"a.dat", "b.dat", "h2o.dat"});
    mdkalp.apagar_al_terminar = true;
    // Status `calculo_detenido` on b ends the batch there, so h2o never runs.
    portada.statuses = {2, calculo_detenido, 0};
    bench.services().message_box.expect(
        64,
        "No se han ejecutado correctamente:\na (Código 2: el cálculo se ha detenido por un error)\n\n"
        "La ejecución se ha detenido en b: Cálculo detenido por el usuario",
        1);
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(portada.calls, QStringList({"retira ver datos", "run a", "run b"}));
    QCOMPARE(mdkalp.codigo_salida, calculo_detenido);
  }

  // Cancel or closing during run 2 asks: Yes stops that run and the
  // batch, No lets both go on to the end.
  void cancelDuringARunAsks_data() {
    QTest::addColumn<bool>("closing");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("calls");
    // A Yes answer stops the current run ("detiene") and skips h2o and the shutdown; No lets
    // everything finish and shut down.
    const QStringList stopped{"retira ver datos", "run a", "run b", "detiene"};
    const QStringList all{"retira ver datos", "run a", "run b", "run h2o", "apagar"};
    QTest::newRow("cancel, yes") << false << int(platform_qt::respuesta::si) << stopped;
    QTest::newRow("cancel, no") << false << int(platform_qt::respuesta::no) << all;
    QTest::newRow("close, yes") << true << int(platform_qt::respuesta::si) << stopped;
    QTest::newRow("close, no") << true << int(platform_qt::respuesta::no) << all;
  }
  void cancelDuringARunAsks() {
    QFETCH(bool, closing);
    QFETCH(int, answer);
    QFETCH(QStringList, calls);
    add({"a.dat", "b.dat", "h2o.dat"});
    mdkalp.apagar_al_terminar = true;
    window->show();
    generator_test::ScriptedMessageBox& boxes = bench.services().message_box;
    // Expects exactly one question, of type 36, answered with the row's reply.
    boxes.expect(36, "¿Detener el cálculo?", static_cast<std::int16_t>(answer));
    const bool yes = answer == platform_qt::respuesta::si;
    if (yes) boxes.expect(64, "La ejecución se ha detenido en b: Cálculo detenido por el usuario", 1);
    bool left_open = false;
    portada.during_run = [&](const QString& name) {
      // Only the second run, b, cancels or closes the window.
      if (name != "b") return;
      if (closing)
        window->close();
      else
        control_llamado<QPushButton>(*window, "btCancel")->click();
      // While the question is pending and answered, the window stays open and the label still
      // names b.
      left_open = window->isVisible() && control_llamado<QLabel>(*window, "lbactual")->text() == "Ejecutando... b";
    };
    control_llamado<QPushButton>(*window, "OKButton")->click();
    QCOMPARE(portada.calls, calls);
    QVERIFY(left_open);
    QVERIFY(window.isNull() || !window->isVisible());
  }
};

QTEST_MAIN(Varias)
#include "frmvarias_test.moc"
