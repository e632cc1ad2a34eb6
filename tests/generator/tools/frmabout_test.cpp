/*
 * Tests the About window: its title and labels, the logo clip loaded from the help folder, closing
 * by Enter or Escape, the system information button and the web link. The button asks the launcher
 * for the first installed tool and either starts it or, when none is found or starting fails,
 * shows a message. All outside calls go to the bench's scripted services, and cleanup() fails a
 * test whose calls differ from the script.
 */
#include "generator/tools/frmabout.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "generator/shared_state/mdkalp.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_general.h"

using namespace brelto;

using generator_test::control_llamado;

class AcercaDe : public QObject {
  Q_OBJECT

  generator_test::TestBench bench;
  // A QPointer turns null if the window deletes itself when closed, so the delete in cleanup() is
  // then a no-op.
  QPointer<frmAbout> window;

 private slots:
  void init() {
    bench.start();
    // The clip is looked up under dir_help, so pointing it at the build's help folder lets the
    // animation load.
    mdkalp.dir_help = QString(HELP_DIR) + "/";
    window = new frmAbout(nullptr);
    window->show();
  }
  void cleanup() {
    delete window;
    const QString problems = bench.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  void showsTitleVersionAndTheLogoClip() {
    QCOMPARE(window->windowTitle(), QString("Acerca de Brelto"));
    QCOMPARE(control_llamado<QLabel>(*window, "lblTitle")->text(), QString("Brelto"));
    QCOMPARE(control_llamado<QLabel>(*window, "lblVersion")->text(),
             QString("Versión: 1.0 para Windows 98 (Marzo 2000)"));
    QCOMPARE(control_llamado<QLabel>(*window, "lblDisclaimer")->text(), QString("Realizado por:"));
    QVERIFY(control_llamado<platform_qt::Animation>(*window, "Animation1")->frame_count() > 0);
    QVERIFY(control_llamado<platform_qt::Animation>(*window, "Animation1")->is_playing());
  }

  void withoutTheClipTheAnimationStaysBlank() {
    // The empty temporary folder holds no clip, so the animation ends up with zero frames.
    mdkalp.dir_help = bench.folder() + "/";
    frmAbout blank(nullptr);
    QCOMPARE(control_llamado<platform_qt::Animation>(blank, "Animation1")->frame_count(), 0);
  }

  void enterAndEscapeClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
  }
  void enterAndEscapeClose() {
    QFETCH(int, key);
    control_llamado<QPushButton>(*window, "cmdSysInfo")->setFocus();
    QTest::keyClick(control_llamado<QPushButton>(*window, "cmdSysInfo"), Qt::Key(key));
    // Either outcome counts as closed: the window deleted or only hidden.
    QVERIFY(window.isNull() || !window->isVisible());
  }

  void systemInformationStartsTheFirstToolInstalled() {
    // "start hardinfo" is expected although kinfocenter is installed too: find_program returns the
    // first installed name in the window's own candidate order, not in this list's order.
    bench.services().launcher.installed = {"kinfocenter", "hardinfo"};
    bench.services().launcher.starts.expect("start hardinfo", true);
    control_llamado<QPushButton>(*window, "cmdSysInfo")->click();
  }

  void withoutAToolTheBoxSaysSo_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("starts");
    QTest::newRow("none installed") << QStringList{} << false;
    QTest::newRow("start fails") << QStringList{"hardinfo"} << true;
  }
  void withoutAToolTheBoxSaysSo() {
    QFETCH(QStringList, installed);
    QFETCH(bool, starts);
    bench.services().launcher.installed = installed;
    // With nothing installed no start is scripted, so any start call would show up as unexpected
    // in cleanup().
    if (starts) bench.services().launcher.starts.expect("start hardinfo", false);
    bench.services().message_box.expect(0, "Esta información no está disponible en este momento", 1);
    control_llamado<QPushButton>(*window, "cmdSysInfo")->click();
    QCOMPARE(bench.services().message_box.titles, QStringList({"Brelto"}));
  }

  void theLinkOpensTheAddress() {
    bench.services().launcher.starts.expect("open address " + frmAbout::direccion_web, true);
    QTest::mouseClick(control_llamado<QLabel>(*window, "Label4"), Qt::LeftButton);
    QCOMPARE(control_llamado<QLabel>(*window, "Label4")->text(), frmAbout::direccion_web);
  }
};

QTEST_MAIN(AcercaDe)
#include "frmabout_test.moc"
