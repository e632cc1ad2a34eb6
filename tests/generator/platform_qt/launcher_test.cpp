#include "generator/platform_qt/launcher.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "generator/platform_qt/console_window.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using platform_qt::ConsoleWindow;
using platform_qt::QtLauncher;

namespace {

// Runs the action once the console shows the text, looking every 10 ms
// while the wait goes on.
void when_console_shows(QtLauncher& launcher, const QString& text, std::function<void(ConsoleWindow&)> action) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &launcher, text, action] {
    ConsoleWindow* console = launcher.console();
    if (!console || !console->output->toPlainText().contains(text)) return;
    poll->stop();
    poll->deleteLater();
    action(*console);
  });
  poll->start(10);
}

// A script that waits until the file "go" appears in its folder, which the
// test makes at the moment it means, then runs the rest; after a minute
// without it, it gives up with status 9.
QString once_told_to_go(const QString& rest) {
  return "i=0; while [ ! -e go ]; do i=$((i + 1)); [ $i -le 6000 ] || exit 9; sleep 0.01; done; " + rest;
}

void tell_to_go(const QTemporaryDir& folder) { QFile(folder.filePath("go")).open(QIODevice::WriteOnly); }

void type_line(ConsoleWindow& console, const QString& line) {
  console.input->setText(line);
  QTest::keyClick(console.input, Qt::Key_Return);
}

}  // namespace

class Launchers : public QObject {
  Q_OBJECT

  // The question a console closed during a run asks.
  generator_test::ScriptedMessageBox boxes;

  void expect_stop_question(std::int16_t answer) {
    boxes.expect(platform_qt::estilo::pregunta, "¿Detener el cálculo?", answer);
  }

 private slots:
  void init() {
    boxes = {};
    platform_qt::services().message_box = &boxes;
  }
  void cleanup() {
    platform_qt::services().message_box = nullptr;
    QCOMPARE(boxes.script.problems(), QStringList());
  }

  void findsTheFirstInstalledProgram() {
    QtLauncher launcher;
    QCOMPARE(launcher.find_program({"no-such-program-of-ours", "sh", "true"}), QString("sh"));
    QCOMPARE(launcher.find_program({"no-such-program-of-ours"}), QString());
  }

  void waitsForTheExitStatusInTheFolderGiven() {
    QTemporaryDir folder;
    QtLauncher launcher;
    const auto outcome = launcher.start_and_wait("sh", {"-c", "pwd > where; exit 3"}, folder.path(), 1);
    QVERIFY(outcome.started);
    QCOMPARE(outcome.status, 3);
    QFile where(folder.filePath("where"));
    QVERIFY(where.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(where.readAll()).trimmed(), QDir(folder.path()).canonicalPath());
  }

  // What a program wrote last, as its failure's box quotes it: the last
  // lines that hold text, no more than three, none above a blank line.
  void theLastLinesWrittenComeBackWithTheStatus_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("after a blank line") << "KALP\\n\\n LINEA 31: SE ESPERABA\\n"
                                        << " LINEA 31: SE ESPERABA";
    QTest::newRow("blank lines after") << "a\\n\\n x\\r\\n y\\n\\n   \\n"
                                       << " x\n y";
    QTest::newRow("three at most") << "a\\nb\\nc\\nd"
                                   << "b\nc\nd";
    QTest::newRow("nothing written") << ""
                                     << "";
  }
  void theLastLinesWrittenComeBackWithTheStatus() {
    QFETCH(QString, written);
    QFETCH(QString, quoted);
    QTemporaryDir folder;
    QtLauncher launcher;
    const auto outcome = launcher.start_and_wait("sh", {"-c", "printf '" + written + "'; exit 1"}, folder.path(), 1);
    QCOMPARE(outcome.status, 1);
    QCOMPARE(outcome.last_lines, quoted);
  }

  // The arguments reach the program as they are: no shell reads them.
  void argumentsAreNotReadByAShell() {
    QTemporaryDir folder;
    QtLauncher launcher;
    const auto outcome =
        launcher.start_and_wait("sh", {"-c", "test \"$1\" = 'a b; exit 9'", "sh", "a b; exit 9"}, folder.path(), 1);
    QCOMPARE(outcome.status, 0);
  }

  void theWindowsKeepWorkingDuringTheWait() {
    QTemporaryDir folder;
    QtLauncher launcher;
    QTimer::singleShot(0, [&] { tell_to_go(folder); });
    const auto outcome = launcher.start_and_wait("sh", {"-c", once_told_to_go("exit 0")}, folder.path(), 1);
    QVERIFY(outcome.started);
    QCOMPARE(outcome.status, 0);
  }

  void aSignalEndsWithMinusOneAndAMissingProgramDoesNotStart() {
    QTemporaryDir folder;
    QtLauncher launcher;
    const auto killed = launcher.start_and_wait("sh", {"-c", "kill -9 $$"}, folder.path(), 1);
    QVERIFY(killed.started);
    QCOMPARE(killed.status, -1);
    const auto missing = launcher.start_and_wait(folder.filePath("kalp"), {}, folder.path(), 1);
    QVERIFY(!missing.started);
    QVERIFY(!missing.failure.isEmpty());
    QCOMPARE(missing.start_error, platform_qt::start_error::missing);
    QVERIFY(!launcher.start(folder.filePath("kalp"), {}));
  }

  void aProgramThatIsNotExecutableDoesNotStart() {
    QTemporaryDir folder;
    QFile program(folder.filePath("kalp"));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\nexit 0\n");
    program.close();
    QtLauncher launcher;
    const auto outcome = launcher.start_and_wait(program.fileName(), {"he5"}, folder.path(), 1);
    QVERIFY(!outcome.started);
    QCOMPARE(outcome.start_error, platform_qt::start_error::not_executable);
    QVERIFY(!launcher.console());
  }

  // The program's questions are answered in its console: what it writes
  // shows there, a typed line reaches its input. The console closed during
  // the run and answered No stays, and keeps its text afterwards.
  void theConsoleShowsTheOutputAndPassesTypedLines() {
    QTemporaryDir folder;
    QtLauncher launcher;
    expect_stop_question(platform_qt::respuesta::no);
    bool refused_to_close = false;
    when_console_shows(launcher, "¿SEGUIR? (S/N)", [&](ConsoleWindow& console) {
      QVERIFY(console.isVisible());
      QVERIFY(console.running());
      refused_to_close = !console.close() && console.isVisible();
      type_line(console, "ñandú");
    });
    const auto outcome =
        launcher.start_and_wait("sh",
                                {"-c", "printf '\302\277SEGUIR? (S/N)'; read answer; echo \"leído: $answer\"; exit 4"},
                                folder.path(), 1);
    QCOMPARE(outcome.status, 4);
    QVERIFY(refused_to_close);
    ConsoleWindow& console = *launcher.console();
    QCOMPARE(console.output->toPlainText(), QString("¿SEGUIR? (S/N)ñandú\nleído: ñandú\n"));
    QVERIFY(console.windowTitle().endsWith("terminado con el código 4"));
    QVERIFY(!console.input->isEnabled());
    QVERIFY(console.close());
  }

  // Closing the console during the run asks first: No keeps the program
  // going, Yes kills it at once and the console closes, as asked, once the
  // program has gone, its text kept for the next look.
  void closingTheConsoleAsksAndYesStopsTheProgram() {
    QTemporaryDir folder;
    QtLauncher launcher;
    expect_stop_question(platform_qt::respuesta::no);
    expect_stop_question(platform_qt::respuesta::si);
    bool kept_after_no = false;
    bool open_until_the_program_goes = false;
    when_console_shows(launcher, "calculando", [&](ConsoleWindow& console) {
      kept_after_no = !console.close() && console.running();
      open_until_the_program_goes = !console.close() && console.isVisible();
    });
    // exec: the shell's own process is the one killed, with nothing left
    // behind. Had nobody killed it, it would end by itself with status 0.
    const auto outcome = launcher.start_and_wait("sh", {"-c", "echo calculando; exec sleep 30"}, folder.path(), 1);
    QVERIFY(kept_after_no);
    QVERIFY(open_until_the_program_goes);
    QVERIFY(outcome.started);
    QVERIFY(outcome.stopped);
    QCOMPARE(outcome.status, -1);
    ConsoleWindow& console = *launcher.console();
    QCOMPARE(console.output->toPlainText(), QString("calculando\nCálculo detenido por el usuario\n"));
    QVERIFY(console.windowTitle().endsWith(" - detenido por el usuario"));
    QVERIFY(!console.isVisible());
  }

  // The last window closed during a run (the console hidden) does not end
  // the application before the program: the wait is not cut short, which
  // would kill the program.
  void theApplicationOutlivesItsWindowsWhileAProgramRuns() {
    QTemporaryDir folder;
    QtLauncher launcher;
    QWidget last_window;
    last_window.show();
    platform_qt::WaitOutcome outcome;
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        last_window.close();
        tell_to_go(folder);
      });
      outcome = launcher.start_and_wait("sh", {"-c", once_told_to_go("echo fin > hecho")}, folder.path(), 0);
    });
    QApplication::exec();
    QVERIFY(outcome.started);
    QCOMPARE(outcome.status, 0);
    QVERIFY(QFile::exists(folder.filePath("hecho")));
  }

  // The console of a run that ended with the program's windows open does
  // not keep the application going once they close; one that outlived them
  // does, until the user closes it.
  void anIdleConsoleEndsWithTheLastWindow() {
    QTemporaryDir folder;
    QtLauncher launcher;
    QWidget main_window;
    main_window.show();
    bool quit_by_itself = true;
    QTimer::singleShot(0, [&] {
      QVERIFY(launcher.start_and_wait("sh", {"-c", "echo hecho"}, folder.path(), 1).started);
      QVERIFY(launcher.console()->isVisible());
      main_window.close();
    });
    QTimer never_quit;  // a safety net only: stopped when this test ends
    never_quit.setSingleShot(true);
    QObject::connect(&never_quit, &QTimer::timeout, [&] {
      quit_by_itself = false;
      QApplication::quit();
    });
    never_quit.start(generator_test::hang_guard_ms);
    QApplication::exec();
    never_quit.stop();
    QVERIFY2(quit_by_itself, generator_test::never_came("the quit once the last window closed").constData());

    main_window.show();
    QTimer::singleShot(0, [&] {
      QTimer::singleShot(0, [&] {
        main_window.close();
        tell_to_go(folder);
      });
      QVERIFY(launcher.start_and_wait("sh", {"-c", once_told_to_go("exit 0")}, folder.path(), 1).started);
      // Queued after whatever the end of the run queued: a quit comes first.
      QTimer::singleShot(0, [&] {
        QVERIFY(launcher.console()->isVisible());
        launcher.console()->close();
      });
    });
    QApplication::exec();
    QVERIFY(!launcher.console()->isVisible());
  }

  // Every run has a fresh console text; style 0 keeps it hidden.
  void theConsoleTakesTheStartStyle_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("maximised");
    QTest::newRow("0 hidden") << 0 << false << false << false;
    QTest::newRow("1 normal") << 1 << true << false << false;
    QTest::newRow("2 minimised") << 2 << true << true << false;
    QTest::newRow("3 maximised") << 3 << true << false << true;
    QTest::newRow("4 normal, no focus") << 4 << true << false << false;
    QTest::newRow("6 minimised, no focus") << 6 << true << true << false;
  }
  void theConsoleTakesTheStartStyle() {
    QFETCH(int, style);
    QFETCH(bool, visible);
    QFETCH(bool, minimised);
    QFETCH(bool, maximised);
    QTemporaryDir folder;
    QtLauncher launcher;
    QVERIFY(launcher.start_and_wait("sh", {"-c", "echo primera"}, folder.path(), 1).started);
    launcher.console()->close();
    QVERIFY(launcher.start_and_wait("sh", {"-c", "echo segunda"}, folder.path(), style).started);
    const ConsoleWindow& console = *launcher.console();
    QCOMPARE(console.output->toPlainText(), QString("segunda\n"));
    QCOMPARE(console.isVisible(), visible);
    QCOMPARE(console.isMinimized(), minimised);
    QCOMPARE(console.isMaximized(), maximised);
    QCOMPARE(console.testAttribute(Qt::WA_ShowWithoutActivating), style == 4 || style == 6);
  }
};

QTEST_MAIN(Launchers)
#include "launcher_test.moc"
