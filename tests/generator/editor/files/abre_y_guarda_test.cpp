// A data file opened through the main window and saved straight back: the
// first case comes out as it went in, whatever the length limits of the
// boxes its values pass through.
#include <QFile>
#include <QtTest>
#include <memory>

#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "tests/generator/support/fixtures.h"
#include "tests/generator/support/prueba_portada.h"

using namespace brelto;

namespace {

const QString pregunta_existe = "El archivo ya existe. ¿Deseas sobreescribirlo (S) o Ampliarlo (N)?";

using generator_test::desde_caso;
using generator_test::estropeado;
using generator_test::fixture;

// The first case of a data file: up to the empty line that starts the next.
QByteArray primer_caso(const QByteArray& archivo) {
  const qsizetype siguiente = archivo.indexOf("\r\n\r\n", 1);
  return siguiente < 0 ? archivo : archivo.left(siguiente + 2);
}

// Helium's single integral over 100 functions, as the generator writes it:
// the one-electron T between functions 1 and 100, the highest index there is.
QByteArray integral_entre_1_y_100() {
  QByteArray caso = fixture("tests/fixtures/helio_una_integral.dat");
  const auto por_funcion = [&caso](const QByteArray& una, const QByteArray& cien) {
    if (!caso.contains(una)) qFatal("no %s in the single-integral fixture", una.constData());
    caso.replace(una, cien);
  };
  por_funcion("           1           1 \r\n", "           1           100 \r\n");
  por_funcion("  0           1.6875        0\r\n", QByteArray("  0           1.6875        0\r\n").repeated(100));
  por_funcion("\r\n     0     \r\n", "\r\n     " + QByteArray("0     ").repeated(100) + "\r\n");
  por_funcion("  J\r\n   1           1             1             1 \r\n", "  T\r\n   1           100 \r\n");
  por_funcion("  0         0         0          1 \r\n",
              QByteArray("  0         0         0          1 \r\n").repeated(100));
  const QByteArray ocupacion = "     1     " + QByteArray("0     ").repeated(99) + "\r\n";
  por_funcion("ALFA:\r\n     1     \r\n", "ALFA:\r\n" + ocupacion);
  por_funcion("BETA:\r\n     1     \r\n", "BETA:\r\n" + ocupacion);
  const QByteArray coeficientes = "  1  " + QByteArray("0  ").repeated(99) + "\r\n";
  por_funcion("(ALFA):\r\n  1  \r\n", "(ALFA):\r\n" + coeficientes);
  por_funcion("(BETA):\r\n  1  \r\n", "(BETA):\r\n" + coeficientes);
  return caso;
}

}  // namespace

class AbreYGuarda : public generator_test::PruebaPortada {
  Q_OBJECT

  // Puts the bytes in the data folder as <nombre>, opens them through the
  // menu, saves over them and gives back what the save wrote.
  QByteArray abre_y_guarda(const QString& nombre, const QByteArray& bytes) {
    QFile archivo(en_datos(nombre, bytes));
    abre(archivo.fileName());
    servicios().message_box.expect(35, pregunta_existe, 6);
    portada->guardafich_Click();
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
  }

 private slots:
  void init() { abre_portada(); }
  void cleanup() {
    const QString problemas = cierra_portada();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Each value is longer than the box it lands in allows a user to type.
  void aValueLongerThanItsBoxIsSavedWhole_data() {
    QTest::addColumn<QByteArray>("archivo");
    const QByteArray helio = fixture("examples/helio.dat");
    const QByteArray muestreado = desde_caso(fixture("tests/fixtures/varios.dat"), 4);
    const QByteArray generico = desde_caso(fixture("tests/fixtures/varios.dat"), 3);
    const auto fila = [](const char* caja, const QByteArray& archivo, const QByteArray& de, const QByteArray& a) {
      const QByteArray cambiado = estropeado(archivo, de, a);
      if (cambiado.isEmpty()) qFatal("%s: no %s in its file", caja, de.constData());
      QTest::newRow(caja) << cambiado;
    };
    fila("convergence level, 16", helio, "  0.0000001  0  0\r\n", "  0.00000000000000001  0  0\r\n");
    fila("damping factor, 7", helio, "  0.0000001  0  0\r\n", "  0.0000001  0.123456789  0\r\n");
    fila("damping start, 5", helio, "  0.0000001  0  0\r\n", "  0.0000001  0.5  123456\r\n");
    fila("Cx, 4", helio, "EXTERNO:\r\n  0         0         0\r\n", "EXTERNO:\r\n  0.001     0         0\r\n");
    fila("Cy, 4", helio, "EXTERNO:\r\n  0         0         0\r\n", "EXTERNO:\r\n  0         -0.25     0\r\n");
    fila("Cz, 4", helio, "EXTERNO:\r\n  0         0         0\r\n", "EXTERNO:\r\n  0         0         -0.0025\r\n");
    fila("points, 10", muestreado, "        5000         17\r\n", "        12345678901  17\r\n");
    fila("polygonal vertices, 4", generico, "  0.5         12.0           11 \r\n",
         "  0.5         12.0           12345 \r\n");
    QTest::newRow("integral index, 2") << integral_entre_1_y_100();
  }
  void aValueLongerThanItsBoxIsSavedWhole() {
    QFETCH(QByteArray, archivo);
    QCOMPARE(abre_y_guarda("largo.dat", archivo), primer_caso(archivo));
    QVERIFY(!mdkalp.modificado);
  }

  // Files as the generator writes them come back byte for byte.
  void everyDataFileOfTheProjectSavesAsItWasRead_data() {
    QTest::addColumn<QString>("archivo");
    for (const char* archivo :
         {"examples/helio.dat", "examples/helio_clementi.dat", "examples/ne74.dat",
          "tests/fixtures/helio_base_repetida.dat", "tests/fixtures/helio_clementi_lee.dat",
          "tests/fixtures/helio_lee.dat", "tests/fixtures/helio_una_integral.dat", "tests/fixtures/helio_z.dat",
          "tests/fixtures/litio_uhf.dat", "tests/fixtures/varios.dat"})
      QTest::newRow(archivo) << archivo;
  }
  void everyDataFileOfTheProjectSavesAsItWasRead() {
    QFETCH(QString, archivo);
    const QByteArray leido = fixture(archivo);
    QCOMPARE(abre_y_guarda(QFileInfo(archivo).fileName(), leido), primer_caso(leido));
  }
};

QTEST_MAIN(AbreYGuarda)
#include "abre_y_guarda_test.moc"
