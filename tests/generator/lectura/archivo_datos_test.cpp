/*
 * Checks lee_caso, which reads the text of a data file into a CasoArchivo or throws ErrorLectura
 * naming the line and what it expected there. describe flattens the read fields into one text line
 * per record, so each of the four cases in varios.dat, cut out by caso_numero, is compared against
 * one whole expected text. Other tests read the example and fixture files and count their
 * functions and occupation numbers, read values separated by single blanks, and edit helio_z.dat
 * into files the reader must refuse, comparing the exact message.
 */
#include "generator/lectura/archivo_datos.h"

#include <QtTest>
#include <string>

#include "tests/generator/support/fixtures.h"

using namespace brelto;

namespace {

// QByteArray::toStdString copies the bytes unchanged, so code page 1252 bytes reach lee_caso as
// they are in the file.
std::string fixture(const QString& nombre) { return generator_test::fixture(nombre).toStdString(); }

// Case k (1..) of a data file: every case starts with its empty line.
std::string caso_numero(const std::string& archivo, int k) {
  std::size_t inicio = 0;
  // Each later case begins after a line end followed by its empty line; adding 2 skips only the
  // first CRLF, so the substring still starts with the empty line the reader expects. Searching
  // from inicio + 1 avoids finding the pair at inicio again; for k = 1 the loop does not run and
  // the whole file is taken.
  for (int i = 1; i < k; ++i) inicio = archivo.find("\r\n\r\n", inicio + 1) + 2;
  return archivo.substr(inicio);
}

QString q(const std::string& texto) { return QString::fromStdString(texto); }

// One line per record, as the reader took it.
QString describe(const CasoArchivo& caso) {
  QStringList lineas;
  // Integration type, criterion and SCF type, with the three damping values after a slash only
  // when the file has them, as in case 1's "ANL 1 HF / 1E-7 0.5 3".
  QString metodo =
      q(caso.tipo_integracion) + " " + QString::number(caso.criterio_convergencia) + " " + q(caso.tipo_scf);
  if (caso.convergencia)
    metodo += " / " + q((*caso.convergencia)[0]) + " " + q((*caso.convergencia)[1]) + " " + q((*caso.convergencia)[2]);
  lineas << metodo << q(caso.archivo_integrales)
         << QString("%1 %2 %3").arg(caso.num_nucleos).arg(caso.num_fb).arg(q(caso.tipo_funciones));
  for (const FuncionLeida& f : caso.funciones) {
    // Exponential functions show their three nab values; other functions show their expression.
    QString linea = caso.exponenciales() ? q(f.nab[0]) + " " + q(f.nab[1]) + " " + q(f.nab[2]) : q(f.expresion);
    // The five-argument arg fills %2 to %6 in one pass, after %1 took the angular code and before
    // %7 takes the centre; empty r0 and d leave the blanks seen as "|   |".
    linea += QString(" | %1 | %2 %3 | %4 %5 %6 @%7")
                 .arg(f.angular)
                 .arg(q(f.r0), q(f.d), q(f.origen[0]), q(f.origen[1]), q(f.origen[2]))
                 .arg(f.centro);
    lineas << linea;
  }
  // The gss and poli lines appear only when those optional fields are set.
  if (caso.num_gaussianas) lineas << "gss " + QString::number(*caso.num_gaussianas);
  QString una_sola = "una " + q(caso.una_sola);
  if (caso.integral) {
    una_sola += " " + q(caso.integral->letra);
    for (const std::string& indice : caso.integral->indices) una_sola += " " + q(indice);
  }
  lineas << una_sola;
  if (caso.poligonales)
    lineas << "poli " + q(caso.poligonales->numero) + " " + q(caso.poligonales->inicio) + " " +
                  q(caso.poligonales->fin) + " " + q(caso.poligonales->vertices);
  lineas << "recorte " + QString::number(caso.tipo_recorte);
  for (const NucleoLeido& n : caso.nucleos)
    lineas << "nucleo " + q(n.posicion[0]) + " " + q(n.posicion[1]) + " " + q(n.posicion[2]) + " " + q(n.carga);
  lineas << "potencial " + q(caso.potencial[0]) + " " + q(caso.potencial[1]) + " " + q(caso.potencial[2]);
  // Both spins share one loop: occupation number k is followed by a colon and that orbital's
  // comma-separated coefficients, or by nothing when it has none, so "alfa 1:0.5,0.5 0" is an
  // occupied orbital with two coefficients and an unoccupied one without any.
  for (const auto* espin : {&caso.coef_alfa, &caso.coef_beta}) {
    const auto& noc = espin == &caso.coef_alfa ? caso.noc_alfa : caso.noc_beta;
    QString linea = espin == &caso.coef_alfa ? "alfa" : "beta";
    for (std::size_t k = 0; k < noc.size(); ++k) {
      linea += " " + QString::number(noc[k]);
      for (std::size_t j = 0; j < (*espin)[k].size(); ++j) linea += (j == 0 ? ":" : ",") + q((*espin)[k][j]);
    }
    lineas << linea;
  }
  if (caso.puntos) lineas << "puntos " + q((*caso.puntos)[0]) + " " + q((*caso.puntos)[1]);
  return lineas.join('\n');
}

}  // namespace

class ArchivoDatosTest : public QObject {
  Q_OBJECT

 private slots:
  void every_record_lands_in_its_field_data();
  void every_record_lands_in_its_field();
  void every_data_file_the_engine_reads_is_read_data();
  void every_data_file_the_engine_reads_is_read();
  void values_after_a_single_blank_keep_every_character();
  void files_the_editor_cannot_hold_are_refused_data();
  void files_the_editor_cannot_hold_are_refused();
};

void ArchivoDatosTest::every_record_lands_in_its_field_data() {
  QTest::addColumn<int>("caso");
  QTest::addColumn<QString>("esperado");
  // Cases 1 to 4 of varios.dat, in file order.
  QTest::newRow("analytic atom, damping") << 1
                                          << "ANL 1 HF / 1E-7 0.5 3\ncaso1.int\n1 1 E\n"
                                             "0 1.6875 0 | 0 |   | 0 0 0 @1\nuna N\nrecorte 0\n"
                                             "nucleo 0 0 0 2\npotencial 0 0 0\nalfa 1:1\nbeta 1:1";
  QTest::newRow("Gaussians, one-electron integral")
      << 2
      << "GSS 0 MP2\nh2.int\n2 2 E\n0 1.24 0 | 0 |   | 0 0 -0.7 @1\n0 1.24 0 | 0 |   | 0 0 0.7 @2\n"
         "gss 3\nuna S T 1 2\nrecorte 0\nnucleo 0 0 -0.7 1\nnucleo 0 0 0.7 1\npotencial 0 0 0.01\n"
         "alfa 1:0.5,0.5 0\nbeta 1:0.5,0.5 0";
  // With no nucleus the count line starts at 0 and no nucleo line follows; the two-electron
  // integral lists four indices.
  QTest::newRow("expressions, two-electron integral, no nucleus, soft cut-off")
      << 3
      << "HAM 0 HF\ngen.int\n0 2 G\nR^2*EXP(-1.5*R) | 3 | 8 1.5 | 0 0 0 @0\nEXP(-R) | 0 | 6 0.5 | 1.5 0 0 @0\n"
         "una S J 1 2 1 2\npoli 2 0.5 12.0 11\nrecorte 2\npotencial 0 0 0\nalfa 1:0.8,0.2 0\nbeta 0 1:0.1,0.9\n"
         "puntos 100000 0";
  QTest::newRow("random points, open shell") << 4
                                             << "RND 2 HF / 0.00001 0.3 2\nli.int\n1 2 E\n0 2.69 0 | 0 |   | 0 0 0 @1\n"
                                                "1 0.64 0 | 0 |   | 0 0 0 @1\nuna N\nrecorte 0\nnucleo 0 0 0 3\n"
                                                "potencial 0 0 0\nalfa 1:1,0 1:0,1\nbeta 1:1,0 0\npuntos 5000 17";
}

void ArchivoDatosTest::every_record_lands_in_its_field() {
  QFETCH(int, caso);
  QFETCH(QString, esperado);
  QCOMPARE(describe(lee_caso(caso_numero(fixture("tests/fixtures/varios.dat"), caso))), esperado);
}

void ArchivoDatosTest::every_data_file_the_engine_reads_is_read_data() {
  QTest::addColumn<QString>("archivo");
  QTest::addColumn<int>("funciones");
  // Each file is paired with its number of basis functions.
  for (const auto& [archivo, funciones] :
       std::initializer_list<std::pair<const char*, int>>{{"examples/helio.dat", 1},
                                                          {"examples/helio_clementi.dat", 5},
                                                          {"examples/ne74.dat", 74},
                                                          {"tests/fixtures/helio_base_repetida.dat", 2},
                                                          {"tests/fixtures/helio_clementi_lee.dat", 5},
                                                          {"tests/fixtures/helio_lee.dat", 5},
                                                          {"tests/fixtures/helio_una_integral.dat", 1},
                                                          {"tests/fixtures/helio_z.dat", 1}})
    QTest::newRow(archivo) << archivo << funciones;
}

void ArchivoDatosTest::every_data_file_the_engine_reads_is_read() {
  QFETCH(QString, archivo);
  QFETCH(int, funciones);
  const CasoArchivo caso = lee_caso(fixture(archivo));
  // The reader keeps one alpha and one beta occupation number per basis function.
  QCOMPARE(int(caso.num_fb), funciones);
  QCOMPARE(int(caso.noc_alfa.size()), funciones);
  QCOMPARE(int(caso.noc_beta.size()), funciones);
}

void ArchivoDatosTest::values_after_a_single_blank_keep_every_character() {
  QByteArray texto = generator_test::fixture("tests/fixtures/helio_z.dat");
  // The edits collapse the wide spacing between values to a single blank.
  texto = generator_test::estropeado(texto, "  1E-10  0  0", " 1E-10 0.5 3");
  texto = generator_test::estropeado(texto, "  0         0         0             2", "0 0 -1.5 2");
  texto = generator_test::estropeado(texto, "     1     \r\n  NUMEROS DE OCUPACION BETA",
                                     "1\r\n  NUMEROS DE OCUPACION BETA");
  const CasoArchivo caso = lee_caso(texto.toStdString());
  // Each value comes out whole, with its sign and leading digit.
  QCOMPARE(*caso.convergencia, (std::array<std::string, 3>{"1E-10", "0.5", "3"}));
  QCOMPARE(caso.nucleos.at(0).posicion[2], std::string("-1.5"));
  QCOMPARE(caso.nucleos.at(0).carga, std::string("2"));
  QCOMPARE(caso.noc_alfa, std::vector<std::int16_t>{1});
}

void ArchivoDatosTest::files_the_editor_cannot_hold_are_refused_data() {
  QTest::addColumn<QByteArray>("de");
  QTest::addColumn<QByteArray>("a");
  QTest::addColumn<QString>("motivo");
  // Each row replaces one piece of helio_z.dat and gives the exact message, which names the line
  // in the file and the text found there.
  const auto fila = [](const char* nombre, const QByteArray& de, const QByteArray& a, const char* motivo) {
    QTest::newRow(nombre) << de << a << QString::fromUtf8(motivo);
  };
  // The counts line holds the number of nuclei, then the number of basis functions; the rows below
  // change one of the two.
  const QByteArray tamanos = "           1           1 ";
  fila("six nuclei", tamanos, "           6           1 ",
       "línea 9: se esperaba un número de núcleos de 0 a 5 y se encontró \"6\"");
  fila("no function", tamanos, "           1           0 ",
       "línea 9: se esperaba un número de funciones de base de 1 a 100 y se encontró \"0\"");
  fila("101 functions", tamanos, "           1         101 ",
       "línea 9: se esperaba un número de funciones de base de 1 a 100 y se encontró \"101\"");
  fila("a count that is no number", tamanos, "           1           4x ",
       "línea 9: se esperaba un número de funciones de base de 1 a 100 y se encontró \"4x\"");
  fila("angular code 16", "     0     ", "     16     ",
       "línea 15: se esperaba una parte angular de 0 a 15 y se encontró \"16\"");
  fila("occupation 2", "NUMEROS DE OCUPACION ALFA:\r\n     1", "NUMEROS DE OCUPACION ALFA:\r\n     2",
       "línea 27: se esperaba un número de ocupación de 0 a 1 y se encontró \"2\"");
  fila("centre 6", "0          1 ", "0          6 ", "línea 25: se esperaba un núcleo de 0 a 5 y se encontró \"6\"");
  fila("criterion not a number", "  ANL  1  HF", "  ANL  x  HF",
       "línea 3: se esperaba un número entero y se encontró \"x\"");
  fila("cut-off not a number", "   0 \r\n  COORD", "   x \r\n  COORD",
       "línea 19: se esperaba un número entero y se encontró \"x\"");
  fila("a decimal comma", "  0           1             0", "  0           0,64          0",
       "línea 13: se esperaba un número real y se encontró \"0,64\"");
  // Byte 0xF1, ñ in code page 1252, comes back as ñ in the UTF-8 message.
  fila("a letter of code page 1252", "  0           1             0", "  0           1\xF1            0",
       "línea 13: se esperaba un número real y se encontró \"1ñ\"");
  fila("a coordinate that is no number", "  0         0         0             2",
       "  0         0         abc           2", "línea 21: se esperaba un número real y se encontró \"abc\"");
  // Cut rows report the end of the file at the line where reading stopped, with what was expected
  // there.
  fila("cut after a heading", "COEFICIENTES INICIALES (BETA):\r\n", "|",
       "línea 33: fin del archivo; se esperaba un número real");
  fila("cut in a list", "     1     \r\n  NUMEROS DE OCUPACION BETA:\r\n     1", "|",
       "línea 29: fin del archivo; se esperaba la cabecera de un registro");
  fila("empty file", "", "", "línea 1: fin del archivo; se esperaba la línea en blanco que abre el caso");
}

void ArchivoDatosTest::files_the_editor_cannot_hold_are_refused() {
  QFETCH(QByteArray, de);
  QFETCH(QByteArray, a);
  QFETCH(QString, motivo);
  const QByteArray helio = generator_test::fixture("tests/fixtures/helio_z.dat");
  const QByteArray texto = de.isEmpty() ? QByteArray() : generator_test::estropeado(helio, de, a);
  // A non-empty edit that yields an empty text fails here rather than being taken for the
  // empty-file row.
  QVERIFY(de.isEmpty() || !texto.isEmpty());
  try {
    lee_caso(texto.toStdString());
    // Reaching this line means the file was accepted, which fails the row.
    QFAIL("read");
  } catch (const ErrorLectura& error) {
    // what() is decoded as UTF-8, which keeps the accented letters and ñ of the message.
    QCOMPARE(QString::fromUtf8(error.what()), motivo);
  }
}

// No QApplication is created: the reader works on plain strings.
QTEST_APPLESS_MAIN(ArchivoDatosTest)
#include "archivo_datos_test.moc"
