// Opening data files and reading results back, through the main window's
// commands with a scripted file chooser and message box.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/flex_grid.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/fixtures.h"
#include "tests/generator/support/prueba_portada.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

namespace {

// The filter the chooser must be asked with when reading a result back.
const QString filtro_resultados = "Archivos de datos (*.res)";
// Like every expected box text in this file, it starts with "64 ", which callers strip with mid(3)
// to get the text the box must show.
const QString error_al_abrir = "64 Se ha producido un error al abrir el archivo";

using generator_test::desde_caso;
using generator_test::escribe;
using generator_test::estropeado;
using generator_test::filtro_datos;
using generator_test::fixture;

// Returns the index of the first checked button of a group as text, or "-" when none is checked,
// so a group left blank shows in the comparison.
template <std::size_t n>
QString elegida(const std::array<QRadioButton*, n>& grupo) {
  for (std::size_t i = 0; i < n; ++i)
    if (grupo[i]->isChecked()) return QString::number(i);
  return "-";
}

// Marks a checked button x and an unchecked one o.
QString marca(const QAbstractButton* boton) { return boton->isChecked() ? "x" : "o"; }

// Builds one token per orbital: its occupation and, for occupation 1, a colon and the coefficients
// from the second entry on, joined by commas. For example, noc {1,0} with coef[0]
// {"1","0.5","0.5"} gives "1:0.5,0.5 0".
QString espin(const std::vector<std::int16_t>& noc, const std::vector<std::vector<QString>>& coef) {
  QStringList orbitales;
  for (std::size_t k = 0; k < noc.size(); ++k)
    orbitales << QString::number(noc[k]) +
                     (noc[k] == 1 ? ":" + QStringList(coef[k].begin() + 1, coef[k].end()).join(',') : "");
  return orbitales.join(' ');
}

// What the editor shows of a data set, one line per part of it.
QString editor(frmportada& portada) {
  PaginaGeneral& g = generator_test::pagina_general_de(portada);
  PaginaNucleos& n = generator_test::nucleos_de(portada);
  PaginaFunciones& f = generator_test::funciones_de(portada);
  const DatosCaso& caso = mdkalp.caso;
  QStringList lineas;
  // The title ends in * while the data set is modified, and the case's current file name follows
  // it.
  lineas << portada.windowTitle() + " " + caso.archivo_actual;
  // The method line puts the controls before "|" and the case fields after it, so a record that
  // reaches the case but not its control, or the reverse, breaks the comparison.
  lineas << "metodo " + elegida(controles(g).optint) + " scf " + elegida(controles(g).optscf) + " iter " +
                elegida(controles(g).optitmet) + " " + controles(g).textnivconverg->text() + " " +
                controles(g).txtfactor->text() + " " + controles(g).txtini->text() + " amort " +
                marca(controles(g).chkamort) + " | " + QString::fromLatin1(codigo_de(caso.tipo_integracion)) + " " +
                QString::number(caso.criterio_convergencia) + " " + caso.tipo_scf + " " + caso.factor_amortiguacion +
                " " + caso.inicio_amortiguacion;
  lineas << "int " + controles(g).Textint->text() + " gss " + controles(g).txtgss->text() + " puntos " +
                controles(g).Textnp->text() + " " + controles(g).txtsemilla->text();
  // The one-integral details are printed only when its box is checked, so values left in hidden
  // controls do not count.
  QString una = "una " + marca(controles(g).chkunasola);
  if (controles(g).chkunasola->isChecked())
    una += " " + elegida(controles(g).opttipoint) + " " + controles(g).Cmbtipoint->currentText() + " " +
           controles(g).txtint[1]->text() + " " + controles(g).txtint[2]->text() + " " +
           controles(g).txtint[3]->text() + " " + controles(g).txtint[4]->text();
  lineas << una;
  lineas << "potencial " + controles(g).textptex->text() + " " + controles(g).textptey->text() + " " +
                controles(g).textptez->text();
  lineas << "nucleos " + generator_test::controles_nucleos(n).Textnnucleos->text();
  // Nucleus tabs are numbered from 1 up to numero_de_nucleos.
  for (int k = 1; k <= n.numero_de_nucleos(); ++k) {
    const PestanaAtomo& atomo = generator_test::controles_nucleos(n).atomo(k);
    lineas << "  " + atomo.Textx()->text() + " " + atomo.Texty()->text() + " " + atomo.Textz()->text() + " " +
                  atomo.Textcnuclear->text();
  }
  const generator_test::ControlesFunciones cf = generator_test::controles_funciones(f);
  const generator_test::ControlesDatosFb& datos = cf.datos;
  lineas << "funciones " + cf.textnfb->text() + " tipo " + elegida(datos.opttipofb) + " recorte " +
                marca(datos.chkrc[0]) + marca(datos.chkrc[1]) + " centradas " + marca(cf.tabla.btcentrafb) + " poli " +
                datos.Textnpoli->text() + " " + datos.Textini->text() + " " + datos.Textfin->text() + " " +
                datos.textincrement->text();
  // Table row k matches fbase[k-1]. The trailing @ shows the centre stored in the case, which the
  // table does not show.
  for (int k = 1; k <= cf.filas->filas(); ++k) {
    const FilaFb& fila = cf.filas->fila(k);
    const FuncionBase& funcion = caso.fbase.at(k - 1);
    lineas << "  " + fila.lbradiala1->text() + " " + fila.lbanga1->text() + " | " + fila.textxa1->text() + " " +
                  fila.textya1->text() + " " + fila.textza1->text() + " | " + fila.textra1->text() + " " +
                  fila.textda1->text() + " | @" + QString::number(funcion.centro);
  }
  lineas << "alfa " + espin(caso.noc_alfa, caso.coef_alfa);
  lineas << "beta " + espin(caso.noc_beta, caso.coef_beta);
  return lineas.join('\n');
}

// Starts at row 1 to skip the header row and joins each row's cells with spaces.
QString rejilla(const platform_qt::FlexGrid& grid) {
  QStringList filas;
  for (int r = 1; r < grid.rowCount(); ++r) {
    QStringList celdas;
    for (int c = 0; c < grid.columnCount(); ++c) celdas << grid.text(r, c);
    filas << celdas.join(' ');
  }
  return filas.join('\n');
}

}  // namespace

// Each test opens the main window through abre_portada and closes it in cleanup, failing with any
// problems cierra_portada reports.
class LecturaPortada : public generator_test::PruebaPortada {
  Q_OBJECT

 private:
  // Scripts the chooser to answer with ruta when it is asked for the results folder and filter,
  // then clicks the occupations frame's read-back button. An empty ruta is what the cancel rows
  // pass.
  void lee_resultado(const QString& ruta) {
    servicios().file_chooser.script.expect(mdkalp.dir_result + " " + filtro_resultados, ruta);
    controles(generator_test::pagina_general_de(*portada)).ocupaciones.btleeres->click();
  }
  // Writes the bytes into the results folder and returns the path that was written.
  QString en_result(const QString& nombre, const QByteArray& bytes) {
    return escribe(mdkalp.dir_result + nombre, bytes);
  }
  bool habilitado(int boton) const { return portada->boton_barra(boton)->isEnabled(); }

 private slots:
  void init() { abre_portada(); }
  void cleanup() {
    const QString problemas = cierra_portada();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void everyRecordLandsInItsControl_data();
  void everyRecordLandsInItsControl();
  void everyDataFileOfTheProjectOpens_data();
  void everyDataFileOfTheProjectOpens();
  void openEnablesSavingAndRunningButNotTheResult();
  void aCancelOrABadFileChangesNothing_data();
  void aCancelOrABadFileChangesNothing();
  void readBackFillsTheOccupiedOrbitalsAndMarksTheDataSetModified();
  void readBackOfASpinUnrestrictedResultFillsEachSpin();
  void aFailedReadBackChangesNothing_data();
  void aFailedReadBackChangesNothing();
  void theEnginesOwnResultReadsBack();
  void theScanOpensAndReadsBackThroughTheMainWindow();
};

void LecturaPortada::everyRecordLandsInItsControl_data() {
  QTest::addColumn<int>("caso");
  QTest::addColumn<QString>("esperado");
  // Defaults of a new data set where the case has no record: 18 Gaussians,
  // 10000 points, seed 1, convergence 0.0000001, one polygonal from 0 to 10.
  QTest::newRow("analytic atom, damping") << 1
                                          << "Brelto-varios.dat* varios.dat\n"
                                             "metodo 5 scf 0 iter 1 1E-7 0.5 3 amort x | ANL 1 HF 0.5 3\n"
                                             "int caso1.int gss 18 puntos 10000 1\n"
                                             "una o\n"
                                             "potencial 0 0 0\n"
                                             "nucleos 1\n"
                                             "  0 0 0 2\n"
                                             "funciones 1 tipo 0 recorte oo centradas x poli 1 0 10 100\n"
                                             "  exp(-1.6875*R) S | 0 0 0 |   | @1\n"
                                             "alfa 1:1\n"
                                             "beta 1:1";
  // Blank one-integral indices show as double or trailing spaces, as in "1  2 ".
  QTest::newRow("Gaussians, one-electron integral") << 2
                                                    << "Brelto-varios.dat* varios.dat\n"
                                                       "metodo 6 scf 1 iter 0 0.0000001 0 0 amort o | GSS 0 MP2 0 0\n"
                                                       "int h2.int gss 3 puntos 10000 1\n"
                                                       "una x 0 T 1  2 \n"
                                                       "potencial 0 0 0.01\n"
                                                       "nucleos 2\n"
                                                       "  0 0 -0.7 1\n"
                                                       "  0 0 0.7 1\n"
                                                       "funciones 2 tipo 0 recorte oo centradas x poli 1 0 10 100\n"
                                                       "  exp(-1.24*R) S | 0 0 -0.7 |   | @1\n"
                                                       "  exp(-1.24*R) S | 0 0 0.7 |   | @2\n"
                                                       "alfa 1:0.5,0.5 0\n"
                                                       "beta 1:0.5,0.5 0";
  // With no nuclei, every function row shows centre @0, and beta occupies only the second orbital.
  QTest::newRow("expressions, two-electron integral, no nucleus, soft cut-off")
      << 3
      << "Brelto-varios.dat* varios.dat\n"
         "metodo 3 scf 0 iter 0 0.0000001 0 0 amort o | HAM 0 HF 0 0\n"
         "int gen.int gss 18 puntos 100000 0\n"
         "una x 1 J 1 2 1 2\n"
         "potencial 0 0 0\n"
         "nucleos 0\n"
         "funciones 2 tipo 1 recorte ox centradas o poli 2 0.5 12.0 11\n"
         "  R^2*EXP(-1.5*R) Pz | 0 0 0 | 8 1.5 | @0\n"
         "  EXP(-R) S | 1.5 0 0 | 6 0.5 | @0\n"
         "alfa 1:0.8,0.2 0\n"
         "beta 0 1:0.1,0.9";
  // Open shell: alfa occupies both orbitals and beta only the first.
  QTest::newRow("random points, open shell") << 4
                                             << "Brelto-varios.dat* varios.dat\n"
                                                "metodo 4 scf 0 iter 2 0.00001 0.3 2 amort x | RND 2 HF 0.3 2\n"
                                                "int li.int gss 18 puntos 5000 17\n"
                                                "una o\n"
                                                "potencial 0 0 0\n"
                                                "nucleos 1\n"
                                                "  0 0 0 3\n"
                                                "funciones 2 tipo 0 recorte oo centradas x poli 1 0 10 100\n"
                                                "  exp(-2.69*R) S | 0 0 0 |   | @1\n"
                                                "  (R^1)*exp(-0.64*R) S | 0 0 0 |   | @1\n"
                                                "alfa 1:1,0 1:0,1\n"
                                                "beta 1:1,0 0";
}

void LecturaPortada::everyRecordLandsInItsControl() {
  QFETCH(int, caso);
  QFETCH(QString, esperado);
  // desde_caso takes the numbered case out of the fixture; it is written as varios.dat in the data
  // folder and opened through the window.
  abre(en_datos("varios.dat", desde_caso(fixture("tests/fixtures/varios.dat"), caso)));
  QCOMPARE(editor(*portada), esperado);
}

// Each file must open with its count of basis functions in both the case and the table rows; ne74
// checks a 74-row table.
void LecturaPortada::everyDataFileOfTheProjectOpens_data() {
  QTest::addColumn<QString>("archivo");
  QTest::addColumn<int>("funciones");
  for (const auto& [archivo, funciones] :
       std::initializer_list<std::pair<const char*, int>>{{"examples/helio.dat", 1},
                                                          {"examples/ne74.dat", 74},
                                                          {"tests/fixtures/helio_base_repetida.dat", 2},
                                                          {"tests/fixtures/helio_clementi_lee.dat", 5},
                                                          {"tests/fixtures/helio_una_integral.dat", 1}})
    QTest::newRow(archivo) << archivo << funciones;
}

void LecturaPortada::everyDataFileOfTheProjectOpens() {
  QFETCH(QString, archivo);
  QFETCH(int, funciones);
  abre(en_datos("caso.dat", fixture(archivo)));
  QCOMPARE(int(mdkalp.caso.num_fb), funciones);
  QCOMPARE(generator_test::controles_funciones(generator_test::funciones_de(*portada)).filas->filas(), funciones);
  // The title carries * right after opening, so an opened file counts as modified.
  QCOMPARE(portada->windowTitle(), QString("Brelto-caso.dat*"));
}

void LecturaPortada::openEnablesSavingAndRunningButNotTheResult() {
  // Button 12 is turned on first so the test can see opening turn it off again.
  portada->boton_barra(12)->setEnabled(true);
  abre(en_datos("he5.dat", fixture("examples/helio_clementi.dat")));
  QVERIFY(!controles_portada(*portada).SSTab1->isHidden());
  QVERIFY(mdkalp.modificado);
  QCOMPARE(portada->windowTitle(), QString("Brelto-he5.dat*"));
  QCOMPARE(generator_test::textfichdat_de(*portada).text(), QString("he5.dat"));
  // Buttons 3, 4 and 11 come on with an open file. Button 12 stays off, because it only turns on
  // after a run ends with 0.
  for (int boton : {3, 4, 11}) QVERIFY(habilitado(boton));
  QVERIFY(!habilitado(12));
  QVERIFY(controles_portada(*portada).guardafich->isEnabled());
  QVERIFY(controles_portada(*portada).ejecutar->isEnabled());
  QVERIFY(controles_portada(*portada).btejecutar->isEnabled());
}

// Each row names a substring and its replacement, applied to a good file by estropeado. An empty
// de means a cancelled chooser, and "-" means a path that does not exist.
void LecturaPortada::aCancelOrABadFileChangesNothing_data() {
  QTest::addColumn<QByteArray>("de");
  QTest::addColumn<QByteArray>("a");
  QTest::addColumn<QString>("aviso");
  QTest::newRow("cancel") << QByteArray() << QByteArray() << "64 Seleccion cancelada";
  QTest::newRow("missing file") << QByteArray("-") << QByteArray() << error_al_abrir;
  // Raising the nucleus count from 1 to 6 is rejected, because the message allows 0 to 5.
  QTest::newRow("six nuclei") << QByteArray("           1           5 ") << QByteArray("           6           5 ")
                              << error_al_abrir +
                                     "\nlínea 9: se esperaba un número de núcleos de 0 a 5 y se encontró \"6\"";
  QTest::newRow("a cut file") << QByteArray("  NUMEROS DE OCUPACION BETA:") << QByteArray("|")
                              << error_al_abrir +
                                     "\nlínea 36: fin del archivo; se esperaba un número de ocupación de 0 a 1";
  // A comma in place of the decimal point is not read as a real number.
  QTest::newRow("a decimal comma") << QByteArray("  0           1.41714       0")
                                   << QByteArray("  0           1,41714       0")
                                   << error_al_abrir +
                                          "\nlínea 13: se esperaba un número real y se encontró \"1,41714\"";
}

void LecturaPortada::aCancelOrABadFileChangesNothing() {
  QFETCH(QByteArray, de);
  QFETCH(QByteArray, a);
  QFETCH(QString, aviso);
  abre(en_datos("varios.dat", fixture("tests/fixtures/varios.dat")));
  const QString antes = editor(*portada);
  QString ruta;
  if (de == "-") {
    ruta = mdkalp.dir_datos + "falta.dat";
  } else if (!de.isEmpty()) {
    const QByteArray malo = estropeado(fixture("examples/helio_clementi.dat"), de, a);
    // An empty result means de was not found, and the row would then test nothing.
    QVERIFY(!malo.isEmpty());
    ruta = en_datos("malo.dat", malo);
  }
  // The first file's data set counts as edited: its edits are given up.
  servicios().message_box.expect(35, "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?",
                                 platform_qt::respuesta::no);
  // mid(3) drops the "64 " prefix the rows carry, leaving the text the box must show.
  servicios().message_box.expect(64, aviso.mid(3), platform_qt::respuesta::aceptar);
  servicios().file_chooser.script.expect(mdkalp.dir_datos + " " + filtro_datos, ruta);
  portada->abrefich_Click();
  // Whatever went wrong, the editor still shows the first file's data set unchanged.
  QCOMPARE(editor(*portada), antes);
}

void LecturaPortada::readBackFillsTheOccupiedOrbitalsAndMarksTheDataSetModified() {
  abre(en_datos("he5.dat", fixture("examples/helio_clementi.dat")));
  // The flag is cleared and the title refreshed so that the read-back's own effect on the * can be
  // seen.
  mdkalp.modificado = false;
  portada->cambia_titulo();
  lee_resultado(en_result("he5.RES", fixture("tests/fixtures/resultados/he5.RES")));
  // Helium has one occupied orbital with five coefficients, and the other four orbitals stay
  // empty.
  QCOMPARE(espin(mdkalp.caso.noc_alfa, mdkalp.caso.coef_alfa),
           QString("1:0.76837722,0.22345806,0.04081865,-0.00994077,0.00229638 0 0 0 0"));
  // A result that is not spin-unrestricted fills beta the same as alfa.
  QCOMPARE(espin(mdkalp.caso.noc_beta, mdkalp.caso.coef_beta), espin(mdkalp.caso.noc_alfa, mdkalp.caso.coef_alfa));
  // The grid shows, for each occupied orbital, its occupation followed by its coefficients.
  QCOMPARE(rejilla(*controles(generator_test::pagina_general_de(*portada)).ocupaciones.gridcoc),
           QString("1 0.76837722 0.22345806 0.04081865 -0.00994077 0.00229638"));
  QCOMPARE(portada->windowTitle(), QString("Brelto-he5.dat*"));
  QVERIFY(controles_portada(*portada).guardafich->isEnabled());
}

void LecturaPortada::readBackOfASpinUnrestrictedResultFillsEachSpin() {
  abre(en_datos("li.dat", fixture("tests/fixtures/litio_uhf.dat")));
  const generator_test::ControlesOcupaciones marco = controles(generator_test::pagina_general_de(*portada)).ocupaciones;
  // Choosing the second occupation option before the read means the grid should show beta
  // afterwards, whose values differ from alfa's.
  marco.optnoc[1]->click();
  lee_resultado(en_result("li.RES", fixture("tests/fixtures/resultados/li.RES")));
  QCOMPARE(espin(mdkalp.caso.noc_alfa, mdkalp.caso.coef_alfa),
           QString("1:0.99751842,0.01459613 1:-0.17950148,1.01343511"));
  QCOMPARE(espin(mdkalp.caso.noc_beta, mdkalp.caso.coef_beta), QString("1:0.99717331,0.01653422 0"));
  // The spin shown is refreshed.
  QCOMPARE(rejilla(*marco.gridcoc), QString("1 0.99717331 0.01653422"));
}

void LecturaPortada::aFailedReadBackChangesNothing_data() {
  QTest::addColumn<QByteArray>("de");
  QTest::addColumn<QByteArray>("a");
  QTest::addColumn<QString>("aviso");
  QTest::newRow("cancel") << QByteArray() << QByteArray() << "64 Seleccion cancelada";
  // Changing the count from 5 to 4 makes the result disagree with the five functions of the open
  // data set.
  QTest::newRow("another count of functions")
      << QByteArray("BASE:    5") << QByteArray("BASE:    4")
      << QString::fromUtf8("64 El número de funciones de base del archivo no se corresponde con el actual");
  // Asterisks in place of a coefficient give the plain open error.
  QTest::newRow("asterisks") << QByteArray("0.04081865") << QByteArray("**********") << error_al_abrir;
  QTest::newRow("a cut file") << QByteArray("0.22345806   0.04081865") << QByteArray("|") << error_al_abrir;
}

void LecturaPortada::aFailedReadBackChangesNothing() {
  QFETCH(QByteArray, de);
  QFETCH(QByteArray, a);
  QFETCH(QString, aviso);
  abre(en_datos("he5.dat", fixture("examples/helio_clementi.dat")));
  mdkalp.modificado = false;
  portada->cambia_titulo();
  const QString antes = editor(*portada);
  const QString rejilla_antes = rejilla(*controles(generator_test::pagina_general_de(*portada)).ocupaciones.gridcoc);
  QString ruta;
  if (!de.isEmpty()) {
    const QByteArray malo = estropeado(fixture("tests/fixtures/resultados/he5.RES"), de, a);
    QVERIFY(!malo.isEmpty());
    ruta = en_result("he5.RES", malo);
  }
  servicios().message_box.expect(64, aviso.mid(3), platform_qt::respuesta::aceptar);
  lee_resultado(ruta);
  QCOMPARE(editor(*portada), antes);
  QCOMPARE(rejilla(*controles(generator_test::pagina_general_de(*portada)).ocupaciones.gridcoc), rejilla_antes);
  // A failed read leaves the modified flag off and the editor and grid as they were.
  QVERIFY(!mdkalp.modificado);
}

void LecturaPortada::theEnginesOwnResultReadsBack() {
  // The engine run on the opened case: what it prints reads back into it.
  abre(en_datos("he5.dat", fixture("examples/helio_clementi.dat")));
  // Runs the real engine in the bench folder on the bare name he5. Closing the write channel
  // leaves it no input to wait for.
  QProcess motor;
  motor.setWorkingDirectory(banco.folder());
  motor.start(KALP_BINARY, {"he5"});
  motor.closeWriteChannel();
  WAIT_FOR(generator_test::waited_finished(motor), "the end of the engine's run");
  QCOMPARE(motor.exitCode(), 0);
  // The engine wrote RESULT\he5.RES, found in result/ whatever its case.
  const QStringList escritos = QDir(mdkalp.dir_result).entryList({"he5.res"}, QDir::Files);
  // Exactly one result file must match, so a second file with the same name in a different case
  // would fail here.
  QCOMPARE(escritos.size(), 1);
  lee_resultado(mdkalp.dir_result + escritos.front());
  const std::vector<QString>& orbital = mdkalp.caso.coef_alfa.at(0);
  QCOMPARE(orbital.at(0), QString("1"));
  // Clementi and Roetti's 1s of helium is mostly its second-smallest exponent.
  QVERIFY(orbital.at(1).toDouble() > 0.7 && orbital.at(1).toDouble() < 0.8);
  // One occupation entry plus five coefficients, one for each basis function of the opened case.
  QCOMPARE(int(orbital.size()), 6);
}

void LecturaPortada::theScanOpensAndReadsBackThroughTheMainWindow() {
  PortadaHerramientas& herramientas = portada->para_herramientas();
  // The window's tool interface seen as EditorScan. Its lee_archivo and leeres return an empty
  // string on success and the error text otherwise.
  EditorScan& editor_scan = herramientas;
  QCOMPARE(editor_scan.lee_archivo(en_datos("he5.dat", fixture("examples/helio_clementi.dat"))), QString());
  QCOMPARE(mdkalp.caso.num_fb, std::int16_t(5));
  QCOMPARE(editor_scan.leeres(en_result("he5.RES", fixture("tests/fixtures/resultados/he5.RES"))), QString());
  QCOMPARE(mdkalp.caso.coef_alfa.at(0).at(1), QString("0.76837722"));
  // The scan gets the same open-error text the box would show, without the "64 " prefix.
  QCOMPARE(editor_scan.lee_archivo(mdkalp.dir_datos + "falta.dat"), error_al_abrir.mid(3));
  // li.RES comes from a case with a different number of basis functions from the five now open, so
  // the read is refused.
  QCOMPARE(editor_scan.leeres(en_result("li.RES", fixture("tests/fixtures/resultados/li.RES"))),
           QString::fromUtf8("El número de funciones de base del archivo no se corresponde con el actual"));
}

QTEST_MAIN(LecturaPortada)
#include "frmportada_lectura_test.moc"
