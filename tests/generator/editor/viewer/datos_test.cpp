// The viewer of data and result files, and its printout through the main
// window's view commands.
#include "generator/editor/viewer/datos.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/viewer/impresion.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/platform_qt/print_surface.h"
#include "tests/generator/support/scripted_services.h"
#include "generator/editor/viewer/visor_archivos.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::control_llamado;

using generator_test::controles;

namespace estilo = platform_qt::estilo;
namespace respuesta = platform_qt::respuesta;

namespace {

// Truncates any earlier file at the path, since the open is write-only, and the file closes when
// it leaves scope, so the bytes are on disk before the viewer reads them.
void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Delivers pending DeferredDelete events now, so objects released with deleteLater, such as a
// viewer closed by printing, are destroyed at once and a QPointer to them reads null.
void drain_deferred_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Each test starts from init with a fresh bench, a new data set in a new main window, and he5's
// data, summary and full result files; cleanup fails the test if the bench reports any problem.
class Visor : public QObject {
  Q_OBJECT

  generator_test::TestBench banco;
  // Recreated by each init and destroyed in cleanup before the bench finishes, so the window is
  // gone before the bench reports its problems.
  std::unique_ptr<frmportada> portada;

  generator_test::ScriptedServices& servicios() { return banco.services(); }
  // Returns the viewer's text only while a viewer exists and is visible; both no viewer and a
  // hidden one read as an empty string, which is how the Cancel row expects nothing shown.
  QString mostrado() const {
    Datos* visor = portada->visor().abierto();
    return visor && visor->isVisible() ? control_llamado<QPlainTextEdit>(*visor, "rtxtdatos")->toPlainText()
                                       : QString();
  }

 private slots:
  void init() {
    banco.start();
    portada = std::make_unique<frmportada>();
    portada->nuevoarchivo_Click();
    // A current file name is what lets the view commands find he5's data and results; the
    // first-save test clears it again.
    mdkalp.caso.archivo_actual = "he5.dat";
    // The engine's spelling of its results, code page 1252.
    write(mdkalp.dir_result + "he5.MIN",
          "resumen: ENERG\xCD"
          "A\r\n");
    write(mdkalp.dir_result + "he5.RES", "completo\r\n");
    write(mdkalp.dir_datos + "he5.dat", "\r\n  TIPO DE INTEGRACION Y DE SCF:\r\n");
  }
  void cleanup() {
    portada.reset();
    drain_deferred_deletes();
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void theWindowAsItOpens() {
    portada->ver_archivo(0);
    Datos& visor = *portada->visor().abierto();
    QCOMPARE(visor.windowTitle(), QString("Archivo de datos y resultados"));
    QCOMPARE(visor.size(), QSize(613, 361));
    QCOMPARE(control_llamado<QPlainTextEdit>(visor, "rtxtdatos")->size(), QSize(593, 297));
    QCOMPARE(control_llamado<QPushButton>(visor, "btprint")->text(), QString("&Imprimir"));
    QCOMPARE(control_llamado<QPushButton>(visor, "btdaceptar")->text(), QString("&Aceptar"));
    QVERIFY(control_llamado<QPushButton>(visor, "btprint")->x() <
            control_llamado<QPushButton>(visor, "btdaceptar")->x());
    QCOMPARE(visor.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
    // The data file's CRLF line ends show as plain line feeds in the box.
    QCOMPARE(mostrado(), QString("\n  TIPO DE INTEGRACION Y DE SCF:\n"));
  }

  // The result button asks whether to show the summary, unless the data set
  // asks for one integral, whose run writes the summary only.
  void theResultButtonChoosesTheFile_data() {
    QTest::addColumn<bool>("una_integral");
    QTest::addColumn<int>("contesta");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("texto");
    QTest::newRow("one integral") << true << 0 << "he5.min"
                                  << "resumen: ENERGÍA\n";
    QTest::newRow("Yes") << false << int(respuesta::si) << "he5.min"
                         << "resumen: ENERGÍA\n";
    QTest::newRow("No") << false << int(respuesta::no) << "he5.res"
                        << "completo\n";
    // Cancelling leaves the result name without a suffix and shows nothing, so mostrado reads
    // empty.
    QTest::newRow("Cancel") << false << int(respuesta::cancelar) << "he5"
                            << "";
  }
  void theResultButtonChoosesTheFile() {
    QFETCH(bool, una_integral);
    QFETCH(int, contesta);
    QFETCH(QString, nombre);
    QFETCH(QString, texto);
    controles(generator_test::pagina_general_de(*portada)).chkunasola->setChecked(una_integral);
    // The button asks only when the one-integral box is clear; the answer picks the summary (Yes),
    // the full result (No) or nothing (Cancel).
    if (!una_integral)
      servicios().message_box.expect(estilo::pregunta_cancelable, "¿Quieres ver sólo el resumen de los resultados?",
                                     std::int16_t(contesta));
    // Toolbar button 12 is the result button this test drives; the chosen name lands in
    // archivo_resultado.
    portada->Toolbar_ButtonClick(portada->boton_barra(12));
    QCOMPARE(mdkalp.caso.archivo_resultado, nombre);
    QCOMPARE(mostrado(), texto);
  }

  void nothingToShowBeforeTheFirstSave() {
    mdkalp.caso.archivo_actual = "";
    // With no current file, neither the data view nor the result view opens a viewer.
    portada->ver_archivo(0);
    portada->ver_archivo(1);
    QVERIFY(!portada->visor().abierto());
  }

  void aFileThatCannotBeShownIsNamedInABox() {
    const QString falta = mdkalp.dir_result + "otro.min";
    // A path that does not exist raises one information box naming it, and no viewer is opened.
    servicios().message_box.expect(estilo::informacion,
                                   "No se puede mostrar el archivo " + falta + ": no existe o no se puede leer",
                                   respuesta::aceptar);
    portada->para_herramientas().escribir_archivo_pantalla(falta);
    QVERIFY(!portada->visor().abierto());
  }

  // "Aceptar" only hides the viewer; the next file replaces its text; a
  // print closes it, with a heading naming the data set whatever it showed.
  void acceptHidesAndPrintCloses() {
    portada->escribir_archivo_pantalla(mdkalp.dir_result + "he5.res");
    // A QPointer turns null once the viewer is deleted, which is how the print's closing is
    // checked.
    QPointer<Datos> visor = portada->visor().abierto();
    control_llamado<QPushButton>(*visor, "btdaceptar")->click();
    QVERIFY(visor && visor->isHidden());
    QCOMPARE(control_llamado<QPlainTextEdit>(*visor, "rtxtdatos")->toPlainText(), QString("completo\n"));
    // Asked for as HE5.min, the file he5.MIN is shown in the same viewer, visible again with the
    // new text.
    portada->escribir_archivo_pantalla(mdkalp.dir_result + "HE5.min");
    QCOMPARE(portada->visor().abierto(), visor.data());
    QCOMPARE(mostrado(), QString("resumen: ENERGÍA\n"));
    control_llamado<QPushButton>(*visor, "btprint")->click();
    // The viewer is deleted later, so pending deletes are delivered before the QPointer is
    // checked.
    drain_deferred_deletes();
    QVERIFY(!visor);
    QVERIFY(!portada->visor().abierto());
    QCOMPARE(servicios().printers.documents.size(), std::size_t(1));
    const generator_test::PrintedDocument& hoja = servicios().printers.documents.front();
    QCOMPARE(hoja.folder + "/" + hoja.name, mdkalp.dir_result + "he5.MIN");
    // The heading, at y 480, names the data set he5 rather than the summary file, with the date as
    // month-day-year; the text itself starts at 1200.
    QCOMPARE(hoja.line(1, 480), "Archivo: he5           Fecha: " + QDate::currentDate().toString("MM-dd-yyyy"));
    QCOMPARE(hoja.line(1, 1200), QString("resumen: ENERGÍA"));
    QCOMPARE(hoja.pages, 1);
    QVERIFY(hoja.ended);
  }

  // The box shows a lone carriage return as a line end; the printout, made
  // from the file's text, breaks only at the line feed.
  void aLoneCarriageReturnDoesNotBreakThePrintedLine() {
    write(mdkalp.dir_result + "cr.res", "fin\rsolo-CR\rotra\r\nsiguiente\r\n");
    portada->escribir_archivo_pantalla(mdkalp.dir_result + "cr.res");
    control_llamado<QPushButton>(*portada->visor().abierto(), "btprint")->click();
    const generator_test::PrintedDocument& hoja = servicios().printers.documents.front();
    // The lone carriage returns vanish in print, joining three pieces into one line at 1200; only
    // the CRLF moves to the next line, 240 further down at 1440.
    QCOMPARE(hoja.line(1, 1200), QString("finsolo-CRotra"));
    QCOMPARE(hoja.line(1, 1440), QString("siguiente"));
  }

  // Without a printer the printout is a PDF beside the file shown, and a
  // box says where. 130 lines go on pages of as many lines as fit between
  // the heading block and the footer zone.
  void withoutAPrinterALongResultIsAPdfOfThePredictedPages() {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) QSKIP("pdfinfo missing (scripts/setup.sh installs poppler-utils)");
    QByteArray largo;
    for (int linea = 1; linea <= 130; ++linea) largo += "    LINEA " + QByteArray::number(linea) + "\r\n";
    write(mdkalp.dir_result + "largo.res", largo);
    platform_qt::SystemPrinters sistema;
    // The real system printers replace the scripted ones for this test, so the print takes the
    // no-printer path and writes largo.res.pdf next to largo.res.
    platform_qt::services().printers = &sistema;
    const QString pdf = mdkalp.dir_result + "largo.res.pdf";
    servicios().message_box.expect(estilo::informacion,
                                   "No hay ninguna impresora: el documento se ha guardado en " + pdf,
                                   respuesta::aceptar);
    portada->escribir_archivo_pantalla(mdkalp.dir_result + "largo.res");
    control_llamado<QPushButton>(*portada->visor().abierto(), "btprint")->click();

    // A separate A4 surface in Courier 10, the printout's paper and font, gives the line height
    // and page height in the units the printout uses.
    platform_qt::PrinterSurface medida(banco.folder(), "medida");
    medida.set_paper(QPageSize::A4);
    QFont courier("Courier", 10);
    courier.setStyleHint(QFont::TypeWriter);
    medida.set_font(courier);
    const int alto = medida.text_height();
    // Text lines start below the five of the heading block; the page ends
    // after the line that ends beyond the footer zone.
    const int por_pagina = (medida.page_height() - 1750 - 5 * alto) / alto + 1;
    // Rounds up: 130 lines at 51 a page make 3 pages.
    const int paginas = (130 + por_pagina - 1) / por_pagina;
    QVERIFY2(paginas >= 2, "the text fills more than one page");

    QProcess info;
    info.start(pdfinfo, {pdf});
    WAIT_FOR(generator_test::waited_finished(info), "the end of pdfinfo");
    const QString salida = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpressionMatch cuenta = QRegularExpression("Pages:\\s+(\\d+)").match(salida);
    QVERIFY2(cuenta.hasMatch(), qPrintable(salida));
    QCOMPARE(cuenta.captured(1).toInt(), paginas);
    QVERIFY(salida.contains("A4"));
  }
};

QTEST_MAIN(Visor)
#include "datos_test.moc"
