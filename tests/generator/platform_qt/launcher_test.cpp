#include "generator/platform_qt/launcher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using platform_qt::QtLauncher;

class Launchers : public QObject {
  Q_OBJECT

 private slots:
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

  // The arguments reach the program as they are: no shell reads them.
  void argumentsAreNotReadByAShell() {
    QTemporaryDir folder;
    QtLauncher launcher;
    const auto outcome = launcher.start_and_wait("sh", {"-c", "test \"$1\" = 'a b; exit 9'", "sh", "a b; exit 9"},
                                                 folder.path(), 1);
    QCOMPARE(outcome.status, 0);
  }

  void theWindowsKeepWorkingDuringTheWait() {
    QTemporaryDir folder;
    QtLauncher launcher;
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    QVERIFY(launcher.start_and_wait("sleep", {"0.3"}, folder.path(), 1).started);
    QVERIFY(fired);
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
    QVERIFY(!launcher.start(folder.filePath("kalp"), {}));
  }
};

QTEST_MAIN(Launchers)
#include "launcher_test.moc"
