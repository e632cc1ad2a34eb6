/*
 * Tests SystemShutdown::power_off against scripted fakes for its message box and launcher. With CI
 * set, it refuses with an information box. Without CI, it starts systemctl poweroff, and if that
 * start fails it reports the failure in a box. Each test passes only when the fakes report no
 * problems.
 */
#include "generator/platform_qt/shutdown.h"

#include <QtTest>

#include "tests/generator/support/scripted_services.h"

using namespace brelto;

class Shutdowns : public QObject {
  Q_OBJECT

 private slots:
  // CI is saved before each test and restored after it, because the tests set and unset it in the
  // process environment.
  void init() {
    had_ci = qEnvironmentVariableIsSet("CI");
    ci = qgetenv("CI");
  }
  // Restores CI to its saved value, or removes it if it was not set before.
  void cleanup() { had_ci ? qputenv("CI", ci) : qunsetenv("CI"); }

  void underContinuousIntegrationItRefusesWithABox() {
    qputenv("CI", "true");
    generator_test::ScriptedServices fakes;
    fakes.message_box.expect(64, "El ordenador no se apaga: la variable de entorno CI está definida", 1);
    platform_qt::SystemShutdown(fakes.message_box, fakes.launcher).power_off();
    QVERIFY2(fakes.problems().isEmpty(), qPrintable(fakes.problems()));
  }

  void otherwiseItAsksTheSystem() {
    qunsetenv("CI");
    generator_test::ScriptedServices fakes;
    fakes.launcher.starts.expect("start systemctl poweroff", true);
    platform_qt::SystemShutdown(fakes.message_box, fakes.launcher).power_off();
    QVERIFY2(fakes.problems().isEmpty(), qPrintable(fakes.problems()));
  }

  void aRefusedRequestIsShown() {
    qunsetenv("CI");
    generator_test::ScriptedServices fakes;
    // The launcher is scripted to fail the start, which makes power_off show its box.
    fakes.launcher.starts.expect("start systemctl poweroff", false);
    fakes.message_box.expect(64, "No se ha podido apagar el ordenador (systemctl poweroff)", 1);
    platform_qt::SystemShutdown(fakes.message_box, fakes.launcher).power_off();
    QVERIFY2(fakes.problems().isEmpty(), qPrintable(fakes.problems()));
  }

 private:
  bool had_ci = false;
  QByteArray ci;
};

QTEST_MAIN(Shutdowns)
#include "shutdown_test.moc"
