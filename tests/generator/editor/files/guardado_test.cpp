// The menu's save: cases typed into the controls come out byte for byte as
// written by hand from the line rules (the four cases of varios.dat among
// them); the question before an existing file; failed writes.
#include <sys/resource.h>

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <csignal>
#include <functional>

#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/platform_qt/message_box.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/formulario.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

using generator_test::ANL;
using generator_test::Formulario;
using generator_test::Funcion;
using generator_test::GSS;
using generator_test::HAM;
using generator_test::LEE;
using generator_test::lineas;
using generator_test::RND;

namespace {

// The existing-file question. The rows answer 6 to replace, 7 to append and 2 to cancel.
const QString pregunta_existe = "El archivo ya existe. ¿Deseas sobreescribirlo (S) o Ampliarlo (N)?";

// Case k (1..4) of tests/fixtures/varios.dat, from its empty line on.
QByteArray caso_de_varios(int k) {
  // Splits varios.dat at every heading that follows an empty line. The slice for case k runs from
  // its start to the next start, and the last case runs to the end of the file.
  const QByteArray todo = generator_test::contenido(PROJECT_SOURCE_DIR "/tests/fixtures/varios.dat");
  QList<qsizetype> inicios;
  for (qsizetype en = todo.indexOf("\r\n  TIPO DE INTEGRACION"); en >= 0;
       en = todo.indexOf("\r\n  TIPO DE INTEGRACION", en + 1))
    if (en == 0 || todo.mid(en - 2, 2) == "\r\n") inicios << en;
  // The file size closes the last case, so inicios[k] exists for every k up to the count of cases.
  inicios << todo.size();
  return todo.mid(inicios[k - 1], inicios[k] - inicios[k - 1]);
}

// A new data set with a charge on its nucleus: the defaults (energy
// criterion, one exp(-R) at the origin, no occupation).
std::vector<std::string> lineas_nuevo(const std::string& metodo, const std::string& integrales,
                                      const std::string& carga, bool con_puntos) {
  // The lines as the save writes them for a fresh set. Counts are integers with their sign blank,
  // coordinates sit at tab columns 3, 13 and 23, and the charge follows the z column.
  std::vector<std::string> escritas = {
      "",
      "  TIPO DE INTEGRACION Y DE SCF:",
      "  " + metodo + "  1  HF",
      "  CRITERIOS DE CONVERGENCIA:",
      "  0.0000001  0  0",
      "  NOMBRE DEL FICHERO DE INTEGRALES:",
      "  " + integrales,
      "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:",
      "           1           1 ",
      "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS",
      "  E",
      "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))",
      "  0           1             0",
      "  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):",
      "     0     ",
      "  CALCULAR UNA SOLA INTEGRAL:",
      "  N",
      "  UTILIZAR FUNCIONES RECORTADAS:",
      "   0 ",
      "  COORDENADAS Y CARGA NUCLEARES:",
      "  0         0         0             " + carga,
      "  COEFICIENTES DEL POTENCIAL EXTERNO:",
      "  0         0         0",
      "  ORIGENES DE LAS FUNCIONES DE BASE:",
      "  0         0         0         0 ",
      "  NUMEROS DE OCUPACION ALFA:",
      "     0     ",
      "  NUMEROS DE OCUPACION BETA:",
      "     0     ",
  };
  // Only the rows saving under HAM pass con_puntos; the LEE row expects no points-and-seed pair.
  if (con_puntos) escritas.insert(escritas.end(), {"  NUMERO DE PUNTOS DE LA INTEGRACION:", "        10000        1"});
  return escritas;
}

QByteArray nuevo_con_carga(const std::string& metodo, const std::string& integrales, const std::string& carga,
                           bool con_puntos) {
  return lineas(lineas_nuevo(metodo, integrales, carga, con_puntos));
}

// The lines with the one line `antes` replaced by `despues`.
std::vector<std::string> cambiada(std::vector<std::string> escritas, const std::string& antes,
                                  const std::vector<std::string>& despues) {
  // Replaces the first line equal to antes with the lines of despues, in place. The insert goes at
  // the iterator erase returns, so the surrounding order is kept.
  const auto donde = std::find(escritas.begin(), escritas.end(), antes);
  escritas.insert(escritas.erase(donde), despues.begin(), despues.end());
  return escritas;
}

// Every value of nucleus 1, its function's centre and R0 ten characters long.
QByteArray valores_largos() {
  // y two blanks after a touching x runs past the column of z: z below.
  const std::string xy = "  -1.2345678  12345.6789";
  // x fills columns 3 to 12 and touches column 13, so y goes two blanks later, from 15 to 24. That
  // passes column 23, so z starts a new line after 22 blanks.
  const std::string z = std::string(22, ' ') + "-0.0000001";
  std::vector<std::string> escritas = lineas_nuevo("HAM", "largos.int", "1", true);
  // A cut-off turns the recortadas flag from 0 to 1 and adds the R0 and D lines right after it.
  escritas =
      cambiada(escritas, "   0 ", {"   1 ", "  RADIO DE CORTE R0 Y ANCHURA DE CORTE D:", "  10.0000001  0.12345"});
  // The nucleus line and the origin line of function 1 split the same way. The charge, or the last
  // value, follows z on the second line.
  escritas = cambiada(escritas, "  0         0         0             1", {xy, z + "    1"});
  escritas = cambiada(escritas, "  0         0         0         0 ", {xy, z + "  0 "});
  return lineas(escritas);
}

// One hundred exp(-R) at the origin, no nucleus charge, and the one
// kinetic integral between the first and the 99th (the index boxes hold two
// digits).
QByteArray cien_funciones() {
  // Built line by line because the per-function lines repeat a hundred times.
  std::vector<std::string> escritas = {"",
                                       "  TIPO DE INTEGRACION Y DE SCF:",
                                       "  HAM  1  HF",
                                       "  CRITERIOS DE CONVERGENCIA:",
                                       "  0.0000001  0  0",
                                       "  NOMBRE DEL FICHERO DE INTEGRALES:",
                                       "  cien.int",
                                       "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:",
                                       "           1           100 ",
                                       "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS",
                                       "  E",
                                       "  VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))"};
  // A five-blank indent followed by the six-character cell a hundred times, 605 characters in all.
  auto repetida = [](const std::string& cada) {
    std::string linea = "     ";
    for (int i = 0; i < 100; ++i) linea += cada;
    return linea;
  };
  escritas.insert(escritas.end(), 100, "  0           1             0");
  // "S" asks for the single integral. Kind T and the indices 1 and 99 follow as integers.
  escritas.insert(escritas.end(), {"  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):", repetida("0     "),
                                   "  CALCULAR UNA SOLA INTEGRAL:", "  S", "  TIPO E INTEGRAL A CALCULAR", "  T",
                                   "   1           99 ", "  UTILIZAR FUNCIONES RECORTADAS:", "   0 ",
                                   "  COORDENADAS Y CARGA NUCLEARES:", "  0         0         0             1",
                                   "  COEFICIENTES DEL POTENCIAL EXTERNO:", "  0         0         0",
                                   "  ORIGENES DE LAS FUNCIONES DE BASE:"});
  escritas.insert(escritas.end(), 100, "  0         0         0         0 ");
  escritas.insert(escritas.end(), {"  NUMEROS DE OCUPACION ALFA:", repetida("0     "),
                                   "  NUMEROS DE OCUPACION BETA:", repetida("0     "),
                                   "  NUMERO DE PUNTOS DE LA INTEGRACION:", "        10000        1"});
  return lineas(escritas);
}

}  // namespace

class Guardado : public QObject {
  Q_OBJECT

  std::unique_ptr<Formulario> f;
  // Expectations are queued on the scripted box before the call that raises it.
  generator_test::ScriptedMessageBox& cajas() { return f->servicios.message_box; }
  // Runs the menu's save slot without going through the menu.
  void guarda() { f->portada->guardafich_Click(); }

 private slots:
  void init() { f = std::make_unique<Formulario>(); }
  // Fails the test with any problem termina reports while tearing the form down; init gives each
  // test a new Formulario.
  void cleanup() {
    const QString problemas = generator_test::termina(f);
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Each row names the file the save should produce, the edits that build the set, and the bytes
  // expected.
  void savedBytesAreTheHandWrittenCase_data() {
    QTest::addColumn<QString>("archivo");
    QTest::addColumn<Construccion>("construye");
    QTest::addColumn<QByteArray>("esperado");
    QTest::newRow("new plus a charge") << "nuevo.dat" << Construccion([](Formulario& f) {
      f.nombre("nuevo");
      f.carga(1, "2");
    }) << nuevo_con_carga("HAM", "nuevo.int", "2", true);
    // Under LEE the typed integral name is kept, and ".int" is still appended, giving he.INT.int.
    // No points lines follow.
    QTest::newRow("LEE keeps its typed integral file") << "lee.dat" << Construccion([](Formulario& f) {
      f.metodo(LEE);
      f.nombre("lee");
      controles(f.general()).Textint->setText("he.INT");
      f.carga(1, "2");
    }) << nuevo_con_carga("LEE", "he.INT.int", "2", false);
    QTest::newRow("varios 1: ANL, criterion 1 with damping") << "caso1.dat" << Construccion([](Formulario& f) {
      f.nombre("caso1");
      f.metodo(ANL);
      f.criterio(1, "1E-7", "0.5", "3");
      f.carga(1, "2");
      f.centradas(true);
      f.funcion(1, {{"0", "1.6875", "0"}, 0, 1});
      f.ocupacion(0, {"1"}, {{"1"}});
      f.ocupacion(1, {"1"}, {{"1"}});
    }) << caso_de_varios(1);
    QTest::newRow("varios 2: GSS, criterion 0, two centred nuclei, T 1 2")
        << "h2.dat" << Construccion([](Formulario& f) {
             f.nombre("h2");
             f.metodo(GSS);
             controles(f.general()).txtgss->setText("3");
             controles(f.general()).optscf[1]->setChecked(true);
             f.criterio(0);
             f.nucleos_en({{"0", "0", "-0.7"}, {"0", "0", "0.7"}});
             f.carga(1, "1");
             f.carga(2, "1");
             f.funciones_hasta(2);
             f.centradas(true);
             f.funcion(1, {{"0", "1.24", "0"}, 0, 1});
             f.funcion(2, {{"0", "1.24", "0"}, 0, 2});
             controles(f.general()).textptez->setText("0.01");
             f.ocupacion(0, {"1", "0"}, {{"0.5", "0.5"}});
             f.ocupacion(1, {"1", "0"}, {{"0.5", "0.5"}});
             f.una_integral("T", {"1", "2"});
           })
        << caso_de_varios(2);
    QTest::newRow("varios 3: kind G, no nucleus, cut-off 2, J 1 2 1 2") << "gen.dat" << Construccion([](Formulario& f) {
      f.nombre("gen");
      f.criterio(0);
      f.sin_nucleos();
      f.funciones_hasta(2);
      f.exponenciales(false);
      f.funcion(1, {{"R^2*EXP(-1.5*R)"}, 3, 0});
      f.funcion(2, {{"EXP(-R)"}, 0, 0});
      f.origen(2, {"1.5", "0", "0"});
      const generator_test::ControlesDatosFb datos(f.funciones());
      datos.Textnpoli->setText("2");
      datos.textincrement->setText("11");
      datos.Textini->setText("0.5");
      datos.Textfin->setText("12.0");
      f.recorte(2, {{"8", "1.5"}, {"6", "0.5"}});
      controles(f.general()).Textnp->setText("100000");
      controles(f.general()).txtsemilla->setText("0");
      f.ocupacion(0, {"1", "0"}, {{"0.8", "0.2"}});
      f.ocupacion(1, {"0", "1"}, {{"0.1", "0.9"}});
      f.una_integral("J", {"1", "2", "1", "2"});
    }) << caso_de_varios(3);
    QTest::newRow("varios 4: RND, criterion 2 with damping, two functions on one nucleus")
        << "li.dat" << Construccion([](Formulario& f) {
             f.nombre("li");
             f.metodo(RND);
             f.criterio(2, "0.00001", "0.3", "2");
             f.carga(1, "3");
             f.funciones_hasta(2);
             f.centradas(true);
             f.funcion(1, {{"0", "2.69", "0"}, 0, 1});
             f.funcion(2, {{"1", "0.64", "0"}, 0, 1});
             controles(f.general()).Textnp->setText("5000");
             controles(f.general()).txtsemilla->setText("17");
             f.ocupacion(0, {"1", "1"}, {{"1", "0"}, {"0", "1"}});
             f.ocupacion(1, {"1", "0"}, {{"1", "0"}});
           })
        << caso_de_varios(4);
    QTest::newRow("10-character coordinates: two blanks where they touch, z below at its column")
        << "largos.dat" << Construccion([](Formulario& f) {
             f.nombre("largos");
             f.nucleos_en({{"-1.2345678", "12345.6789", "-0.0000001"}});
             f.carga(1, "1");
             f.origen(1, {"-1.2345678", "12345.6789", "-0.0000001"});
             f.recorte(1, {{"10.0000001", "0.12345"}});
           })
        << valores_largos();
    QTest::newRow("100 functions asking for one integral") << "cien.dat" << Construccion([](Formulario& f) {
      f.nombre("cien");
      f.funciones_hasta(100);
      // After the count: a charge set by code leaves the occupations as they are.
      f.carga(1, "1");
      f.una_integral("T", {"1", "99"});
    }) << cien_funciones();
  }
  void savedBytesAreTheHandWrittenCase() {
    QFETCH(QString, archivo);
    QFETCH(Construccion, construye);
    QFETCH(QByteArray, esperado);
    construye(*f);
    guarda();
    const QByteArray escrito = generator_test::contenido(f->datos(archivo));
    // On a mismatch the lines are compared one by one first, so the failure reports the first line
    // that differs. value(i) yields an empty array past the shorter list, so a missing line fails
    // too.
    if (escrito != esperado) {
      const QList<QByteArray> a = escrito.split('\n'), b = esperado.split('\n');
      for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) QCOMPARE(a.value(i), b.value(i));
    }
    QCOMPARE(escrito, esperado);
    // A written file clears the modified flag.
    QVERIFY(!mdkalp.modificado);
  }

  // The heading's "º" is the one byte 0xBA of code page 1252.
  void gaussiansHeadingIsCodePage1252() {
    f->nombre("g");
    f->metodo(GSS);
    f->carga(1, "1");
    guarda();
    QVERIFY(generator_test::contenido(f->datos("g.dat"))
                .contains("\r\n  N\xBA DE GAUSSIANAS PARA EL DESARROLLO:\r\n  18\r\n"));
  }

  // Yes replaces, No appends a whole case, Cancel leaves everything as it was.
  void existingFileAsksFirst_data() {
    // respuesta is the answer to the existing-file question, and casos is how many cases the file
    // should then hold. guardado says whether the set counts as saved.
    QTest::addColumn<QString>("en_disco");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<int>("casos");
    QTest::addColumn<bool>("guardado");
    QTest::newRow("yes replaces") << "nuevo.dat" << 6 << 1 << true;
    QTest::newRow("no appends") << "nuevo.dat" << 7 << 2 << true;
    QTest::newRow("cancel writes nothing") << "nuevo.dat" << 2 << 1 << false;
    // The file renamed to NUEVO.DAT is still found as existing, and the append goes into it rather
    // than into a new nuevo.dat.
    QTest::newRow("name differing in case is asked about") << "NUEVO.DAT" << 7 << 2 << true;
  }
  void existingFileAsksFirst() {
    QFETCH(QString, en_disco);
    QFETCH(int, respuesta);
    QFETCH(int, casos);
    QFETCH(bool, guardado);
    f->nombre("nuevo");
    f->carga(1, "2");
    // The first save creates nuevo.dat with no question.
    guarda();
    if (en_disco != "nuevo.dat") QVERIFY(QFile::rename(f->datos("nuevo.dat"), f->datos(en_disco)));
    const QByteArray primero = nuevo_con_carga("HAM", "nuevo.int", "2", true);
    f->carga(1, "3");
    // The new charge marks the set modified, so the second save writes and asks first.
    QVERIFY(mdkalp.modificado);
    cajas().expect(35, pregunta_existe, static_cast<std::int16_t>(respuesta));
    guarda();
    const QByteArray segundo = nuevo_con_carga("HAM", "nuevo.int", "3", true);
    // The data folder holds only the one file, under its own name: no second file and no
    // temporary.
    QCOMPARE(QDir(mdkalp.dir_datos).entryList(QDir::Files), QStringList{en_disco});
    // Appending leaves both cases in order, charge 2 then charge 3. A replace leaves only the
    // charge-3 case, and cancel leaves the first file untouched.
    const QByteArray esperado = casos == 2 ? primero + segundo : guardado ? segundo : primero;
    QCOMPARE(generator_test::contenido(f->datos(en_disco)), esperado);
    QCOMPARE(mdkalp.modificado, !guardado);
    // The run button follows the saved state.
    QCOMPARE(controles_portada(*f->portada).btejecutar->isEnabled(), guardado);
  }

  // A save gives back run and the data-file view; the next edit takes them.
  void enablingAfterTheSaveAndTheNextEdit() {
    frmportada& p = *f->portada;
    f->nombre("h");
    f->carga(1, "1");
    // Button 12 is switched off first so the test can show that the save does not turn it on.
    p.boton_barra(12)->setEnabled(false);
    QVERIFY(controles_portada(p).guardafich->isEnabled());
    guarda();
    // The title drops the star and shows the name with its extension.
    QCOMPARE(p.windowTitle(), QString("Brelto-h.dat"));
    for (QAction* accion : {controles_portada(p).ejecutar, p.boton_barra(4), p.boton_barra(11)})
      QVERIFY(accion->isEnabled());
    QVERIFY(controles_portada(p).btejecutar->isEnabled());
    QVERIFY(!p.boton_barra(12)->isEnabled());
    QVERIFY(!controles_portada(p).guardafich->isEnabled() && !p.boton_barra(3)->isEnabled());
    // A single edit after the save undoes the enabling: run and buttons 4 and 11 go off, and save
    // comes back on.
    f->carga(1, "2");
    for (QAction* accion : {controles_portada(p).ejecutar, p.boton_barra(4), p.boton_barra(11)})
      QVERIFY(!accion->isEnabled());
    QVERIFY(!controles_portada(p).btejecutar->isEnabled());
    QVERIFY(controles_portada(p).guardafich->isEnabled());
  }

  // A write that fails names the file and why; the old file stays whole,
  // no temporary is left, and the set stays unsaved.
  void failedWriteKeepsTheOldFile_data() {
    // averia picks how the write is made to fail: a file-size limit on the process, or a file
    // whose write permission is removed.
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QString>("motivo");
    QTest::addColumn<QString>("averia");
    QTest::newRow("disk full on replace") << 6 << "no queda espacio en el disco"
                                          << "limite";
    QTest::newRow("disk full on append") << 7 << "no queda espacio en el disco"
                                         << "limite";
    QTest::newRow("file the user may not write") << 6 << "no hay permiso para escribir en él"
                                                 << "solo lectura";
  }
  void failedWriteKeepsTheOldFile() {
    QFETCH(int, respuesta);
    QFETCH(QString, motivo);
    QFETCH(QString, averia);
    f->nombre("nuevo");
    f->carga(1, "2");
    guarda();
    const QString ruta = f->datos("nuevo.dat");
    const QByteArray antes = generator_test::contenido(ruta);
    f->carga(1, "3");
    cajas().expect(35, pregunta_existe, static_cast<std::int16_t>(respuesta));
    cajas().expect(64, "No se ha podido guardar el archivo " + ruta + ": " + motivo, 1);
    if (averia == "solo lectura") {
      // Read for the owner only, so the write is refused.
      QVERIFY(QFile::setPermissions(ruta, QFile::ReadOwner));
      guarda();
    } else {
      // A file may grow to fewer bytes than the old case holds, as on a
      // full disk; the write then fails with EFBIG instead of a signal.
      rlimit antes_limite{};
      // The old limit is read first so it can be put back after the save.
      QCOMPARE(getrlimit(RLIMIT_FSIZE, &antes_limite), 0);
      // Ignoring SIGXFSZ keeps the process alive. The handler in place is kept so it can be
      // restored.
      const auto senal = std::signal(SIGXFSZ, SIG_IGN);
      rlimit limite = antes_limite;
      // The limit is half the old file's bytes. The charge-3 case is as long as the charge-2 one,
      // so both a replace and an append run over the limit partway through.
      limite.rlim_cur = static_cast<rlim_t>(antes.size() / 2);
      QCOMPARE(setrlimit(RLIMIT_FSIZE, &limite), 0);
      guarda();
      // The limit and the handler are restored before any check that could stop the test, so later
      // tests write freely.
      setrlimit(RLIMIT_FSIZE, &antes_limite);
      std::signal(SIGXFSZ, senal);
    }
    // Byte-for-byte equality with the old file shows that neither the replace nor the append left
    // part of a case behind.
    QCOMPARE(generator_test::contenido(ruta), antes);
    QCOMPARE(QDir(mdkalp.dir_datos).entryList(QDir::Files), QStringList{"nuevo.dat"});
    QVERIFY(mdkalp.modificado);
    // mdkalp.respuesta is left at 7 after the failure, whichever answer the question got.
    QCOMPARE(mdkalp.respuesta, std::int16_t(7));
    QVERIFY(f->portada->windowTitle().endsWith("*"));
    QVERIFY(!controles_portada(*f->portada).btejecutar->isEnabled());
  }

  // With the data folder gone there is no file to ask about. The only box is the error naming the
  // path and saying that the folder does not exist.
  void missingDataFolderIsReported() {
    f->nombre("nuevo");
    f->carga(1, "2");
    QVERIFY(QDir(mdkalp.dir_datos).removeRecursively());
    cajas().expect(64, "No se ha podido guardar el archivo " + f->datos("nuevo.dat") + ": la carpeta no existe", 1);
    guarda();
    QVERIFY(mdkalp.modificado);
    QCOMPARE(mdkalp.respuesta, std::int16_t(7));
  }

  // The scan's save of a step: validation and writer through the window,
  // the file replaced without a question, and either failure told back.
  void scanStepSavesThroughTheWindow() {
    // The scan's tool interface to the window. valida_y_guarda validates the set and writes the
    // file, returning an empty string on success or the failure text otherwise.
    PortadaHerramientas& herramientas = f->portada->para_herramientas();
    f->carga(1, "2");
    herramientas.pon_nombre_archivo("nuevo");
    const QString ruta = f->datos("nuevo.dat");
    // An empty file is already there, and it is replaced with no existing-file question scripted.
    QVERIFY(QFile(ruta).open(QIODevice::WriteOnly));
    QCOMPARE(herramientas.valida_y_guarda(ruta), QString());
    QCOMPARE(generator_test::contenido(ruta), nuevo_con_carga("HAM", "nuevo.int", "2", true));

    f->carga(1, "");
    // A validation failure both shows its box and returns the same text.
    cajas().expect(64, "Debes introducir la carga nuclear del núcleo 1", 1);
    QCOMPARE(herramientas.valida_y_guarda(ruta), QString("Debes introducir la carga nuclear del núcleo 1"));

    f->carga(1, "2");
    QVERIFY(QDir(mdkalp.dir_datos).removeRecursively());
    // A write failure only returns its text, which starts in lower case; no box is queued for it.
    QCOMPARE(herramientas.valida_y_guarda(ruta),
             "no se ha podido guardar el archivo " + ruta + ": la carpeta no existe");
  }
};

// QTEST_MAIN builds a QApplication, which the window needs.
QTEST_MAIN(Guardado)
#include "guardado_test.moc"
