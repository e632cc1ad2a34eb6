// The Run command with the real engine kalp, started through the real
// launcher in its console window: the status it ends with, the answers
// typed in its console, and the viewer and printout of what it wrote.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "generator/editor/datos.h"
#include "generator/editor/frmportada.h"
#include "generator/editor/mdkalp.h"
#include "generator/platform_qt/console_window.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/print_surface.h"
#include "tests/generator/support/scripted_services.h"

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
    QCOMPARE(mdkalp.codigo_ejecucion, 0.0);
    QVERIFY(temporizador);
    QVERIFY(portada->boton(12)->isEnabled());
    const QString consola = lanzador.console()->output->toPlainText();
    QVERIFY2(consola.contains("...CALCULOS  CONCLUIDOS."), qPrintable(consola));
    QVERIFY(lanzador.console()->isVisible());

    servicios().message_box.expect(estilo::pregunta_cancelable, "¿Quieres ver sólo el resumen de los resultados?",
                                   respuesta::si);
    portada->ver_archivo(1);
    Datos& visor = *portada->ventana_datos.existing();
    QCOMPARE(visor.archivo(), mdkalp.dir_result + "he5.MIN");
    QVERIFY(visor.rtxtdatos->toPlainText().contains("    ENERGIA TOTAL (HF) =              -2.8616799\n"));

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo missing (scripts/setup.sh installs poppler-utils)");
    platform_qt::SystemPrinters sistema;
    platform_qt::services().printers = &sistema;
    const QString pdf = mdkalp.dir_result + "he5.MIN.pdf";
    servicios().message_box.expect(estilo::informacion,
                                   "No hay ninguna impresora: el documento se ha guardado en " + pdf, respuesta::aceptar);
    visor.btprint->click();
    QProcess info;
    info.start(pdfinfo, {pdf});
    QVERIFY(info.waitForFinished(10000));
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
    QCOMPARE(mdkalp.codigo_ejecucion, 0.0);
    const QString consola = lanzador.console()->output->toPlainText();
    QCOMPARE(consola.count("si OMG=0  CONCLUYE el proceso iterativo"), 3);
    QVERIFY(portada->boton(12)->isEnabled());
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
    QCOMPARE(mdkalp.codigo_ejecucion, 3.0);
    QVERIFY(!portada->boton(12)->isEnabled());
  }

  // Without result/ the engine's file layer stops with status 1.
  void aMissingResultFolderIsReported() {
    guardado("he5", read(fuentes + "/examples/helio_clementi.dat"));
    QVERIFY(QDir(mdkalp.dir_result).removeRecursively());
    servicios().message_box.expect(
        estilo::informacion,
        "El fichero no se ha ejecutado correctamente\nCódigo 1: no se ha podido abrir, leer o escribir un archivo",
        respuesta::aceptar);
    portada->btejecutar_Click();
    QCOMPARE(mdkalp.codigo_ejecucion, 1.0);
    QVERIFY(lanzador.console()->output->toPlainText().contains("RESULT"));
  }
};

QTEST_MAIN(EjecucionMotor)
#include "ejecucion_motor_test.moc"
