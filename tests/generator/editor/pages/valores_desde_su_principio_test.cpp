// A data file whose values are wider than their boxes, opened through the
// main window: every box shows its value from its first character, as a
// box filled by code does on Windows, so that 3.015 never reads ".015".
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/fixtures.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles;

namespace {

const QString filtro_datos = "Archivos de datos (*.dat);;Todos los archivos (*.*)";

// Lithium over two functions, its nucleus and both function origins at
// z = 3.0150000000001 (the functions not centred on the nucleus), longer
// than the boxes take, converged to 1e-22.
QByteArray litio_largo() {
  QByteArray caso = generator_test::fixture("tests/fixtures/litio_uhf.dat");
  const auto cambia = [&caso](const QByteArray& de, const QByteArray& a) {
    if (!caso.contains(de)) qFatal("no %s in litio_uhf.dat", de.constData());
    caso.replace(de, a);
  };
  cambia("  0.00001  0.3  2\r\n", "  0.0000000000000000000001  0.3  2\r\n");
  cambia("  0         0         0             3\r\n", "  0         0         3.0150000000001 3\r\n");
  cambia("  0         0         0          1 \r\n", "  0         0         3.0150000000001 1 \r\n");
  cambia("  li.int\r\n", "  litio_a_3.015_bohr_del_origen.int\r\n");
  return caso;
}

// Whether the box, as it paints itself, starts at its text's first
// character: the one under its left edge.
bool muestra_el_principio(QLineEdit& caja) {
  caja.grab();  // the box works out what it shows when it paints
  return caja.cursorPositionAt(QPoint(caja.contentsRect().left() + 2, caja.height() / 2)) == 0;
}

bool no_cabe(const QLineEdit& caja) {
  return QFontMetrics(caja.font()).horizontalAdvance(caja.text()) > caja.contentsRect().width() - 4;
}

}  // namespace

class ValoresDesdeSuPrincipio : public QObject {
  Q_OBJECT

  generator_test::TestBench banco;
  std::unique_ptr<frmportada> portada;

  // An opened data set counts as edited: opening over it gives it up.
  void abre(const QString& ruta) {
    if (mdkalp.modificado)
      banco.services().message_box.expect(35, "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?",
                                          platform_qt::respuesta::no);
    banco.services().file_chooser.script.expect(mdkalp.dir_datos + " " + filtro_datos, ruta);
    portada->abrefich_Click();
  }

 private slots:
  void init() {
    banco.start();
    portada = std::make_unique<frmportada>();
    portada->show();
    WAIT_FOR(generator_test::waited_exposed(portada.get()), "the main window shown");
  }
  void cleanup() {
    portada.reset();
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Opened once, and opened again over itself: the second time every box
  // is given the text it holds already.
  void everyBoxShowsItsValueFromItsFirstCharacter_data() {
    QTest::addColumn<int>("veces");
    QTest::newRow("opened") << 1;
    QTest::newRow("opened again over itself") << 2;
  }
  void everyBoxShowsItsValueFromItsFirstCharacter() {
    QFETCH(int, veces);
    const QString ruta = mdkalp.dir_datos + "litio_largo.dat";
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write(litio_largo());
    archivo.close();
    for (int vez = 0; vez < veces; ++vez) abre(ruta);

    FilaFb& funcion = generator_test::controles_funciones(generator_test::funciones_de(*portada)).filas->fila(1);
    QCOMPARE(funcion.textza1->text(), QString("3.0150000000001"));
    QCOMPARE(controles(generator_test::pagina_general_de(*portada)).textnivconverg->text(),
             QString("0.0000000000000000000001"));
    QStringList cortadas;
    QStringList mal_mostradas;
    for (QWidget* control : QApplication::allWidgets()) {
      auto* caja = qobject_cast<QLineEdit*>(control);
      if (!caja || !no_cabe(*caja)) continue;
      cortadas << caja->text();
      if (!muestra_el_principio(*caja)) mal_mostradas << caja->text();
    }
    // The long values are among the boxes too narrow for their text.
    for (const QString& largo :
         QStringList{"3.0150000000001", "0.0000000000000000000001", "litio_a_3.015_bohr_del_origen.int"})
      QVERIFY2(cortadas.contains(largo), qPrintable(largo + " fits its box: " + cortadas.join(", ")));
    QVERIFY2(mal_mostradas.isEmpty(), qPrintable("shown from a later character: " + mal_mostradas.join(", ")));
  }
};

QTEST_MAIN(ValoresDesdeSuPrincipio)
#include "valores_desde_su_principio_test.moc"
