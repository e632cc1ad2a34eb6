// The engine's console and the viewer on the X display: the real kalp runs
// helium in its console, whose text stays after the run; a longer run
// closed from its console asks first and, answered Yes, says it was
// stopped; the viewer shows the summary at its size and caption as the X
// server reports them; the full result printed to a PDF.
// Usage: generator_run_windows <kalp> <helium data file> <folder for the PNGs>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "generator/editor/viewer/archivo_texto.h"
#include "generator/platform_qt/disk_path.h"
#include "generator/editor/viewer/datos.h"
#include "generator/editor/viewer/impresion.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/console_window.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/print_surface.h"
#include "generator/platform_qt/services.h"
#include "tests/engine/run/numeric_case_lines.h"
#include "tests/generator/screenshots/x_geometry.h"

using namespace brelto;

using generator_test::x_geometry;

namespace {

QString engine;
QString helium;
QString picture_folder;

// The console once the X server shows it: its title as the server reports
// it, and its picture.
void check_and_picture(platform_qt::ConsoleWindow& console, const QString& title, const QString& picture) {
  WAIT_FOR(generator_test::waited_exposed(&console), "the console shown");
  TRY_COMPARE(x_geometry(console).name, title);
  console.grab().save(picture_folder + "/" + picture);
}

}  // namespace

class RunWindows : public QObject {
  Q_OBJECT

  QTemporaryDir folder;

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    QDir(folder.path()).mkpath("datos");
    QDir(folder.path()).mkpath("result");
    QVERIFY(QFile::copy(helium, folder.filePath("datos/he5.dat")));
    mdkalp.dir_result = folder.path() + "/result/";
  }

  void consoleKeepsTheRunsText() {
    platform_qt::QtLauncher launcher;
    const platform_qt::WaitOutcome outcome = launcher.start_and_wait(engine, {"he5"}, folder.path(), 1);
    QCOMPARE(outcome.status, 0);
    platform_qt::ConsoleWindow& console = *launcher.console();
    QVERIFY(console.output->toPlainText().contains("...CALCULOS  CONCLUIDOS."));
    check_and_picture(console, "kalp he5 - terminado con el código 0", "consola_kalp.png");
  }

  // Helium in 30 functions of six Gaussians on one thread, seconds long,
  // closed once its integral file is written: the question over the console
  // is answered "Sí", pictured alone and with the whole screen, and the
  // console, its text telling of the stop, closes as asked; the screen
  // pictured without it.
  void consoleAsksBeforeStoppingTheRun() {
    QFile data(folder.filePath("datos/he30.dat"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write(QByteArray::fromStdString(test_support::numeric_case_lines(test_support::helium_case("GSS", 30, 0))));
    data.close();
    platform_qt::QtMessageBox boxes;
    platform_qt::services().message_box = &boxes;
    qputenv("KALP_THREADS", "1");
    platform_qt::QtLauncher launcher;
    QFileSystemWatcher watcher({folder.filePath("result")});
    bool asked = false;
    bool answered = false;
    QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] {
      platform_qt::ConsoleWindow* console = launcher.console();
      if (asked || !console || !QFile::exists(folder.filePath("result/num.int"))) return;
      asked = true;
      QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<platform_qt::MessageDialog*>(QApplication::activeModalWidget());
        if (!question || !generator_test::waited_exposed(question)) return;
        QCoreApplication::processEvents();
        question->grab().save(picture_folder + "/pregunta_detener.png");
        QApplication::primaryScreen()->grabWindow(0).save(picture_folder + "/pantalla_pregunta_detener.png");
        answered = question->button("Sí") && question->button("No");
        question->button("Sí")->click();
      });
      console->close();
    });
    const platform_qt::WaitOutcome outcome = launcher.start_and_wait(engine, {"he30"}, folder.path(), 1);
    qunsetenv("KALP_THREADS");
    platform_qt::services().message_box = nullptr;
    QVERIFY(answered);
    QVERIFY(outcome.stopped);
    platform_qt::ConsoleWindow& console = *launcher.console();
    QVERIFY(console.output->toPlainText().endsWith("\nCálculo detenido por el usuario\n"));
    QCOMPARE(console.windowTitle(), QString("kalp he30 - detenido por el usuario"));
    QVERIFY(!console.isVisible());
    QApplication::primaryScreen()->grabWindow(0).save(picture_folder + "/pantalla_consola_cerrada.png");
  }

  void viewerShowsTheSummary() {
    Datos viewer(nullptr);
    const QString summary = platform_qt::ruta_en_disco(mdkalp.dir_result + "he5.min");
    viewer.muestra(summary, *lee_texto(summary));
    WAIT_FOR(generator_test::waited_exposed(&viewer), "the viewer shown");
    TRY_COMPARE(x_geometry(viewer).size, QSize(613, 361));
    TRY_COMPARE(x_geometry(viewer).name, QString("Archivo de datos y resultados"));
    viewer.grab().save(picture_folder + "/visor_he5_min.png");
  }

  // The full result printed to a PDF, whose first page is kept as a picture.
  void resultPrintsToAPdf() {
    const QString result = platform_qt::ruta_en_disco(mdkalp.dir_result + "he5.res");
    platform_qt::PrinterSurface printer(picture_folder, "impresion_he5");
    const QString pdf = imprime_texto(printer, *lee_texto(result), "Archivo: he5", QDate::currentDate());
    QCOMPARE(pdf, picture_folder + "/impresion_he5.pdf");
    QProcess render;
    render.start("pdftoppm", {"-r", "50", "-png", "-f", "1", "-l", "1", pdf, picture_folder + "/impresion_he5"});
    if (!generator_test::waited_finished(render) && render.error() == QProcess::FailedToStart)
      QSKIP("pdftoppm missing (scripts/setup.sh installs poppler-utils)");
    QCOMPARE(render.exitCode(), 0);
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 4) {
    qWarning("usage: generator_run_windows <kalp> <helium data file> <folder for the PNGs>");
    return 2;
  }
  engine = QString::fromLocal8Bit(argv[1]);
  helium = QString::fromLocal8Bit(argv[2]);
  picture_folder = QString::fromLocal8Bit(argv[3]);
  RunWindows checks;
  const char* test_arguments[] = {argv[0]};
  return QTest::qExec(&checks, 1, const_cast<char**>(test_arguments));
}

#include "run_windows.moc"
