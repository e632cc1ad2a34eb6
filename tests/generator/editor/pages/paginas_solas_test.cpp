// The editing pages built on their own, without a main window: what they
// tell it and the pages above them is recorded, and they see only fakes of
// the pages below them.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "generator/editor/pages/funciones/funciones_definidas.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"
#include "generator/editor/pages/nucleos/identidad_nucleo.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/events.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/scripted_services.h"

using namespace brelto;

namespace {

// What the pages tell the main window, each as a line. An edit says whether
// the data set had been marked modified when it came.
class PortadaGrabada {
 public:
  template <typename Pagina>
  void escucha(Pagina& pagina) {
    QObject::connect(&pagina, &Pagina::caso_modificado,
                     [this] { llamadas << (mdkalp.modificado ? "titulo *" : "titulo"); });
  }
  void escucha_leeres(MarcoOcupaciones& marco) {
    QObject::connect(&marco, &MarcoOcupaciones::leeres_pedido, [this] { llamadas << "btleeres_Click"; });
  }
  void escucha_definir(TablaFilasFb& filas) {
    QObject::connect(&filas, &TablaFilasFb::definir_pulsado,
                     [this](std::int16_t fila) { llamadas << QString("btrada1_Click %1").arg(fila); });
  }
  QStringList llamadas;
};

// What the nuclei page tells the basis-function page above it, each as a line.
class FuncionesAvisadas {
 public:
  explicit FuncionesAvisadas(PaginaNucleos& pagina) {
    QObject::connect(&pagina, &PaginaNucleos::numero_de_nucleos_valido,
                     [this](bool valido) { avisos << QString("sbfb %1").arg(valido); });
    QObject::connect(&pagina, &PaginaNucleos::numero_de_nucleos_editado, [this] { avisos << "recorte"; });
    QObject::connect(&pagina, &PaginaNucleos::origen_cambiado, [this](int k, int eje, const QString& texto) {
      avisos << QString("origen %1 %2 %3").arg(k).arg(eje).arg(texto);
    });
  }
  QStringList avisos;
};

class NucleosFijos final : public NucleosDefinidos {
 public:
  int numero_de_nucleos() const override { return static_cast<int>(cargas.size()); }
  QString carga(int k) const override { return cargas.at(k - 1); }
  std::array<QString, 3> posicion(int k) const override { return posiciones.at(k - 1); }
  QString titulo(int k) const override { return "Átomo " + QString::number(k); }
  // The periodic table's part: no page here uses it.
  int pestana_elegida() const override { return 0; }
  void pon_titulo(int, const QString&) override {}
  IdentidadNucleo& identidad(int) override { return sin_identidad; }
  IdentidadNucleo sin_identidad;
  QStringList cargas;
  std::vector<std::array<QString, 3>> posiciones;
};

class FuncionesGrabadas final : public FuncionesDefinidas {
 public:
  int num_filas() const override { return filas; }
  void admite_expresiones(bool admitidas) override { llamadas << QString("expresiones %1").arg(admitidas); }
  int filas = 1;
  QStringList llamadas;
};

enum Metodo { LEE, HAS, HAL, HAM, RND, ANL, GSS };

// "110": the occupations of one spin, orbital 1 first.
QString ocupaciones(const std::vector<std::int16_t>& noc) {
  QString texto;
  for (std::int16_t ocupacion : noc) texto += QString::number(ocupacion);
  return texto;
}

}  // namespace

class PaginasSolas : public QObject {
  Q_OBJECT

 private:
  generator_test::TestBench banco;
  PortadaGrabada portada;
  NucleosFijos nucleos;
  FuncionesGrabadas funciones;

 private slots:
  void init() {
    banco.start();
    portada.llamadas.clear();
    funciones.llamadas.clear();
  }
  void cleanup() {
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // The method tells the basis-function page which kinds it allows, and the
  // title is refreshed after the data set was marked modified, before the
  // click returns.
  void methodTellsFunctionsPageItsKinds_data() {
    QTest::addColumn<int>("metodo");
    QTest::addColumn<bool>("admitidas");
    for (int metodo : {LEE, HAS, HAL, HAM, RND}) QTest::addRow("%d", metodo) << metodo << true;
    QTest::addRow("ANL") << int(ANL) << false;
    QTest::addRow("GSS") << int(GSS) << false;
  }
  void methodTellsFunctionsPageItsKinds() {
    QFETCH(int, metodo);
    QFETCH(bool, admitidas);
    nucleos.cargas = {"2"};
    PaginaGeneral pagina(nullptr);
    portada.escucha(pagina);
    pagina.enlaza(nucleos, funciones);
    const auto optint = generator_test::controles(pagina).optint;
    optint[metodo == GSS ? HAM : GSS]->setChecked(true);
    funciones.llamadas.clear();
    portada.llamadas.clear();
    mdkalp.modificado = false;
    optint[metodo]->click();
    QCOMPARE(funciones.llamadas, QStringList{QString("expresiones %1").arg(admitidas)});
    QCOMPARE(portada.llamadas, QStringList{"titulo *"});
  }

  void analyticRefusedForTwoNuclei() {
    nucleos.cargas = {"1", "1"};
    PaginaGeneral pagina(nullptr);
    pagina.enlaza(nucleos, funciones);
    banco.services().message_box.expect(platform_qt::estilo::informacion,
                                        "Sólo son válidos los cálculos analíticos para un solo átomo",
                                        platform_qt::respuesta::aceptar);
    funciones.llamadas.clear();
    const auto optint = generator_test::controles(pagina).optint;
    optint[ANL]->click();
    QVERIFY(optint[GSS]->isChecked());
    QCOMPARE(funciones.llamadas, QStringList{"expresiones 0"});
  }

  // "Auto" fills alpha and beta in turn with the electrons of the nuclei's
  // charges, over as many orbitals as there are functions.
  void occupationsReadChargesAndCount() {
    nucleos.cargas = {"2", "3", ""};
    funciones.filas = 4;
    MarcoOcupaciones marco(nullptr, {0, 0, 4560, 2670});
    marco.enlaza(nucleos, funciones);
    marco.redimensiona_noc();
    marco.btautonoc_Click();
    QCOMPARE(ocupaciones(mdkalp.caso.noc_alfa), QString("1110"));
    QCOMPARE(ocupaciones(mdkalp.caso.noc_beta), QString("1100"));
  }

  // A coefficient key tells of its edit unless the box, of ten characters,
  // was full.
  void occupationsAskTheMainWindow() {
    funciones.filas = 2;
    MarcoOcupaciones marco(nullptr, {0, 0, 4560, 2670});
    portada.escucha(marco);
    portada.escucha_leeres(marco);
    marco.enlaza(nucleos, funciones);
    marco.redimensiona_noc();
    const generator_test::ControlesOcupaciones controles(marco);
    controles.btleeres->click();
    controles.txtcoc->setText("0.5");
    std::int16_t tecla = '1';
    marco.txtcoc_KeyPress(tecla);
    QCOMPARE(tecla, std::int16_t('1'));
    controles.txtcoc->setText("0.12345678");
    marco.txtcoc_KeyPress(tecla);
    QCOMPARE(tecla, std::int16_t(0));
    mdkalp.modificado = false;
    controles.btmunidad->click();
    QCOMPARE(portada.llamadas.mid(portada.llamadas.indexOf("btleeres_Click")),
             QStringList({"btleeres_Click", "titulo *", "titulo *", "titulo *", "titulo *"}));
  }

  // What the other pages read of the nuclei comes from its boxes; an edited
  // position is told to the page of the rows that may follow it.
  void nucleiPageAnswersFromItsBoxes() {
    PaginaNucleos pagina(nullptr);
    FuncionesAvisadas funciones_avisadas(pagina);
    generator_test::controles_nucleos(pagina).Textnnucleos->setText("2");
    generator_test::controles_nucleos(pagina).atomo(2).Textcnuclear->setText("8");
    generator_test::controles_nucleos(pagina).sstab2->setTabText(2, "Oxígeno");
    funciones_avisadas.avisos.clear();
    generator_test::controles_nucleos(pagina).atomo(2).Texty()->setText("1.5");
    QCOMPARE(funciones_avisadas.avisos, QStringList{"origen 2 1 1.5"});
    const NucleosDefinidos& vistos = pagina;
    QCOMPARE(vistos.numero_de_nucleos(), 2);
    QCOMPARE(vistos.carga(2), QString("8"));
    QCOMPARE(vistos.posicion(2), (std::array<QString, 3>{"0", "1.5", "0"}));
    QCOMPARE(vistos.titulo(2), QString("Oxígeno"));
  }

  void nucleiCountEnablesTheRowCount() {
    PaginaNucleos pagina(nullptr);
    portada.escucha(pagina);
    FuncionesAvisadas funciones_avisadas(pagina);
    mdkalp.modificado = false;
    generator_test::controles_nucleos(pagina).Textnnucleos->setText("3");
    QCOMPARE(funciones_avisadas.avisos, QStringList({"sbfb 0", "sbfb 1", "recorte"}));
    QCOMPARE(portada.llamadas, QStringList{"titulo *"});
  }

  // A nucleus's edited position goes to the origin of the rows centred on
  // it, and only while the rows follow the nuclei.
  void functionsPageMovesTheRowsCentredOnAnEditedNucleus() {
    nucleos.cargas = {"1", "1"};
    nucleos.posiciones = {{"0", "0", "-0.7"}, {"0", "0", "0.7"}};
    PaginaFunciones pagina([] { return std::optional(MetodoIntegracion::hammersley); }, nullptr, nullptr);
    pagina.enlaza(nucleos);
    const generator_test::ControlesFunciones en_funciones = generator_test::controles_funciones(pagina);
    for (int fila = 0; fila < 2; ++fila) en_funciones.sbfb->step_up();
    for (int fila : {0, 2}) mdkalp.caso.fbase[fila].centro = 2;
    mdkalp.caso.fbase[1].centro = 1;
    auto ordenadas = [&en_funciones] {
      QStringList vistas;
      for (int i = 1; i <= 3; ++i) vistas << en_funciones.filas->fila(i).textya1->text();
      return vistas;
    };
    pagina.sigue_nucleo(2, 1, "1.5");
    QCOMPARE(ordenadas(), QStringList({"0", "0", "0"}));
    en_funciones.tabla.btcentrafb->setChecked(true);
    pagina.sigue_nucleo(2, 1, "1.5");
    QCOMPARE(ordenadas(), QStringList({"1.5", "0", "1.5"}));
  }

  // "Definir" is told to the page that owns the editor; the centring ribbon
  // copies each centred row's nucleus position.
  void rowsAskTheMainWindowAndReadTheNuclei() {
    nucleos.cargas = {"1", "1"};
    nucleos.posiciones = {{"0", "0", "-0.7"}, {"0", "0", "0.7"}};
    mdkalp.caso.fbase.assign(2, FuncionBase{});
    mdkalp.caso.fbase[0].centro = 2;
    TablaFilasFb filas(nullptr);
    portada.escucha_definir(filas);
    filas.enlaza(nucleos);
    filas.anade_fila_fb();
    filas.fila(2).btrada1->click();
    QCOMPARE(portada.llamadas, QStringList{"btrada1_Click 2"});
    filas.btcentrafb_Click(true);
    QCOMPARE(filas.fila(1).textza1->text(), QString("0.7"));
    QCOMPARE(filas.fila(2).textza1->text(), QString("0"));
  }
};

QTEST_MAIN(PaginasSolas)
#include "paginas_solas_test.moc"
