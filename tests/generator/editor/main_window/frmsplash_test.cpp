/*
 * Tests the splash screen, which shows its logo over the whole window and counts one-second ticks.
 * On the fifth tick, or on a click on the image, it emits muestra_principal once, hides, stops its
 * timer and deletes itself later.
 */
#include "generator/editor/main_window/frmsplash.h"

#include <QPointer>
#include <QtTest>

#include "tests/generator/support/controles_general.h"

using namespace brelto;

using generator_test::control_llamado;

namespace {

// The logo is read from the help folder given at build time.
const QString logo = QString(HELP_DIR) + "/logo.bmp";

}  // namespace

class Splash : public QObject {
  Q_OBJECT

 private slots:
  void loadsTheLogoOverTheWholeWindow() {
    frmSplash splash(logo);
    QCOMPARE(splash.size(), QSize(492, 283));
    QCOMPARE(control_llamado<QLabel>(splash, "Image1")->geometry(), splash.rect());
    QVERIFY(splash.windowFlags() & Qt::SplashScreen);
    QVERIFY(splash.windowTitle().isEmpty());
    const QImage imagen = control_llamado<QLabel>(splash, "Image1")->pixmap().toImage();
    QCOMPARE(imagen.size(), QSize(492, 283));
    // A pixel near the corner proves the bitmap itself loaded, not just some image of the right
    // size.
    QCOMPARE(QColor(imagen.pixel(10, 10)), QColor(0, 0, 192));
    QVERIFY(splash.Timer1.isActive());
    QCOMPARE(splash.Timer1.interval(), 1000);
  }

  void aMissingLogoLeavesTheWindowWhite() {
    frmSplash splash(QString(HELP_DIR) + "/no-such-logo.bmp");
    QVERIFY(control_llamado<QLabel>(splash, "Image1")->pixmap().isNull());
    // With no image, the window's own white background shows through.
    QCOMPARE(QColor(splash.grab().toImage().pixel(100, 100)), QColor(Qt::white));
  }

  void theFifthTickShowsTheMainWindowOnce() {
    // Created on the heap and watched through a QPointer, so its self-deletion can be observed.
    QPointer<frmSplash> splash = new frmSplash(logo);
    splash->show();
    int mostrada = 0;
    connect(splash, &frmSplash::muestra_principal, this, [&] { ++mostrada; });
    // Ticks are driven by calling the slot directly instead of waiting for the timer.
    for (int tick = 1; tick <= 4; ++tick) splash->Timer1_Timer();
    QCOMPARE(mostrada, 0);
    QVERIFY(splash->isVisible());
    splash->Timer1_Timer();
    QCOMPARE(mostrada, 1);
    QVERIFY(!splash->isVisible());
    QVERIFY(!splash->Timer1.isActive());
    // Ticks and clicks after the main window has been shown must not emit the signal again.
    splash->Timer1_Timer();
    splash->Image1_Click();
    QCOMPARE(mostrada, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The splash has scheduled its own deletion, and it is gone once deferred deletes run.
    QVERIFY(splash.isNull());
  }

  void aClickShowsTheMainWindowAtOnce() {
    QPointer<frmSplash> splash = new frmSplash(logo);
    splash->show();
    int mostrada = 0;
    connect(splash, &frmSplash::muestra_principal, this, [&] { ++mostrada; });
    // A real mouse click on the image emits the signal at once, without waiting for any tick.
    QTest::mouseClick(control_llamado<QLabel>(*splash, "Image1"), Qt::LeftButton);
    QCOMPARE(mostrada, 1);
    QVERIFY(!splash->Timer1.isActive());
    for (int tick = 1; tick <= 5; ++tick) splash->Timer1_Timer();
    QCOMPARE(mostrada, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(splash.isNull());
  }
};

QTEST_MAIN(Splash)
#include "frmsplash_test.moc"
