// The scan with the real engine: the main window's run of kalp, and a data
// file written from the positions the scan put into the editor.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/editor/main_window/ventanas_herramientas.h"
#include "generator/engine_run/ejecucion_motor.h"
#include "generator/engine_run/motor.h"
#include "generator/tools/frmscan.h"
#include "generator/tools/resumen_scan.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/tools/fake_editor_scan.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::control_llamado;

using generator_test::FakeEditorScan;

namespace {

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString column(const QString& text, int width) { return text.leftJustified(width, ' '); }

// Helium with one 1s function exp(-1.6875 R) centred on the nucleus, by the
// analytic method, at that position, with that initial coefficient.
QByteArray helium_data_file(const Coordenadas& p, const QString& integral_file, const QString& coefficient = "1") {
  const QString position = "  " + column(p.x, 10) + column(p.y, 10) + column(p.z, 10);
  const QStringList lines = {"",
                             "  TIPO DE INTEGRACION Y DE SCF:",
                             "  ANL  1  HF",
                             "  CRITERIOS DE CONVERGENCIA:",
                             "  0.0000001  0  0",
                             "  NOMBRE DEL FICHERO DE INTEGRALES:",
                             "  " + integral_file,
                             "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:",
                             "           1           1 ",
                             "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS",
                             "  E",
                             "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))",
                             "  0           1.6875        0",
                             "  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):",
                             "     0     ",
                             "  CALCULAR UNA SOLA INTEGRAL:",
                             "  N",
                             "  UTILIZAR FUNCIONES RECORTADAS:",
                             "   0 ",
                             "  COORDENADAS Y CARGA NUCLEARES:",
                             position + "    2",
                             "  COEFICIENTES DEL POTENCIAL EXTERNO:",
                             "  0         0         0",
                             "  ORIGENES DE LAS FUNCIONES DE BASE:",
                             position + " 1 ",
                             "  NUMEROS DE OCUPACION ALFA:",
                             "     1     ",
                             "  NUMEROS DE OCUPACION BETA:",
                             "     1     ",
                             "  COEFICIENTES INICIALES (ALFA):",
                             "  " + coefficient + "  ",
                             "  COEFICIENTES INICIALES (BETA):",
                             "  " + coefficient + "  "};
  return (lines.join("\r\n") + "\r\n").toLatin1();
}

// H2 with a 1s function exp(-1.24 R) on each nucleus, expanded in three
// Gaussians, the nuclei at -z and z on the z axis.
QByteArray hydrogen_data_file(const QString& z) {
  const QStringList lines = {"",
                             "  TIPO DE INTEGRACION Y DE SCF:",
                             "  GSS  1  HF",
                             "  CRITERIOS DE CONVERGENCIA:",
                             "  0.0000001  0  0",
                             "  NOMBRE DEL FICHERO DE INTEGRALES:",
                             "  h2.int",
                             "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:",
                             "           2           2 ",
                             "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS",
                             "  E",
                             "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))",
                             "  0           1.24          0",
                             "  0           1.24          0",
                             "  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):",
                             "     0     0     ",
                             QString::fromUtf8("  Nº DE GAUSSIANAS PARA EL DESARROLLO:"),
                             "  3",
                             "  CALCULAR UNA SOLA INTEGRAL:",
                             "  N",
                             "  UTILIZAR FUNCIONES RECORTADAS:",
                             "   0 ",
                             "  COORDENADAS Y CARGA NUCLEARES:",
                             "  0         0         " + column("-" + z, 14) + "1",
                             "  0         0         " + column(z, 14) + "1",
                             "  COEFICIENTES DEL POTENCIAL EXTERNO:",
                             "  0         0         0",
                             "  ORIGENES DE LAS FUNCIONES DE BASE:",
                             "  0         0         " + column("-" + z, 11) + "1 ",
                             "  0         0         " + column(z, 11) + "2 ",
                             "  NUMEROS DE OCUPACION ALFA:",
                             "     1     0     ",
                             "  NUMEROS DE OCUPACION BETA:",
                             "     1     0     ",
                             "  COEFICIENTES INICIALES (ALFA):",
                             "  0.5  0.5  ",
                             "  COEFICIENTES INICIALES (BETA):",
                             "  0.5  0.5  "};
  return (lines.join("\r\n") + "\r\n").toLatin1();
}

// LiH on the z axis, lithium at the origin and hydrogen at z, in Slater
// functions given by coordinates (not centred on the nuclei) at the nuclei:
// Li 1s, 2s and 2pz, H 1s, each expanded in six Gaussians.
QByteArray lithium_hydride_data_file(const QString& z, const QString& integral_file) {
  const QString origin_h = "  0         0         " + column(z, 10) + "0 ";
  const QStringList lines = {"",
                             "  TIPO DE INTEGRACION Y DE SCF:",
                             "  GSS  1  HF",
                             "  CRITERIOS DE CONVERGENCIA:",
                             "  1E-10  0  0",
                             "  NOMBRE DEL FICHERO DE INTEGRALES:",
                             "  " + integral_file,
                             "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:",
                             "           2           4 ",
                             "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS",
                             "  E",
                             "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))",
                             "  0           2.69          0",
                             "  1           0.8           0",
                             "  0           0.8           0",
                             "  0           1.24          0",
                             "  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):",
                             "     0     0     3     0     ",
                             QString::fromUtf8("  Nº DE GAUSSIANAS PARA EL DESARROLLO:"),
                             "  6",
                             "  CALCULAR UNA SOLA INTEGRAL:",
                             "  N",
                             "  UTILIZAR FUNCIONES RECORTADAS:",
                             "   0 ",
                             "  COORDENADAS Y CARGA NUCLEARES:",
                             "  0         0         0             3",
                             "  0         0         " + column(z, 14) + "1",
                             "  COEFICIENTES DEL POTENCIAL EXTERNO:",
                             "  0         0         0",
                             "  ORIGENES DE LAS FUNCIONES DE BASE:",
                             "  0         0         0          0 ",
                             "  0         0         0          0 ",
                             "  0         0         0          0 ",
                             origin_h,
                             "  NUMEROS DE OCUPACION ALFA:",
                             "     1     1     0     0     ",
                             "  NUMEROS DE OCUPACION BETA:",
                             "     1     1     0     0     ",
                             "  COEFICIENTES INICIALES (ALFA):",
                             "  1  0  0  0  ",
                             "  0  0.5  0  0.5  ",
                             "  COEFICIENTES INICIALES (BETA):",
                             "  1  0  0  0  ",
                             "  0  0.5  0  0.5  "};
  return (lines.join("\r\n") + "\r\n").toLatin1();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A scan window's choice of the two named data files and the steps.
void choose(frmscan& window, const QString& initial, const QString& final_, int steps) {
  control_llamado<platform_qt::FileList>(window, "File1")
      ->findItems(initial, Qt::MatchExactly)
      .front()
      ->setSelected(true);
  control_llamado<platform_qt::FileList>(window, "File2")
      ->findItems(final_, Qt::MatchExactly)
      .front()
      ->setSelected(true);
  control_llamado<QLineEdit>(window, "txtscasos")->setText(QString::number(steps));
}

// The main window's own scan window, on the two named data files.
frmscan& scan_window(frmportada& portada, const QString& initial, const QString& final_, int steps) {
  portada.muestra_scan();
  frmscan& window = *portada.herramientas().scan();
  choose(window, initial, final_, steps);
  return window;
}

}  // namespace

class ScanEngine : public QObject {
  Q_OBJECT

  generator_test::TestBench bench;
  platform_qt::QtLauncher launcher;

 private slots:
  void init() {
    bench.start();
    platform_qt::services().launcher = &launcher;
  }
  void cleanup() {
    const QString problems = bench.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  // Helium moved along x with its function: every step ends with status 0
  // and the same energy, the analytic -Z'^2 = -2.84765625 hartree for
  // Z' = 27/16 (the textbook screened-helium result), and one nucleus has
  // no diameter.
  void heliumMovedAlongXKeepsItsEnergy() {
    frmportada portada;
    PortadaHerramientas& herramientas = portada.para_herramientas();
    FakeEditorScan editor;
    editor.saved_form = [](const FakeEditorScan& saved) { return helium_data_file(saved.nuclei.at(0), "he.int"); };
    for (const auto& [name, x] : {std::pair{"he.dat", "0"}, std::pair{"he_fin.dat", "1.5"}}) {
      QFile file(mdkalp.dir_datos + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QString("Helio %1 0 0\ncoeficientes\n").arg(x).toUtf8());
    }
    frmscan window(nullptr, motor_del_generador(), herramientas, editor);
    choose(window, "he.dat", "he_fin.dat", 3);
    control_llamado<QPushButton>(window, "OKButton")->click();
    QCOMPARE(mdkalp.codigo_salida, 0);
    const QStringList table = QString::fromLatin1(read(mdkalp.dir_result + "he.min")).split("\r\n");
    QCOMPARE(table.size(), 14);
    for (int k = 0; k <= 3; ++k) {
      const QString name = "he_" + QString::number(k);
      QVERIFY2(read(mdkalp.dir_datos + name + ".dat").contains(QString("  %1").arg(0.5 * k).toLatin1()),
               qPrintable(name));
      const QString line = table[6 + k];
      QCOMPARE(line.left(23), QString("     %1           0.0000").arg(k));
      const QString energy = line.mid(31);
      QCOMPARE(energy, lee_energia_min(name).texto);
      QVERIFY2(std::abs(energy.toDouble() + 2.84765625) < 1e-6, qPrintable(energy));
      QCOMPARE(energy, table[6].mid(31));
    }
    QVERIFY(!portada.boton_barra(11)->isEnabled());
  }

  // The main window itself as the scan's editor: it opens both end files,
  // takes the moved nucleus into its boxes (the function follows it), and
  // its validation and writer save each step, which the engine then runs.
  // A start that fails stops the scan on that step with its cause, and a
  // scan after it runs as the first did.
  void heliumMovedByTheMainWindow() {
    const auto x = [](const QString& position) { return Coordenadas{position, "0", "0"}; };
    frmportada portada;
    write(mdkalp.dir_datos + "he.dat", helium_data_file(x("0"), "he.int"));
    write(mdkalp.dir_datos + "he_fin.dat", helium_data_file(x("1.5"), "he.int"));
    write("kalp", "not a program\n");
    bench.services().message_box.expect(platform_qt::estilo::informacion,
                                        "El scan se ha detenido en el caso he_0: El programa kalp no se puede ejecutar",
                                        1);
    control_llamado<QPushButton>(scan_window(portada, "he.dat", "he_fin.dat", 3), "OKButton")->click();
    QVERIFY(!QFile::exists(mdkalp.dir_datos + "he_1.dat"));
    QVERIFY(QFile::remove("kalp"));

    control_llamado<QPushButton>(scan_window(portada, "he.dat", "he_fin.dat", 3), "OKButton")->click();
    QCOMPARE(mdkalp.codigo_salida, 0);
    QVERIFY(!portada.herramientas().scan());
    const QStringList table = QString::fromLatin1(read(mdkalp.dir_result + "he.min")).split("\r\n");
    QCOMPARE(table.size(), 14);
    QCOMPARE(table[2], QString::fromUtf8(" Scan de los átomos: Helio "));  // cp1252, the tab's caption
    // The scan writes its positions as "0.####", the point kept; from step 1
    // on the coefficient is the one the previous step's result file holds.
    const QStringList positions = {"0.", "0.5", "1.", "1.5"};
    for (int k = 0; k <= 3; ++k) {
      const QString name = "he_" + QString::number(k);
      const QByteArray expected =
          helium_data_file({positions[k], "0.", "0."}, name + ".int", k == 0 ? "1" : "1.00000000");
      QCOMPARE(QString::fromLatin1(read(mdkalp.dir_datos + name + ".dat")).split("\r\n"),
               QString::fromLatin1(expected).split("\r\n"));
      QCOMPARE(table[6 + k].left(23), QString("     %1           0.0000").arg(k));
      const QString energy = table[6 + k].mid(31);
      QCOMPARE(energy, lee_energia_min(name).texto);
      QVERIFY2(std::abs(energy.toDouble() + 2.84765625) < 1e-6, qPrintable(energy));
    }
  }

  // H2 stretched from 1.2 to 1.6 bohr: both nuclei move, the diameter is
  // their distance, and at 1.4 bohr the energy is the STO-3G value for
  // zeta 1.24, -1.1167143 hartree (Szabo and Ostlund, table 3.7).
  void hydrogenStretchedThroughItsMinimum() {
    frmportada portada;
    write(mdkalp.dir_datos + "h2.dat", hydrogen_data_file("0.6"));
    write(mdkalp.dir_datos + "h2_fin.dat", hydrogen_data_file("0.8"));
    control_llamado<QPushButton>(scan_window(portada, "h2.dat", "h2_fin.dat", 2), "OKButton")->click();
    QCOMPARE(mdkalp.codigo_salida, 0);
    const QStringList table = QString::fromLatin1(read(mdkalp.dir_result + "h2.min")).split("\r\n");
    QCOMPARE(table.size(), 13);
    QCOMPARE(table[2], QString::fromUtf8(" Scan de los átomos: Hidrógeno Hidrógeno "));
    const QStringList diameters = {"1.2000", "1.4000", "1.6000"};
    for (int k = 0; k <= 2; ++k) QCOMPARE(table[6 + k].mid(17, 6), diameters[k]);
    QVERIFY2(std::abs(table[7].mid(31).toDouble() + 1.1167143) < 2e-7, qPrintable(table[7]));
    QVERIFY(table[7].mid(31).toDouble() < table[6].mid(31).toDouble());
    QVERIFY(table[7].mid(31).toDouble() < table[8].mid(31).toDouble());
  }

  // LiH stretched from 3.015 to 3.5 bohr with the functions given by
  // coordinates: the hydrogen function goes with the hydrogen nucleus, so
  // that step 0 is the initial file's case and step 3 the final file's,
  // each giving the energy of a run of that file.
  void lithiumHydrideFunctionsMoveFromTheInitialFile() {
    frmportada portada;
    write(mdkalp.dir_datos + "lih.dat", lithium_hydride_data_file("3.015", "lih.int"));
    write(mdkalp.dir_datos + "lih_fin.dat", lithium_hydride_data_file("3.5", "lih_fin.int"));
    QCOMPARE(ejecuta_motor("lih"), 0);
    const QString initial_energy = lee_energia_min("lih").texto;
    QCOMPARE(ejecuta_motor("lih_fin"), 0);
    const QString final_energy = lee_energia_min("lih_fin").texto;
    control_llamado<QPushButton>(scan_window(portada, "lih.dat", "lih_fin.dat", 3), "OKButton")->click();
    QCOMPARE(mdkalp.codigo_salida, 0);
    // The table replaces the engine's summary of the initial file, lih.MIN.
    const QStringList table = QString::fromLatin1(read(busca_archivo(mdkalp.dir_result, "lih.min"))).split("\r\n");
    QCOMPARE(table.size(), 14);
    const QStringList places = {"3.015", "3.1767", "3.3383", "3.5"};
    for (int k = 0; k <= 3; ++k) {
      const QStringList lines =
          QString::fromLatin1(read(mdkalp.dir_datos + "lih_" + QString::number(k) + ".dat")).split("\r\n");
      QCOMPARE(lines[26], "  0.        0.        " + column(places[k], 14) + "1");
      QCOMPARE(lines[33], "  0.        0.        " + column(places[k], 10) + "0 ");
      QCOMPARE(table[6 + k].mid(17, 6), QString::number(places[k].toDouble(), 'f', 4));
    }
    QCOMPARE(table[6].mid(31), initial_energy);
    // Step 3 starts from the orbitals of step 2, the file's run from its
    // own guess: both converged to 1E-10, they agree to the last digit shown.
    QVERIFY2(std::abs(table[9].mid(31).toDouble() - final_energy.toDouble()) < 1.5e-7,
             qPrintable(table[9] + " / " + final_energy));
  }

  // An edited data set in the main window: the scan asks as "Abrir" does.
  // Yes saves it (over its file), No lets it go, Cancel (or Esc) keeps it
  // and starts nothing. After a scan the title and the modified flag agree.
  void aModifiedDataSetIsAskedForFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(platform_qt::respuesta::si);
    QTest::newRow("no") << int(platform_qt::respuesta::no);
    QTest::newRow("cancel or Esc") << int(platform_qt::respuesta::cancelar);
  }
  void aModifiedDataSetIsAskedForFirst() {
    QFETCH(int, answer);
    const auto x = [](const QString& position) { return Coordenadas{position, "0", "0"}; };
    frmportada portada;
    write(mdkalp.dir_datos + "he.dat", helium_data_file(x("0"), "he.int"));
    write(mdkalp.dir_datos + "he_fin.dat", helium_data_file(x("1.5"), "he.int"));
    write(mdkalp.dir_datos + "mio.dat", helium_data_file(x("0.25"), "mio.int"));
    QCOMPARE(portada.lee_archivo(mdkalp.dir_datos + "mio.dat"), QString());
    mdkalp.modificado = false;
    portada.cambia_titulo();
    QLineEdit* const x_box =
        generator_test::controles_nucleos(generator_test::nucleos_de(portada)).atomo(1).cartesianas[0];
    x_box->selectAll();
    QTest::keyClicks(x_box, "0.5");
    QCOMPARE(portada.windowTitle(), QString("Brelto-mio.dat*"));
    auto& boxes = bench.services().message_box;
    boxes.expect(35, "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?",
                 static_cast<std::int16_t>(answer));
    if (answer == platform_qt::respuesta::si)
      boxes.expect(35, "El archivo ya existe. ¿Deseas sobreescribirlo (S) o Ampliarlo (N)?",
                   platform_qt::respuesta::si);
    control_llamado<QPushButton>(scan_window(portada, "he.dat", "he_fin.dat", 1), "OKButton")->click();
    if (answer == platform_qt::respuesta::cancelar) {
      QCOMPARE(x_box->text(), QString("0.5"));
      QCOMPARE(portada.windowTitle(), QString("Brelto-mio.dat*"));
      QVERIFY(mdkalp.modificado);
      QVERIFY(!QFile::exists(mdkalp.dir_datos + "he_0.dat"));
      QVERIFY(portada.herramientas().scan());
      return;
    }
    const QString kept = answer == platform_qt::respuesta::si ? "0.5" : "0.25";
    QCOMPARE(QString::fromLatin1(read(mdkalp.dir_datos + "mio.dat")).split("\r\n"),
             QString::fromLatin1(helium_data_file(x(kept), "mio.int")).split("\r\n"));
    QVERIFY(QFile::exists(mdkalp.dir_datos + "he_1.dat"));
    QCOMPARE(portada.windowTitle(), QString("Brelto-he_1.dat"));
    QVERIFY(!mdkalp.modificado);
  }

  // A convergence level the SCF cannot meet (a negative one) in every
  // other step: the engine's summaries say "CONVERGENCIA NO ALCANZADA",
  // and so do the table's lines of those steps and the closing box.
  void unconvergedStepsOfTheEngineAreNamed() {
    frmportada portada;
    FakeEditorScan editor;
    editor.saved_form = [](const FakeEditorScan& saved) {
      QByteArray file = helium_data_file(saved.nuclei.at(0), "he.int");
      if (saved.nuclei.at(0).x != "0.5") file.replace("  0.0000001  0  0", "  -1  0  0");
      return file;
    };
    write(mdkalp.dir_datos + "he.dat", "Helio 0 0 0\ncoeficientes\n");
    write(mdkalp.dir_datos + "he_fin.dat", "Helio 1 0 0\ncoeficientes\n");
    frmscan window(nullptr, motor_del_generador(), portada.para_herramientas(), editor);
    choose(window, "he.dat", "he_fin.dat", 2);
    bench.services().message_box.expect(platform_qt::estilo::informacion, "Convergencia no alcanzada en:\nhe_0\nhe_2",
                                        1);
    control_llamado<QPushButton>(window, "OKButton")->click();
    QCOMPARE(mdkalp.codigo_salida, 0);
    const QStringList table = QString::fromLatin1(read(mdkalp.dir_result + "he.min")).split("\r\n");
    QCOMPARE(table.size(), 13);
    for (int k = 0; k <= 2; ++k) {
      const QString energy = lee_energia_min("he_" + QString::number(k)).texto;
      const QString note = k == 1 ? "" : "  CONVERGENCIA NO ALCANZADA";
      QCOMPARE(table[6 + k], QString("     %1           0.0000        ").arg(k) + energy + note);
    }
  }

  // Step 10's integral-file name, the data-file name's, passes the longest
  // the validation allows: its box, then the scan's, and the summary keeps
  // steps 0 to 9.
  void stepWhoseValidationFailsStops() {
    frmportada portada;
    const QString stem = QString(74, 'h');
    write(mdkalp.dir_datos + stem + ".dat", helium_data_file({"0", "0", "0"}, "he.int"));
    write(mdkalp.dir_datos + "he_fin.dat", helium_data_file({"1", "0", "0"}, "he.int"));
    const QString cause = QString::fromUtf8("El nombre del archivo de integrales no puede tener más de 80 caracteres");
    bench.services().message_box.expect(platform_qt::estilo::informacion, cause, 1);
    bench.services().message_box.expect(platform_qt::estilo::informacion,
                                        "El scan se ha detenido en el caso " + stem + "_10: " + cause, 1);
    control_llamado<QPushButton>(scan_window(portada, stem + ".dat", "he_fin.dat", 10), "OKButton")->click();
    QVERIFY(QFile::exists(mdkalp.dir_datos + stem + "_9.dat"));
    QVERIFY(!QFile::exists(mdkalp.dir_datos + stem + "_10.dat"));
    const QStringList table = QString::fromLatin1(read(mdkalp.dir_result + stem + ".min")).split("\r\n");
    QCOMPARE(table.size(), 6 + 10 + 1);
    QCOMPARE(table[15].left(6), QString("     9"));
  }
};

QTEST_MAIN(ScanEngine)
#include "frmscan_engine_test.moc"
