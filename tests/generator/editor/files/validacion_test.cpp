// Validation: each check's one box, the first failing check in step order
// winning; the names normalised; the data set filled as the writer needs it.
#include <QtTest>
#include <functional>

#include "tests/generator/support/formulario.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::controles;

using generator_test::ANL;
using generator_test::Formulario;
using generator_test::GSS;
using generator_test::HAM;
using generator_test::LEE;

namespace {

const QString sin_integral = "Debes introducir la integral que quieres calcular";

// A case that passes every check, for a row to spoil.
void valido(Formulario& f) {
  // Each row of eachCheckShowsItsOneBox runs this first and then spoils one field, so the box it
  // expects comes from that field alone.
  f.nombre("h");
  f.carga(1, "1");
}

}  // namespace

class Validacion : public QObject {
  Q_OBJECT

  std::unique_ptr<Formulario> f;

 private slots:
  // A fresh form for each test function and each data row, so no field, method or expectation
  // carries over from the previous row.
  void init() { f = std::make_unique<Formulario>(); }
  void cleanup() {
    // Any problem text that termina returns after the test fails it here, so a check that passes
    // while leaving something unsettled still fails.
    const QString problemas = generator_test::termina(f);
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void eachCheckShowsItsOneBox_data() {
    QTest::addColumn<Construccion>("construye");
    QTest::addColumn<QString>("mensaje");
    // Wraps each row's builder so that valido runs before it; the row's own changes then override
    // the valid case.
    auto fila = [](const char* nombre, Construccion construye, const QString& mensaje) {
      QTest::newRow(nombre) << Construccion([construye](Formulario& f) {
        valido(f);
        construye(f);
      }) << mensaje;
    };
    // Both the name and the charge are missing, yet only the name's box is expected: the name
    // check comes before the charge check.
    fila(
        "no name, and no charge either",
        [](Formulario& f) {
          f.nombre("");
          f.carga(1, "");
        },
        "Debes introducir un nombre para el archivo de datos");
    const QString no_es_archivo =
        "no es válido: no puede estar vacío, ser . o .., ni contener /, \\, : o caracteres de control";
    fila(
        "name leaving its folder", [](Formulario& f) { f.nombre("../h"); },
        "El nombre del archivo de datos " + no_es_archivo);
    fila(
        "name of digits only", [](Formulario& f) { f.nombre("12"); },
        "El nombre del archivo de datos no puede ser sólo de cifras: el programa de cálculo da esos nombres a los "
        "resultados de cada caso");
    // The ñ is accepted, so the box lists only ✓ and ω, the characters that cannot be stored.
    fila(
        "name beyond code page 1252", [](Formulario& f) { f.nombre("año✓ω"); },
        "El nombre del archivo de datos contiene caracteres que no se pueden guardar: ✓ω");
    fila(
        "integral file leaving its folder",
        [](Formulario& f) {
          f.metodo(LEE);
          controles(f.general()).Textint->setText("a\\b");
        },
        "El nombre del archivo de integrales " + no_es_archivo);
    // The .int suffix is added as in namesAreNormalised, so 77 i's become 81 characters, one more
    // than the limit of 80.
    fila(
        "integral file over 80 characters",
        [](Formulario& f) {
          f.metodo(LEE);
          controles(f.general()).Textint->setText(QString(77, 'i'));
        },
        "El nombre del archivo de integrales no puede tener más de 80 caracteres");
    // The charge is missing as well, but the box names the convergence level, so that check comes
    // first.
    fila(
        "no convergence level, and no charge",
        [](Formulario& f) {
          controles(f.general()).textnivconverg->setText("");
          f.carga(1, "");
        },
        "Debes introducir el nivel de convergencia");
    // Nucleus 1 is charged by valido and nucleus 3 just below, which leaves 2 as the only one
    // without a charge.
    fila(
        "nucleus 2 of 3 without charge",
        [](Formulario& f) {
          f.nucleos_en({{"0", "0", "0"}, {"1", "0", "0"}, {"2", "0", "0"}});
          f.carga(3, "1");
        },
        "Debes introducir la carga nuclear del núcleo 2");
    fila(
        "expression over 60 characters",
        [](Formulario& f) {
          f.exponenciales(false);
          // "R*" plus 59 ones makes 61 characters, one more than the radial part allows.
          f.funcion(1, {{"R*" + QString(59, '1')}, 0, 0});
        },
        "La parte radial de la función de base nº 1 tiene más de 60 caracteres");
    // The row expects an origin written as 0.0 to count as a different place from a nucleus at 0,
    // so the positions are not compared as numbers.
    fila(
        "ANL with 0.0 against 0",
        [](Formulario& f) {
          f.metodo(ANL);
          f.origen(1, {"0.0", "0", "0"});
        },
        "Las integración analítica (Integrales atómicas) implica que tanto los núcleos como las funciones de base "
        "deben estar centrados en el mismo sitio");
    // The analytic option refuses a count other than 1 when chosen; the
    // count may change afterwards.
    const QString un_solo_atomo = "Sólo son válidos los cálculos analíticos para un solo átomo";
    fila(
        "ANL, then a second nucleus on no function",
        [](Formulario& f) {
          f.metodo(ANL);
          f.nucleos_en({{"0", "0", "0"}, {"1", "0", "0"}});
          f.carga(2, "1");
        },
        un_solo_atomo);
    // Each nucleus sits on its own function's origin, so the single-atom check fails even when
    // every centre is consistent.
    fila(
        "ANL, then two nuclei each on its function",
        [](Formulario& f) {
          f.metodo(ANL);
          f.funciones_hasta(2);
          f.nucleos_en({{"0", "0", "0"}, {"1", "0", "0"}});
          f.carga(2, "1");
          f.origen(2, {"1", "0", "0"});
        },
        un_solo_atomo);
    fila(
        "ANL, then no nucleus",
        [](Formulario& f) {
          f.metodo(ANL);
          f.sin_nucleos();
        },
        un_solo_atomo);
    const QString caja_de_muestreo =
        "Las funciones recortadas (Caja rígida, Caja blanda) sólo son válidas con la integración PXR-HASELGROVE, "
        "PXR-HALTON, PXR-HAMMERSLEY o MC ORDINARIO, o leyendo del fichero de integrales";
    fila(
        "rigid box with ANL",
        [](Formulario& f) {
          f.metodo(ANL);
          f.recorte(1);
        },
        caja_de_muestreo);
    fila(
        "soft box with GSS",
        [](Formulario& f) {
          f.metodo(GSS);
          f.recorte(2);
        },
        caja_de_muestreo);
    // J is accepted with four indices in other rows, so this row fails only because two indices
    // select the one-electron list.
    fila(
        "letter not in the one-electron list",
        [](Formulario& f) {
          f.una_integral("J", {"1", "1"});
        },
        "Elige el tipo de integral de la lista");
    fila(
        "letter not in the two-electron list",
        [](Formulario& f) {
          f.una_integral("s", {"1", "1", "1", "1"});
        },
        "Elige el tipo de integral de la lista");
    // One row for each bad point count, including the empty text.
    for (const char* puntos : {"abc", "1.5", ""})
      fila(
          qPrintable(QString("points \"%1\" of a sampling method").arg(puntos)),
          [puntos](Formulario& f) { controles(f.general()).Textnp->setText(puntos); },
          "El número de puntos debe ser un número entero");
    fila(
        "index that is no whole number",
        [](Formulario& f) {
          f.una_integral("T", {"x", "1"});
        },
        sin_integral);
    fila(
        "empty third index",
        [](Formulario& f) {
          f.una_integral("T", {"1", ""});
        },
        sin_integral);
    fila(
        "index 3 of one function",
        [](Formulario& f) {
          f.una_integral("S", {"3", "1"});
        },
        "No existe la función de base nº 3");
    // Indices start at 1: index 0 names no function, just as index 3 does when only one function
    // exists.
    fila(
        "index 0",
        [](Formulario& f) {
          f.una_integral("S", {"0", "1"});
        },
        "No existe la función de base nº 0");
    // With four functions, both 5 and 9 are out of range; the box names 5 because the check stops
    // at the first bad index.
    fila(
        "first bad index of four",
        [](Formulario& f) {
          f.funciones_hasta(4);
          f.una_integral("J", {"1", "5", "9", "2"});
        },
        "No existe la función de base nº 5");
  }
  void eachCheckShowsItsOneBox() {
    QFETCH(Construccion, construye);
    QFETCH(QString, mensaje);
    construye(*f);
    // Sets the one box this row must raise, with its reply, before validation runs.
    f->servicios.message_box.expect(64, mensaje, 1);
    // A failing check makes validation return false, so nothing is saved.
    QVERIFY(!f->portada->validar_archivo());
  }

  // Each row gives the method choice, the names as typed, and the two file names validation should
  // leave in caso and show in the controls.
  void namesAreNormalised_data() {
    QTest::addColumn<bool>("lee");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("integrales");
    QTest::addColumn<QString>("archivo_actual");
    QTest::addColumn<QString>("archivo_integrales");
    QTest::newRow("h2") << false << "h2"
                        << ""
                        << "h2.dat"
                        << "h2.int";
    // The .dat suffix is matched in its case: caso.DAT keeps its text and gains .dat.
    QTest::newRow("caso.DAT") << false << "caso.DAT"
                              << ""
                              << "caso.DAT.dat"
                              << "caso.DAT.int";
    QTest::newRow("ints") << true << "h2"
                          << "ints"
                          << "h2.dat"
                          << "ints.int";
    // A .dat ending on the integral name is replaced by .int, so ints.dat becomes ints.int.
    QTest::newRow("ints.dat") << true << "h2"
                              << "ints.dat"
                              << "h2.dat"
                              << "ints.int";
    QTest::newRow("ints.int") << true << "h2"
                              << "ints.int"
                              << "h2.dat"
                              << "ints.int";
    // As with .DAT, an uppercase suffix is not recognised, so .int is added after it.
    QTest::newRow("ints.INT") << true << "h2"
                              << "ints.INT"
                              << "h2.dat"
                              << "ints.INT.int";
    // An empty integral name under LEE takes the data set's base name, here h2.int.
    QTest::newRow("empty under LEE") << true << "h2"
                                     << ""
                                     << "h2.dat"
                                     << "h2.int";
  }
  void namesAreNormalised() {
    QFETCH(bool, lee);
    QFETCH(QString, nombre);
    QFETCH(QString, integrales);
    QFETCH(QString, archivo_actual);
    QFETCH(QString, archivo_integrales);
    // Nucleus 1 is given its charge so that validation gets past that check to the naming step.
    f->carga(1, "1");
    if (lee) f->metodo(LEE);
    f->nombre(nombre);
    // The integral name is typed only under LEE, after the method has been chosen.
    if (lee) controles(f->general()).Textint->setText(integrales);
    QVERIFY(f->portada->validar_archivo());
    QCOMPARE(mdkalp.caso.archivo_actual, archivo_actual);
    QCOMPARE(mdkalp.caso.archivo_integrales, archivo_integrales);
    // The normalised names are written back into both text controls, not only into caso.
    QCOMPARE(generator_test::textfichdat_de(*f->portada).text(), archivo_actual);
    QCOMPARE(controles(f->general()).Textint->text(), archivo_integrales);
  }

  // The engine takes the letter in either case; the indices go to caso.
  void lowerCaseLetterOfTheListPasses() {
    valido(*f);
    f->funciones_hasta(2);
    // The lowercase j is accepted, and its four indices are stored as 16-bit integers in the order
    // they were typed.
    f->una_integral("j", {"1", "2", "2", "1"});
    QVERIFY(f->portada->validar_archivo());
    QCOMPARE(mdkalp.caso.indices_integral, (std::array<std::int16_t, 4>{1, 2, 2, 1}));
  }

  void failedChargeKeepsTheNucleiBefore() {
    valido(*f);
    f->nucleos_en({{"0.5", "0", "0"}, {"1", "0", "0"}, {"2", "0", "0"}});
    f->carga(3, "1");
    f->servicios.message_box.expect(64, "Debes introducir la carga nuclear del núcleo 2", 1);
    // Validation fails on nucleus 2, yet caso already holds all three nuclei as text, with the 0.5
    // position exactly as typed.
    QVERIFY(!f->portada->validar_archivo());
    QCOMPARE(mdkalp.caso.nucleos.size(), std::size_t(3));
    QCOMPARE(mdkalp.caso.nucleos[0].posicion.x, QString("0.5"));
    QCOMPARE(mdkalp.caso.nucleos[0].carga, QString("1"));
    QCOMPARE(mdkalp.caso.nucleos[1].posicion.x, QString("1"));
  }

  // Nuclei 2 and 3 have no function of their number to be compared with.
  void threeNucleiOnOneFunctionSave() {
    valido(*f);
    f->nucleos_en({{"0", "0", "0"}, {"1", "0", "0"}, {"2", "0", "0"}});
    // Nucleus 1 is charged by valido, so only nuclei 2 and 3 are charged here.
    for (int k = 2; k <= 3; ++k) f->carga(k, "1");
    // Saving clears the modified flag and writes h.dat into the data folder.
    f->portada->guardafich_Click();
    QVERIFY(!mdkalp.modificado);
    QVERIFY(QFile::exists(f->datos("h.dat")));
  }

  // The sampling methods take a box, and so does a case that reads back
  // integrals computed with one.
  void aBoxWithASamplingMethodOrReadBackSaves_data() {
    // The method travels as an int and is cast back to generator_test::Metodo when the row is
    // fetched.
    QTest::addColumn<int>("metodo");
    QTest::newRow("HAM") << int(HAM);
    QTest::newRow("LEE") << int(LEE);
  }
  void aBoxWithASamplingMethodOrReadBackSaves() {
    QFETCH(int, metodo);
    valido(*f);
    f->metodo(generator_test::Metodo(metodo));
    f->recorte(1);
    QVERIFY(f->portada->validar_archivo());
    // The box choice is stored as type 1.
    QCOMPARE(mdkalp.caso.tipo_recorte, std::int16_t(1));
  }

  void dampingOnlyUnderACriterion() {
    valido(*f);
    // The start of damping is left empty, and validation fills in 0, both in the control and in
    // caso.
    f->criterio(1, "1E-6", "0.3", "");
    QVERIFY(f->portada->validar_archivo());
    QCOMPARE(controles(f->general()).txtini->text(), QString("0"));
    QCOMPARE(mdkalp.caso.factor_amortiguacion, QString("0.3"));
    QCOMPARE(mdkalp.caso.inicio_amortiguacion, QString("0"));
    // With criterion 0 the empty convergence level passes, and the damping factor typed earlier is
    // reset to 0.
    controles(f->general()).textnivconverg->setText("");
    f->criterio(0);
    QVERIFY(f->portada->validar_archivo());
    QCOMPARE(mdkalp.caso.criterio_convergencia, std::int16_t(0));
    QCOMPARE(mdkalp.caso.factor_amortiguacion, QString("0"));
  }
};

QTEST_MAIN(Validacion)
#include "validacion_test.moc"
