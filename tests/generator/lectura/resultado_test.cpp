/*
 * Checks lee_orbitales, which takes a result file's text and the expected count of basis
 * functions. It returns the alpha and beta occupations, whether the shell is closed, and the text
 * of each occupied orbital's coefficients. ResultadoDeMano writes synthetic files in three
 * layouts, with decoy lines placed among the real data. The helpers ocupaciones, filas and
 * esperadas turn what was read and what was written into strings that can be compared. Recorded
 * helium and lithium files check real output. A wrong function count must throw
 * FuncionesDistintas, and damaged copies of the helium file must throw ErrorLectura.
 */
#include "generator/lectura/resultado.h"

#include <QtTest>
#include <cstdio>
#include <string>

#include "tests/generator/support/fixtures.h"

using namespace brelto;

namespace {

std::string fixture(const QString& nombre) {
  return generator_test::fixture("tests/fixtures/resultados/" + nombre).toStdString();
}

// Formats a single double with snprintf into a 64-character buffer; the widest format used here,
// "%15.6f", stays far below that.
std::string con_formato(const char* formato, double valor) {
  char texto[64];
  std::snprintf(texto, sizeof texto, formato, valor);
  return texto;
}

// Coefficient j (1..n) of orbital k, negative for even j, some below -1.
double coeficiente(int k, int j) { return (j % 2 == 0 ? -1 : 1) * (k * 0.3 + j * 0.01234567); }

enum class Disposicion {
  caso,         // a per-case file: lines as written
  ejecucion,    // the whole-run file: each line padded to 10, 20, ... 72 or 80 columns
  columna_uno,  // continuation lines of coefficients from column 1
};

// A result file laid out as the engine writes its case: the method, size,
// occupation and orbital lines, with lines the read-back must step over.
class ResultadoDeMano {
 public:
  // n_, the count of basis functions, is the length of the alpha string. The beta string must be
  // at least as long, because ocupaciones and orbitales index it up to n_.
  ResultadoDeMano(Disposicion disposicion, const std::string& alfa, const std::string& beta)
      : disposicion_(disposicion), alfa_(alfa), beta_(beta), n_(static_cast<int>(alfa.size())) {}

  // texto_ is only ever appended to, so each object should be asked for its text once; a second
  // call would return the file twice.
  std::string texto() {
    linea("    PROGRAMA  *KALP*   V1.0 para WIN98                   CASO:  1");
    linea("");
    linea("    PROCEDIMIENTO:  ANL");
    linea("");
    // "%3.0f" right-aligns the count in three columns; 12 functions gives " 12".
    linea("    NUMERO DE FUNCIONES DE BASE:  " + con_formato("%3.0f", n_));
    // Starts with ORBITAL but comes before the coefficient sections, so the reader must not take
    // it for an orbital header.
    linea("    ORBITAL de una linea que no cuenta");
    linea("");
    linea("    NUMEROS DE OCUPACION:");
    linea("");
    ocupaciones("    ESPIN ALFA:  ", alfa_);
    ocupaciones("    ESPIN BETA:  ", beta_);
    linea("");
    linea("  " + std::string(66, '-'));
    linea("");
    // Equal alpha and beta strings stand for a closed shell and get one coefficient section.
    // Otherwise there are separate alpha and beta sections, and the beta coefficients are computed
    // with orbital numbers shifted by 10 so that they differ from the alpha ones.
    if (alfa_ == beta_) {
      linea("    COEFICIENTES DE LOS ORBITALES OCUPADOS:");
      orbitales(alfa_, 0);
    } else {
      linea("    COEFICIENTES DE LOS ORBITALES OCUPADOS :");
      linea("");
      linea("    PARA ESPIN ALFA:");
      orbitales(alfa_, 0);
      linea("");
      linea("    PARA ESPIN BETA:");
      orbitales(beta_, 10);
    }
    linea("");
    linea("");
    linea("    COEFICIENTES DE LOS ORBITALES VIRTUALES:");
    linea("");
    // A virtual orbital and a line of asterisks follow the occupied ones. Reading them as
    // coefficients would fail, so the reader has to stop before them.
    linea("    ORBITAL 9, ENERGIA =       1.000000 U.A.");
    linea("    *********** ***********");
    return texto_;
  }

 private:
  // In the whole-run layout each line is padded with blanks to the first width among 10, 20, ...
  // 60 and 72 that holds it, or else to 80. A 25-character line becomes 30 wide, and a
  // 64-character line becomes 72 wide. Every line ends in CRLF.
  void linea(std::string texto) {
    if (disposicion_ == Disposicion::ejecucion) {
      std::size_t ancho = 80;
      for (std::size_t tope : {10, 20, 30, 40, 50, 60, 72})
        if (texto.size() <= tope) {
          ancho = tope;
          break;
        }
      texto.resize(ancho, ' ');
    }
    texto_ += texto + "\r\n";
  }

  // Each occupation is written as "%2.0f" followed by three blanks, ten to a line. The 11th and
  // later values go on a continuation line without the spin label, as in the 12-function case.
  void ocupaciones(std::string texto, const std::string& noc) {
    for (int k = 0; k < n_; ++k) {
      if (k > 0 && k % 10 == 0) {
        linea(texto);
        texto.clear();
      }
      texto += con_formato("%2.0f", noc[k] - '0') + "   ";
    }
    linea(texto);
  }

  // The occupied orbitals of a spin; a shifted orbital number tells the
  // spins' coefficients apart.
  void orbitales(const std::string& noc, int desplazamiento) {
    // Only orbitals marked '1' get a block: a blank line, then the ORBITAL header with energy
    // -1/k, then n_ coefficients five to a line. Seven functions give lines of 5 and 2
    // coefficients.
    for (int k = 1; k <= n_; ++k) {
      if (noc[k - 1] != '1') continue;
      linea("");
      linea("    ORBITAL" + con_formato("%2.0f", k) + ", ENERGIA =" + con_formato("%15.6f", -1.0 / k) + " U.A.");
      std::string texto = "    ";
      for (int j = 1; j <= n_; ++j) {
        if (j > 1 && (j - 1) % 5 == 0) {
          linea(texto);
          // Continuation lines start with four blanks, or at column 1 in the columna_uno layout.
          texto = disposicion_ == Disposicion::columna_uno ? "" : "    ";
        }
        // "%11.8f" gives positive values a leading blank. Negative ones fill all eleven columns,
        // as -0.32469134 does for orbital 1, coefficient 2, so only the two separating blanks part
        // them from the previous value.
        texto += con_formato("%11.8f", coeficiente(k + desplazamiento, j));
        if (j < n_) texto += "  ";
      }
      linea(texto);
    }
  }

  Disposicion disposicion_;
  std::string alfa_;
  std::string beta_;
  int n_;
  std::string texto_;
};

// Joins occupation numbers into digits, so {1, 1, 0} becomes "110". This matches the strings the
// test rows are written in.
QString ocupaciones(const std::vector<std::int16_t>& noc) {
  QString texto;
  for (std::int16_t o : noc) texto += QString::number(o);
  return texto;
}

// "k:c1,c2,..." for each orbital given, space-separated.
QString filas(const std::vector<std::vector<std::string>>& coef) {
  QStringList todas;
  for (std::size_t k = 0; k < coef.size(); ++k)
    if (!coef[k].empty()) {
      QStringList valores;
      for (const std::string& c : coef[k]) valores << QString::fromStdString(c);
      todas << QString::number(k + 1) + ":" + valores.join(',');
    }
  return todas.join(' ');
}

// Rebuilds the expected text with the same eight decimals the builder wrote, without the padding.
// A reader that keeps each coefficient as written therefore compares equal.
QString esperadas(const std::string& noc, int desplazamiento) {
  QStringList todas;
  const int n = static_cast<int>(noc.size());
  for (int k = 1; k <= n; ++k) {
    if (noc[k - 1] != '1') continue;
    QStringList valores;
    for (int j = 1; j <= n; ++j)
      valores << QString::fromStdString(con_formato("%.8f", coeficiente(k + desplazamiento, j)));
    todas << QString::number(k) + ":" + valores.join(',');
  }
  return todas.join(' ');
}

}  // namespace

// QTest::addColumn and QFETCH need Disposicion registered as a metatype.
Q_DECLARE_METATYPE(Disposicion)

class ResultadoTest : public QObject {
  Q_OBJECT

 private slots:
  void occupied_orbitals_come_back_data();
  void occupied_orbitals_come_back();
  void a_real_closed_shell_result();
  void a_real_spin_unrestricted_result();
  void another_count_of_functions_is_told_apart();
  void unreadable_results_are_refused_data();
  void unreadable_results_are_refused();
};

void ResultadoTest::occupied_orbitals_come_back_data() {
  QTest::addColumn<Disposicion>("disposicion");
  QTest::addColumn<QString>("alfa");
  QTest::addColumn<QString>("beta");
  struct Caso {
    const char* nombre;
    const char* alfa;
    const char* beta;
  };
  // Each of the seven cases is paired with all three layouts, giving 21 rows.
  for (const Caso caso : {Caso{"closed shell, 2 functions", "10", "10"},
                          Caso{"10 functions, one full line of occupations", "1110000000", "1100000000"},
                          Caso{"7 functions, negative sixth coefficient", "1000000", "1000000"},
                          Caso{"9 functions, two orbitals", "110000000", "110000000"},
                          Caso{"3 alpha and 2 beta electrons", "11100", "11000"},
                          Caso{"12 functions, occupations on two lines", "111111111110", "111111111100"},
                          Caso{"no electron", "000", "000"}})
    for (const auto& [disposicion, como] :
         {std::pair{Disposicion::caso, "per-case file"}, std::pair{Disposicion::ejecucion, "whole-run file"},
          std::pair{Disposicion::columna_uno, "from column 1"}})
      QTest::addRow("%s, %s", caso.nombre, como) << disposicion << caso.alfa << caso.beta;
}

void ResultadoTest::occupied_orbitals_come_back() {
  QFETCH(Disposicion, disposicion);
  QFETCH(QString, alfa);
  QFETCH(QString, beta);
  const std::string a = alfa.toStdString(), b = beta.toStdString();
  // The function count passed is the alpha string's length, the same count the builder wrote on
  // the size line.
  const OrbitalesLeidos leidos = lee_orbitales(ResultadoDeMano(disposicion, a, b).texto(), alfa.size());
  QCOMPARE(ocupaciones(leidos.noc_alfa), alfa);
  QCOMPARE(ocupaciones(leidos.noc_beta), beta);
  QCOMPARE(leidos.capa_cerrada, alfa == beta);
  QCOMPARE(filas(leidos.coef_alfa), esperadas(a, 0));
  // A closed-shell read must give no beta coefficients, which filas turns into an empty string.
  QCOMPARE(filas(leidos.coef_beta), alfa == beta ? QString() : esperadas(b, 10));
}

void ResultadoTest::a_real_closed_shell_result() {
  // Helium with the five 1s functions of Clementi and Roetti, as build/kalp wrote it.
  const OrbitalesLeidos leidos = lee_orbitales(fixture("he5.RES"), 5);
  QCOMPARE(ocupaciones(leidos.noc_alfa), QString("10000"));
  QVERIFY(leidos.capa_cerrada);
  QCOMPARE(filas(leidos.coef_alfa), QString("1:0.76837722,0.22345806,0.04081865,-0.00994077,0.00229638"));
}

void ResultadoTest::a_real_spin_unrestricted_result() {
  // Lithium, two functions, UHF.
  const OrbitalesLeidos leidos = lee_orbitales(fixture("li.RES"), 2);
  QCOMPARE(ocupaciones(leidos.noc_alfa), QString("11"));
  QCOMPARE(ocupaciones(leidos.noc_beta), QString("10"));
  QVERIFY(!leidos.capa_cerrada);
  QCOMPARE(filas(leidos.coef_alfa), QString("1:0.99751842,0.01459613 2:-0.17950148,1.01343511"));
  QCOMPARE(filas(leidos.coef_beta), QString("1:0.99717331,0.01653422"));
}

void ResultadoTest::another_count_of_functions_is_told_apart() {
  // he5.RES was written with 5 functions, so asking for 4 must throw FuncionesDistintas.
  QVERIFY_THROWS_EXCEPTION(FuncionesDistintas, lee_orbitales(fixture("he5.RES"), 4));
}

void ResultadoTest::unreadable_results_are_refused_data() {
  QTest::addColumn<QByteArray>("de");
  QTest::addColumn<QByteArray>("a");
  QTest::newRow("asterisks for a coefficient")
      << QByteArray("0.76837722   0.22345806") << QByteArray("0.76837722   ***********");
  QTest::newRow("typed text for a coefficient")
      << QByteArray("0.76837722   0.22345806") << QByteArray("0.76837722   0.2-345806");
  // Only the occupation digit changes here, to 2, and that alone must make the read fail.
  QTest::newRow("occupation 2") << QByteArray("ESPIN ALFA:   1") << QByteArray("ESPIN ALFA:   2");
  QTest::newRow("count not a number") << QByteArray("BASE:    5") << QByteArray("BASE:    x");
  QTest::newRow("no method line") << QByteArray("PROCEDIMIENTO") << QByteArray("PROCEDURE");
  QTest::newRow("cut in the orbital") << QByteArray("0.04081865") << QByteArray("|");
  QTest::newRow("cut before the orbitals") << QByteArray("COEFICIENTES DE LOS ORBITALES OCUPADOS:") << QByteArray("|");
}

void ResultadoTest::unreadable_results_are_refused() {
  QFETCH(QByteArray, de);
  QFETCH(QByteArray, a);
  const QByteArray texto =
      generator_test::estropeado(generator_test::fixture("tests/fixtures/resultados/he5.RES"), de, a);
  QVERIFY(!texto.isEmpty());
  QVERIFY_THROWS_EXCEPTION(ErrorLectura, lee_orbitales(texto.toStdString(), 5));
}

QTEST_APPLESS_MAIN(ResultadoTest)
#include "resultado_test.moc"
