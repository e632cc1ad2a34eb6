// The Run command with the real engine kalp, started through the real
// launcher in its console window: the status it ends with, the answers
// typed in its console, a run stopped there, and the viewer and printout of
// what it wrote.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "generator/editor/viewer/datos.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/console_window.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/print_surface.h"
#include "generator/engine_run/estado_motor.h"
#include "tests/engine/run/numeric_case_lines.h"
#include "tests/generator/support/scripted_services.h"
#include "generator/editor/viewer/visor_archivos.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::control_llamado;

namespace estilo = platform_qt::estilo;
namespace respuesta = platform_qt::respuesta;

namespace {

const QString fuentes = SOURCE_DIR;

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Stage and counter of the integral file's status line; {0, 0} while it is
// missing.
std::pair<int, long> integral_status(const QString& path) {
  const QList<QByteArray> lines = read(path).split('\n');
  if (lines.size() < 2) return {0, 0};
  const QList<QByteArray> fields = lines[1].simplified().split(' ');
  return {fields.value(0).toInt(), fields.value(1).toLong()};
}

// The summary's Hartree-Fock total, as the engine printed it.
QByteArray total_energy_line(const QString& summary) {
  for (const QByteArray& line : read(summary).split('\n'))
    if (line.contains("ENERGIA TOTAL (HF)")) return line.trimmed();
  return {};
}

// Helium in 30 even-tempered s functions of six Gaussians each, its
// integrals in num.int: on one thread its two-electron phase lasts seconds,
// with a checkpoint about every second.
QByteArray long_helium(const std::string& method) {
  return QByteArray::fromStdString(test_support::numeric_case_lines(test_support::helium_case(method, 30, 0)));
}

}  // namespace

class EjecucionMotor : public QObject {
  Q_OBJECT

  generator_test::TestBench banco;
  platform_qt::QtLauncher lanzador;
  std::unique_ptr<frmportada> portada;

  generator_test::ScriptedServices& servicios() { return banco.services(); }

  // The data set, as a save leaves it.
  void guardado(const QString& nombre, const QByteArray& datos) {
    write(mdkalp.dir_datos + nombre + ".dat", datos);
    mdkalp.caso.archivo_actual = nombre + ".dat";
  }

  // Types the next answer into the console each time its question shows
  // there once more, looking every 20 ms while the engine waits.
  void contesta_en_la_consola(const QString& pregunta, const QStringList& respuestas) {
    auto* vigia = new QTimer(this);
    auto pendientes = std::make_shared<QStringList>(respuestas);
    auto dadas = std::make_shared<int>(0);
    connect(vigia, &QTimer::timeout, this, [this, vigia, pregunta, pendientes, dadas] {
      platform_qt::ConsoleWindow* consola = lanzador.console();
      if (pendientes->isEmpty()) return vigia->deleteLater();
      if (!consola || !consola->running() || consola->output->toPlainText().count(pregunta) <= *dadas) return;
      ++*dadas;
      QTest::keyClicks(consola->input, pendientes->takeFirst());
      QTest::keyClick(consola->input, Qt::Key_Return);
    });
    vigia->start(20);
  }

 private slots:
  void init() {
    banco.start();
    platform_qt::services().launcher = &lanzador;
    portada = std::make_unique<frmportada>();
    portada->show();
    portada->nuevoarchivo_Click();
  }
  void cleanup() {
    qunsetenv("KALP_THREADS");
    portada.reset();
    if (lanzador.console()) lanzador.console()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Helium in the five 1s functions of Clementi and Roetti: status 0 with
  // the windows working during the wait, the result button on, and the
  // summary shows their published Hartree-Fock energy -2.8616799 (Atomic
  // Data and Nuclear Data Tables 14, 177 (1974)). Its printout, a PDF here,
  // is one page.
  void heliumRunsAndItsSummaryIsShownAndPrinted() {
    guardado("he5", read(fuentes + "/examples/helio_clementi.dat"));
    bool temporizador = false;
    QTimer::singleShot(0, this, [&] { temporizador = true; });
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 0);
    QVERIFY(temporizador);
    QVERIFY(portada->boton_barra(12)->isEnabled());
    const QString consola = lanzador.console()->output->toPlainText();
    QVERIFY2(consola.contains("...CALCULOS  CONCLUIDOS."), qPrintable(consola));
    QVERIFY(lanzador.console()->isVisible());

    servicios().message_box.expect(estilo::pregunta_cancelable, "¿Quieres ver sólo el resumen de los resultados?",
                                   respuesta::si);
    portada->ver_archivo(1);
    Datos& visor = *portada->visor().abierto();
    QCOMPARE(visor.archivo(), mdkalp.dir_result + "he5.MIN");
    QVERIFY(control_llamado<QPlainTextEdit>(visor, "rtxtdatos")
                ->toPlainText()
                .contains("    ENERGIA TOTAL (HF) =              -2.8616799\n"));

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo missing (scripts/setup.sh installs poppler-utils)");
    platform_qt::SystemPrinters sistema;
    platform_qt::services().printers = &sistema;
    const QString pdf = mdkalp.dir_result + "he5.MIN.pdf";
    servicios().message_box.expect(estilo::informacion,
                                   "No hay ninguna impresora: el documento se ha guardado en " + pdf,
                                   respuesta::aceptar);
    control_llamado<QPushButton>(visor, "btprint")->click();
    QProcess info;
    info.start(pdfinfo, {pdf});
    WAIT_FOR(generator_test::waited_finished(info), "the end of pdfinfo");
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));
  }

  // Convergence on screen: the engine asks for a damping factor after each
  // iteration; 1, 1 and then 0 end the iterations and the run.
  void theConvergenceQuestionsAreAnsweredInTheConsole() {
    QByteArray datos = read(fuentes + "/examples/helio_clementi.dat");
    // Criterion 0 has no convergence record.
    datos.replace("  ANL  1  MP2\r\n  CRITERIOS DE CONVERGENCIA:\r\n  1E-11  0  0\r\n", "  ANL  0  HF\r\n");
    guardado("omg", datos);
    contesta_en_la_consola("si OMG=0  CONCLUYE el proceso iterativo", {"1", "1", "0"});
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 0);
    const QString consola = lanzador.console()->output->toPlainText();
    QCOMPARE(consola.count("si OMG=0  CONCLUYE el proceso iterativo"), 3);
    QVERIFY(portada->boton_barra(12)->isEnabled());
  }

  // The same function twice: the engine asks whether to go on, "N" ends
  // the run with status 3, which the Run command reports.
  void answeringNoEndsTheRunWithItsBox() {
    guardado("doble", read(fuentes + "/tests/fixtures/helio_base_repetida.dat"));
    contesta_en_la_consola("CONTINUAR EL CALCULO? (S/N)", {"N"});
    servicios().message_box.expect(
        estilo::informacion,
        "El fichero no se ha ejecutado correctamente\nCódigo 3: el cálculo se ha detenido a petición del usuario",
        respuesta::aceptar);
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 3);
    QVERIFY(!portada->boton_barra(12)->isEnabled());
  }

  // Closing the console during a run asks: No lets the engine go on, Yes
  // ends it at once, and the run fails as a run does. The integral file it
  // leaves holds its last checkpoint whole, which "LEE" resumes to the
  // energy of a run nobody stopped.
  void aStoppedRunIsResumedToTheUninterruptedEnergy() {
    guardado("he30", long_helium("GSS"));
    const QString integral_file = mdkalp.dir_result + "num.int";
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 0);
    const QByteArray uninterrupted = total_energy_line(mdkalp.dir_result + "he30.MIN");
    const long complete = integral_status(integral_file).second;
    // The Hartree-Fock limit of helium, -2.8616800 (Clementi and Roetti,
    // Atomic Data and Nuclear Data Tables 14, 177 (1974)), less what six
    // Gaussians miss of each Slater function: some microhartree.
    QVERIFY2(std::abs(uninterrupted.split(' ').last().toDouble() + 2.86168) < 1e-5, uninterrupted.constData());
    QVERIFY(QFile::exists(integral_file));

    // One thread, so that the integrals are stored one by one. The question
    // comes at the first file the run writes, the stop once a checkpoint
    // holds a tenth of the integrals but not all: the engine went on after
    // the No. On a loaded machine the watcher's news can come late, after
    // the last of the integrals: that run cannot show a resume, and the
    // stop is tried again on a run of its own, as many times as a load may
    // need (an unloaded machine needs one).
    qputenv("KALP_THREADS", "1");
    long stopped_at = 0;
    std::pair<int, long> left{0, 0};
    QElapsedTimer since_yes;
    for (int attempt = 0; attempt < 10 && (stopped_at == 0 || left.second >= complete); ++attempt) {
      QFile::remove(integral_file);
      servicios().message_box.expect(estilo::pregunta, "¿Detener el cálculo?", respuesta::no);
      QFileSystemWatcher watcher({mdkalp.dir_result});
      bool asked = false;
      bool running_after_no = false;
      stopped_at = 0;
      connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [&] {
        platform_qt::ConsoleWindow* console = lanzador.console();
        if (!console || !console->running() || stopped_at > 0) return;
        if (!asked) {
          asked = true;
          running_after_no = !console->close() && console->running();
          return;
        }
        const auto [stage, counter] = integral_status(integral_file);
        if (stage != 4 || counter < complete / 10 || counter >= complete) return;
        stopped_at = counter;
        servicios().message_box.expect(estilo::pregunta, "¿Detener el cálculo?", respuesta::si);
        servicios().message_box.expect(estilo::informacion,
                                       "El fichero no se ha ejecutado correctamente\nCálculo detenido por el usuario",
                                       respuesta::aceptar);
        since_yes.start();
        console->close();
      });
      portada->btejecutar_Click();
      QVERIFY(running_after_no);
      if (stopped_at == 0) {
        // The run ended before a partial checkpoint was seen.
        QCOMPARE(mdkalp.codigo_ejecucion, 0);
        continue;
      }
      QCOMPARE(mdkalp.codigo_ejecucion, calculo_detenido);
      QVERIFY(!portada->boton_barra(12)->isEnabled());
      platform_qt::ConsoleWindow& console = *lanzador.console();
      QVERIFY(!console.isVisible());  // closed, as asked
      QVERIFY(console.output->toPlainText().endsWith("\nCálculo detenido por el usuario\n"));
      left = integral_status(integral_file);
    }
    qunsetenv("KALP_THREADS");
    QVERIFY2(stopped_at > 0,
             generator_test::never_came("a partial checkpoint before the end of a run, in 10 runs").constData());
    // The file holds the last checkpoint whole: a stage-4 status with part of
    // the integrals.
    const auto [stage, counter] = left;
    QCOMPARE(stage, 4);
    QVERIFY2(counter >= stopped_at && counter < complete, qPrintable(QString("%1 of %2").arg(counter).arg(complete)));
    qInfo("stopped %lld ms after the answer, its file at %ld of %ld integrals",
          static_cast<long long>(since_yes.elapsed()), counter, complete);

    guardado("he30", long_helium("LEE"));
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 0);
    QCOMPARE(integral_status(integral_file).second, complete);
    QCOMPARE(total_energy_line(mdkalp.dir_result + "he30.MIN"), uninterrupted);
    for (const QString& name : QDir(mdkalp.dir_result).entryList(QDir::Files))
      QVERIFY2(!name.endsWith(".tmp"), qPrintable(name + " left behind"));
  }

  // An engine already running in the program folder (started by hand, here
  // waiting at its name prompt): the Run command's engine stops with status
  // 1 and its message, which names the folder, is shown.
  void aRunInProgressInTheFolderIsReported() {
    guardado("he5", read(fuentes + "/examples/helio_clementi.dat"));
    QProcess otro;
    otro.setWorkingDirectory(mdkalp.dir_programa);
    otro.start(KALP_BINARY, {});
    for (QByteArray salida; !(salida += otro.readAllStandardOutput()).contains("INTRODUCIR EL NOMBRE");)
      WAIT_FOR(otro.waitForReadyRead(generator_test::hang_guard_ms), "the name prompt of the engine started by hand");
    servicios().message_box.expect(
        estilo::informacion,
        "El fichero no se ha ejecutado correctamente\nCódigo 1: no se ha podido abrir, leer o escribir un archivo\n\n"
        " YA SE ESTA EJECUTANDO OTRO CALCULO EN LA CARPETA \"" +
            QDir(mdkalp.dir_programa).canonicalPath() +
            "\": DOS CALCULOS EN UNA CARPETA ESCRIBIRIAN LOS MISMOS FICHEROS DE RESULTADOS",
        respuesta::aceptar);
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 1);
    otro.kill();
    WAIT_FOR(generator_test::waited_finished(otro), "the end of the engine started by hand");
    QVERIFY(!QFile::exists(mdkalp.dir_result + "he5.RES"));
  }

  // Without result/ the engine's file layer stops with status 1.
  void aMissingResultFolderIsReported() {
    guardado("he5", read(fuentes + "/examples/helio_clementi.dat"));
    QVERIFY(QDir(mdkalp.dir_result).removeRecursively());
    servicios().message_box.expect(
        estilo::informacion,
        "El fichero no se ha ejecutado correctamente\nCódigo 1: no se ha podido abrir, leer o escribir un archivo\n\n"
        " NO SE PUEDE ABRIR EL FICHERO \"RESULT/he5.RES\": la carpeta no existe",
        respuesta::aceptar);
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 1);
    QVERIFY(lanzador.console()->output->toPlainText().contains("RESULT"));
  }
};

QTEST_MAIN(EjecucionMotor)
#include "ejecucion_motor_test.moc"
