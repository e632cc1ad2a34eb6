// This build's engine on the data files the menu save writes: what the
// generator prints, the engine reads, and runs to the expected end.
#include <QAction>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "tests/generator/support/formulario.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles;

using generator_test::ANL;
using generator_test::Formulario;
using generator_test::GSS;
using generator_test::HAM;
using generator_test::LEE;

namespace {

struct Ejecucion {
  int estado = -1;
  QString consola;
  QString resumen;  // result/<name>.min
};

// As the generator starts it: in the program folder, the name without
// extension as the one argument, nothing on standard input.
Ejecucion ejecuta(const QString& nombre) {
  QProcess motor;
  motor.setWorkingDirectory(mdkalp.dir_programa);
  motor.setStandardInputFile(QProcess::nullDevice());
  motor.setProcessChannelMode(QProcess::MergedChannels);
  motor.start(KALP_BINARY, {nombre});
  // A run that never ends shows as status -1, the console naming the event.
  if (!generator_test::waited_finished(motor))
    return {-1, QString::fromLatin1(generator_test::never_came("the end of the engine's run")), {}};
  Ejecucion hecha{motor.exitCode(), QString::fromUtf8(motor.readAll()), {}};
  hecha.resumen = QString::fromLatin1(generator_test::contenido(mdkalp.dir_result + nombre + ".MIN"));
  if (hecha.resumen.isEmpty())
    hecha.resumen = QString::fromLatin1(generator_test::contenido(mdkalp.dir_result + nombre + ".min"));
  return hecha;
}

double energia_total(const QString& resumen) {
  const auto hallada = QRegularExpression(R"(ENERGIA TOTAL \(HF\) =\s+(\S+))").match(resumen);
  return hallada.hasMatch() ? hallada.captured(1).toDouble() : 0;
}

}  // namespace

class GuardadoMotor : public QObject {
  Q_OBJECT

  std::unique_ptr<Formulario> f;

  // Helium on one exp(-1.7 R), its two electrons given by "Auto".
  void helio(const QString& nombre) {
    f->nombre(nombre);
    f->carga(1, "2");
    f->centradas(true);
    f->funcion(1, {{"0", "1.7", "0"}, 0, 1});
    generator_test::ControlesOcupaciones(f->ocupaciones()).btautonoc->click();
  }
  void guarda() {
    f->portada->guardafich_Click();
    QVERIFY(!mdkalp.modificado);
  }

 private slots:
  void init() { f = std::make_unique<Formulario>(); }
  void cleanup() {
    const QString problemas = generator_test::termina(f);
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // The variational helium atom on one 1s Slater function: E = zeta^2 -
  // 2 Z zeta + 5/8 zeta, with zeta 1.7 and Z 2 exactly 2.89 - 6.8 + 1.0625 =
  // -2.8475. A LEE run on its integral file agrees.
  void heliumAnalyticThenFromItsIntegralFile() {
    f->metodo(ANL);
    helio("he");
    guarda();
    const Ejecucion analitica = ejecuta("he");
    QVERIFY2(analitica.estado == 0, qPrintable(analitica.consola));
    QVERIFY2(analitica.resumen.contains("-2.8475000"), qPrintable(analitica.resumen));

    f->metodo(LEE);
    f->nombre("he_lee");
    controles(f->general()).Textint->setText("he.int");
    guarda();
    const Ejecucion leida = ejecuta("he_lee");
    QVERIFY2(leida.estado == 0, qPrintable(leida.consola));
    QVERIFY2(leida.resumen.contains("-2.8475000"), qPrintable(leida.resumen));
  }

  // H2 at 1.4 bohr on two exp(-1.24 R) expanded in three Gaussians is the
  // STO-3G molecule of Szabo and Ostlund (Modern Quantum Chemistry, 3.5.2):
  // E = -1.1167; the engine's own three-Gaussian fit may differ a little.
  void hydrogenMoleculeWithGaussians() {
    f->nombre("h2");
    f->metodo(GSS);
    controles(f->general()).txtgss->setText("3");
    f->nucleos_en({{"0", "0", "-0.7"}, {"0", "0", "0.7"}});
    f->carga(1, "1");
    f->carga(2, "1");
    f->funciones_hasta(2);
    f->centradas(true);
    f->funcion(1, {{"0", "1.24", "0"}, 0, 1});
    f->funcion(2, {{"0", "1.24", "0"}, 0, 2});
    generator_test::ControlesOcupaciones(f->ocupaciones()).btautonoc->click();
    guarda();
    const Ejecucion hecha = ejecuta("h2");
    QVERIFY2(hecha.estado == 0, qPrintable(hecha.consola));
    QVERIFY2(std::abs(energia_total(hecha.resumen) - -1.1167) < 5e-4, qPrintable(hecha.resumen));
  }

  // A sampled case and the 100-function single integral are read to their
  // end: no read error, no refusal naming a record.
  void sampledCasesAreReadWhole_data() {
    QTest::addColumn<int>("funciones");
    QTest::newRow("helium, HAMMERSLEY") << 1;
    QTest::newRow("100 functions, one kinetic integral") << 100;
  }
  void sampledCasesAreReadWhole() {
    QFETCH(int, funciones);
    f->metodo(HAM);
    controles(f->general()).Textnp->setText("1000");
    if (funciones == 1) {
      helio("ham");
    } else {
      f->nombre("ham");
      f->funciones_hasta(funciones);
      f->carga(1, "1");
      f->una_integral("T", {"1", QString::number(funciones - 1)});
    }
    guarda();
    const Ejecucion hecha = ejecuta("ham");
    QVERIFY2(hecha.estado == 0, qPrintable(hecha.consola));
    QVERIFY2(!hecha.consola.contains("REGISTRO"), qPrintable(hecha.consola));
    QVERIFY2(hecha.resumen.contains(funciones == 1 ? "ENERGIA TOTAL" : "VALOR="), qPrintable(hecha.resumen));
  }
};

QTEST_MAIN(GuardadoMotor)
#include "guardado_motor_test.moc"
