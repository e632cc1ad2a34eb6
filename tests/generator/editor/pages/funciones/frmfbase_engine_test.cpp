// Labels built in the basis-function window are what the engine reads: its
// own compiler gives them their mathematical values, and its case reader
// takes them from a kind-G data file.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>

#include "engine/case/case_reader.h"
#include "engine/integrals/radial_expression/radial_expression.h"
#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

namespace {

// One way of building a label in the window: what the user does, the function the label must
// compile to, and the exact text expected.
struct Etiqueta {
  QString nombre;
  std::function<void(frmfbase&)> construye;  // what the user does in the window
  std::function<double(double)> valor;       // the function it stands for
  QString esperada;
};

// Picks the preset at this index in the combo box, then calls the window's handler for it as a
// user's choice would.
std::function<void(frmfbase&)> preset(int indice) {
  return [indice](frmfbase& ventana) {
    generator_test::controles_fbase(ventana).cmbfbase->setCurrentIndex(indice);
    ventana.cmbfbase_Click();
  };
}

// Clicks key 32 first to empty the display, then the listed keys in order; for example {2, 13, 33,
// 13, 28, 12, 33, 31} gives "2", "*", "R", "*", "exp(", "-", "R", ")", which is 2*R*exp(-R).
std::function<void(frmfbase&)> teclas(QList<int> pulsadas) {
  return [pulsadas](frmfbase& ventana) {
    const generator_test::ControlesFbase teclado(ventana);
    teclado.bt[32]->click();
    for (int tecla : pulsadas) teclado.bt[tecla]->click();
  };
}

// R = 33, x = 13, e^x = 28, - = 12, ...) = 31, x^y = 22, sqrt = 24
const std::vector<Etiqueta> tecleadas = {
    {"preset exp(-R)", preset(0), [](double r) { return std::exp(-r); }, "exp(-R)"},
    {"preset R*exp(-R)", preset(1), [](double r) { return r * std::exp(-r); }, "R*exp(-R)"},
    {"preset R^2*exp(-R)", preset(2), [](double r) { return r * r * std::exp(-r); }, "R^2*exp(-R)"},
    {"2*R*exp(-R)", teclas({2, 13, 33, 13, 28, 12, 33, 31}), [](double r) { return 2 * r * std::exp(-r); },
     "2*R*exp(-R)"},
    {"R^-1*exp(-R)", teclas({33, 22, 12, 1, 13, 28, 12, 33, 31}), [](double r) { return std::exp(-r) / r; },
     "R^-1*exp(-R)"},
    {"sqrt(R)*exp(-R)", teclas({24, 33, 31, 13, 28, 12, 33, 31}), [](double r) { return std::sqrt(r) * std::exp(-r); },
     "sqrt(R)*exp(-R)"},
};

// The n, a and b fields typed into the window, with the function they stand for and the label
// expected.
struct Nab {
  QString nombre;
  std::array<QString, 3> nab;
  std::function<double(double)> valor;
  QString esperada;
};

// The label keeps the signs as typed: with a = -1 the label reads "exp(--1*R)", which the engine
// takes as exp(+R), and b = -0.25 gives "--0.25*R^2", which it takes as +0.25 R².
const std::vector<Nab> exponenciales = {
    {"negative a", {"1", "-1", "0"}, [](double r) { return r * std::exp(r); }, "(R^1)*exp(--1*R)"},
    {"negative b",
     {"0", "0.5", "-0.25"},
     [](double r) { return std::exp(-0.5 * r + 0.25 * r * r); },
     "exp(-0.5*R--0.25*R^2)"},
    {"negative n", {"-2", "1.5", "0"}, [](double r) { return std::exp(-1.5 * r) / (r * r); }, "(R^-2)*exp(-1.5*R)"},
    {"all three",
     {"2", "1", "0.5"},
     [](double r) { return r * r * std::exp(-r - 0.5 * r * r); },
     "(R^2)*exp(-1*R-0.5*R^2)"},
};

}  // namespace

// Checks that labels built in the window compile in the engine to the intended functions and that
// the engine's case reader reads them back from a data file.
class FbaseMotor : public QObject {
  Q_OBJECT

 private:
  // Made anew by init for each test; cleanup fails the test if it recorded problems.
  std::unique_ptr<generator_test::NuevoCaso> caso;

  // The label row 1 gets from the window.
  QString etiqueta_de(const std::function<void(frmfbase&)>& construye) {
    // Always row 1: its "Definir" button opens the editor on it, the builder acts, and "Aceptar"
    // writes the label back, so a test can call this many times in a row.
    FilaFb& fila = generator_test::controles_funciones(generator_test::funciones_de(*caso->portada)).filas->fila(1);
    fila.btrada1->click();
    frmfbase& ventana = generator_test::editor_de_funciones(*caso->portada);
    construye(ventana);
    ventana.btaceptar_Click();
    return fila.lbradiala1->text();
  }

  // Every label at several radii against its function, to 1e-12 relative:
  // the compiler's arithmetic is the function's own, in double precision.
  static void compara_con_el_motor(const QString& etiqueta, const std::function<double(double)>& valor) {
    // The label is compiled once and then evaluated at each radius.
    kalp::CompiledExpression compilada;
    kalp::compile_radial_expression(etiqueta.toStdString(), compilada);
    // 0.25 is below 1, so negative powers such as R^-1 and R^-2 are tried where they grow, and 6.5
    // is far enough out for the exponential terms to dominate.
    for (double r : {0.25, 1.0, 2.7, 6.5}) {
      const double esperado = valor(r);
      const double obtenido = kalp::evaluate_radial_expression(r, compilada);
      // The tolerance is relative to the expected value; the tested functions are non-zero at
      // these radii, so the bound is never zero.
      QVERIFY2(std::abs(obtenido - esperado) <= 1e-12 * std::abs(esperado),
               qPrintable(QString("%1 at R = %2: %3, expected %4")
                              .arg(etiqueta)
                              .arg(r)
                              .arg(obtenido, 0, 'g', 17)
                              .arg(esperado, 0, 'g', 17)));
    }
  }

 private slots:
  void init() { caso = std::make_unique<generator_test::NuevoCaso>(); }
  void cleanup() {
    const QString problemas = caso->problems();
    caso.reset();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void typedLabelsMeanTheirFunctions() {
    const PaginaFunciones& pagina = generator_test::funciones_de(*caso->portada);
    // Kind 1 is chosen once, before the loop, because the keypad works only under it; every later
    // label is built under that kind.
    generator_test::controles_funciones(pagina).datos.opttipofb[1]->setChecked(true);
    for (const Etiqueta& etiqueta : tecleadas) {
      const QString hecha = etiqueta_de(etiqueta.construye);
      QCOMPARE(hecha, etiqueta.esperada);
      compara_con_el_motor(hecha, etiqueta.valor);
    }
  }

  // Runs under the new set's exponential kind, in which the n, a and b fields are the editor's
  // input.
  void nabLabelsMeanTheirFunctions() {
    for (const Nab& linea : exponenciales) {
      const QString hecha = etiqueta_de([&linea](frmfbase& ventana) {
        for (int i = 0; i < 3; ++i) generator_test::controles_fbase(ventana).txtfbexp[i]->setText(linea.nab[i]);
      });
      QCOMPARE(hecha, linea.esperada);
      compara_con_el_motor(hecha, linea.valor);
    }
  }

  // The labels as the radial record of a kind-G case, the rest as the
  // generator lays it out: the engine's reader takes each of them whole.
  void theEngineReadsTheLabelsFromAKindGDataFile() {
    QStringList etiquetas;
    for (const Etiqueta& etiqueta : tecleadas) etiquetas << etiqueta.esperada;
    for (const Nab& linea : exponenciales) etiquetas << linea.esperada;
    // Six typed labels and four from n, a and b, so n is 10.
    const int n = static_cast<int>(etiquetas.size());
    // Builds a row of n entries, each led by two spaces: the first entry, then n - 1 copies of the
    // rest; fila_de("1", "0") gives a 1 followed by nine zeros.
    auto fila_de = [n](const QString& primero, const QString& resto) {
      QString linea = "  " + primero;
      for (int i = 1; i < n; ++i) linea += "  " + resto;
      return linea.toStdString();
    };
    // The first line is empty and is the line taken by the single read_line before read_case_data;
    // the header gives 0 nuclei and n functions, and "G" chooses generic functions.
    std::vector<std::string> lineas = {"",
                                       "  TIPO DE INTEGRACION Y DE SCF:",
                                       "  HAM  1  HF",
                                       "  CRITERIOS DE CONVERGENCIA:",
                                       "  1E-7  0  0",
                                       "  NOMBRE DEL FICHERO DE INTEGRALES:",
                                       "  gen.int",
                                       "  NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:",
                                       "           0          " + std::to_string(n) + " ",
                                       "  UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS",
                                       "  G",
                                       "  FUNCIONES DE BASE:"};
    // One record per function, in the same order as etiquetas, so function i is compared with
    // etiquetas[i - 1] below.
    for (const QString& etiqueta : etiquetas) lineas.push_back("  " + etiqueta.toStdString());
    for (const std::string& linea :
         std::vector<std::string>{"  PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):", fila_de("0", "0"),
                                  "  CALCULAR UNA SOLA INTEGRAL:", "  N", "  NUMERO DE POLIGONALES A UTILIZAR:", "  1",
                                  "  INICIO FIN Y NUMERO DE VERTICES DE LA POLIGONAL:", "  0         10           101 ",
                                  "  UTILIZAR FUNCIONES RECORTADAS:", "   0 ", "  COEFICIENTES DEL POTENCIAL EXTERNO:",
                                  "  0         0         0", "  ORIGENES DE LAS FUNCIONES DE BASE:"})
      lineas.push_back(linea);
    // One origin line per function, all at zero.
    for (int i = 0; i < n; ++i) lineas.push_back("  0         0         0         0 ");
    lineas.push_back("  NUMEROS DE OCUPACION ALFA:");
    lineas.push_back(fila_de("1", "0"));
    lineas.push_back("  NUMEROS DE OCUPACION BETA:");
    lineas.push_back(fila_de("1", "0"));
    lineas.push_back("  COEFICIENTES INICIALES (ALFA):");
    lineas.push_back(fila_de("1", "0"));
    lineas.push_back("  COEFICIENTES INICIALES (BETA):");
    lineas.push_back(fila_de("1", "0"));
    lineas.push_back("  NUMERO DE PUNTOS DE LA INTEGRACION:");
    lineas.push_back("  10000  1");

    // The temporary folder and its file are removed when the test ends.
    QTemporaryDir carpeta;
    const std::filesystem::path datos = carpeta.filePath("etiquetas.dat").toStdString();
    {
      // Binary mode keeps the "\r\n" line ends exactly as written.
      std::ofstream salida(datos, std::ios::binary);
      for (const std::string& linea : lineas) salida << linea << "\r\n";
    }
    kalp::TextFileReader lector(datos);
    kalp::CaseStorage leido;
    leido.case_number = 1;
    lector.read_line();
    kalp::read_case_data(lector, leido, carpeta.path().toStdString());
    QCOMPARE(leido.input.radial_kind, 'G');
    QCOMPARE(leido.input.basis_count(), n);
    for (int i = 1; i <= n; ++i) {
      const std::string esperada = etiquetas[i - 1].toStdString();
      // The reader keeps each expression padded with spaces to 100 characters, so the expected
      // label is padded the same way: "exp(-R)", of 7 characters, gets 93 spaces.
      QCOMPARE(leido.input.function(i).expression, esperada + std::string(100 - esperada.size(), ' '));
    }
  }
};

QTEST_MAIN(FbaseMotor)
#include "frmfbase_engine_test.moc"
